/*
 * Makes regions that share a texture by reference: a whole bitmap, nothing at all, or a rectangle
 * of an existing region. Cutting copies no pixels.
 */
#include "display/TextureRegion.h"

namespace veyra {

Ref<TextureRegion> TextureRegion::fromBitmap(Bitmap bitmap, double scale) {
    const auto texture = make<Texture>(std::move(bitmap));
    // The size comes from the texture, because the bitmap has been moved from by now.
    const Size size = texture->size();
    return make<TextureRegion>(texture, Rect{0, 0, size.width, size.height}, scale);
}

Ref<TextureRegion> TextureRegion::fromBitmap(PackedBitmap bitmap, double scale) {
    const auto texture = make<Texture>(std::move(bitmap));
    const Size size = texture->size();
    return make<TextureRegion>(texture, Rect{0, 0, size.width, size.height}, scale);
}

Ref<TextureRegion> TextureRegion::empty(Size size) {
    return make<TextureRegion>(nullptr, Rect{0, 0, size.width, size.height});
}

// The area is relative to this region, the result to the texture: {10, 20, 30, 40} of a region at
// {100, 50} becomes {110, 70, 30, 40}. The scale carries over, so at scale 2 that part is 15 by 20
// device pixels.
Ref<TextureRegion> TextureRegion::part(const Rect& area) const {
    // A NaN fails these comparisons too, so an unreadable number gives null.
    const bool inside = area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
                        area.right() <= source_.width && area.bottom() <= source_.height;
    if (!inside) return nullptr;
    return make<TextureRegion>(texture_, Rect{source_.x + area.x, source_.y + area.y, area.width, area.height}, scale_);
}

}
