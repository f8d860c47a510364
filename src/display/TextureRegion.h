#pragma once

#include "platform/Texture.h"

namespace veyra {

/// What an image shows: a rectangle of a texture, and the size that it has on the stage. It never changes, is compared
/// by identity, and keeps its texture on the graphics card for as long as anyone holds it.
class TextureRegion {
public:
    /// `scale` is the number of the texture's pixels to one device pixel. Without a texture, nothing shows.
    TextureRegion(Ref<const Texture> texture, const Rect& source, double scale = 1)
        : texture_(std::move(texture)), source_(source), scale_(scale) {}

    /// The whole of a picture.
    static Ref<TextureRegion> fromBitmap(Bitmap bitmap, double scale = 1);
    static Ref<TextureRegion> fromBitmap(PackedBitmap bitmap, double scale = 1);
    /// A transparent region of that size in device pixels, which takes no memory and no time to draw.
    static Ref<TextureRegion> empty(Size size);

    /// A rectangle of this region, given in its pixels; null unless it lies wholly inside.
    Ref<TextureRegion> part(const Rect& area) const;

    /// In device pixels.
    double width() const { return source_.width / scale_; }
    double height() const { return source_.height / scale_; }
    Size size() const { return {width(), height()}; }

    const Ref<const Texture>& texture() const { return texture_; }
    /// In the texture's pixels.
    const Rect& source() const { return source_; }

private:
    Ref<const Texture> texture_;
    Rect source_;
    double scale_;
};

}
