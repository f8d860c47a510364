/*
 * Holds a picture's pixels in main memory until they are sent, and counts the living textures by
 * the shares they hold in one token.
 */
#include "platform/Texture.h"

#include <SDL.h>

#include "support/Singleton.h"

namespace veyra {
namespace {

/// Every texture holds a share of the token.
struct TextureCensus {
    Ref<const void> token = make<char>();
};

}

// The size is read before the bitmap is moved from, because width_ and height_ are declared ahead
// of unsent_.
Texture::Texture(Bitmap bitmap)
    : width_(bitmap.width()),
      height_(bitmap.height()),
      format_(TextureFormat::bgra),
      census_(singleton<TextureCensus>().token),
      unsent_(std::move(bitmap)) {}

Texture::Texture(PackedBitmap bitmap)
    : width_(bitmap.width()),
      height_(bitmap.height()),
      format_(TextureFormat::bgraPacked4444),
      census_(singleton<TextureCensus>().token),
      unsentPacked_(std::move(bitmap)) {}

std::size_t Texture::bytes() const {
    const auto pixels = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    // Once sent, format_ does not tell the size: a packed picture of 100 x 50 takes 10000 bytes,
    // but 20000 if it was spread.
    const bool twoBytes = waitsForUpload() ? !unsentPacked_.empty() : sentPacked_;
    return pixels * (twoBytes ? sizeof(std::uint16_t) : sizeof(Pixel));
}

Texture::~Texture() {
    // A device that has gone took its textures with it.
    if (handle_ && !device_.expired()) SDL_DestroyTexture(handle_);
}

int Texture::liveCount() {
    // The census holds one share itself, so a count of 4 means 3 textures.
    return static_cast<int>(singleton<TextureCensus>().token.use_count()) - 1;
}

}
