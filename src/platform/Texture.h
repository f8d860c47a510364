#pragma once

#include "platform/Bitmap.h"
#include "support/Geometry.h"
#include "support/Object.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace veyra {

/// How a texture's pixels are kept: 32-bit BGRA, or packed into 16 bits, four a channel.
enum class TextureFormat : std::uint8_t { bgra, bgraPacked4444 };

/// A whole picture on the graphics card, shared as `Ref<Texture>`: `make<Texture>(std::move(bitmap))`. The pixels are
/// sent when it is first drawn, so making one needs no window. Main thread only.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    /// Kept packed on the card, where the renderer can; else spread back over four bytes a pixel there.
    explicit Texture(PackedBitmap bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }

    TextureFormat format() const { return format_; }
    /// The memory that its pixels take: in main memory while they wait to be sent, then on the card.
    std::size_t bytes() const;

    /// Whether the pixels are still in main memory, waiting to be sent.
    bool waitsForUpload() const { return !unsent_.empty() || !unsentPacked_.empty(); }

    /// How many textures exist.
    static int liveCount();

private:
    friend class Renderer;

    int width_;
    int height_;
    TextureFormat format_;
    /// Two bytes a pixel on the card.
    mutable bool sentPacked_ = false;
    Ref<const void> census_;
    mutable Bitmap unsent_;
    mutable PackedBitmap unsentPacked_;
    mutable SDL_Texture* handle_ = nullptr;
    mutable WeakRef<SDL_Renderer> device_;
};

}
