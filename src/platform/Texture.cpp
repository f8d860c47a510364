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

Texture::Texture(Bitmap bitmap)
    : width_(bitmap.width()),
      height_(bitmap.height()),
      census_(singleton<TextureCensus>().token),
      unsent_(std::move(bitmap)) {}

Texture::~Texture() {
    // A device that has gone took its textures with it.
    if (handle_ && !device_.expired()) SDL_DestroyTexture(handle_);
}

int Texture::liveCount() {
    return static_cast<int>(singleton<TextureCensus>().token.use_count()) - 1;
}

}
