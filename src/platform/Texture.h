#pragma once

#include "platform/Bitmap.h"
#include "support/Geometry.h"
#include "support/Object.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace veyra {

/// A whole picture on the graphics card, shared as `Ref<Texture>`: `make<Texture>(std::move(bitmap))`. The pixels are
/// sent when it is first drawn, so making one needs no window. Main thread only.
class Texture {
public:
    explicit Texture(Bitmap bitmap);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }

    /// Whether the pixels are still in main memory, waiting to be sent.
    bool waitsForUpload() const { return !unsent_.empty(); }

    /// How many textures exist.
    static int liveCount();

private:
    friend class Renderer;

    int width_;
    int height_;
    Ref<const void> census_;
    mutable Bitmap unsent_;
    mutable SDL_Texture* handle_ = nullptr;
    mutable WeakRef<SDL_Renderer> device_;
};

}
