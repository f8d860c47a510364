#include "platform/Renderer.h"

#include <SDL.h>
// SDL's own copy of the OpenGL ES declarations, so that no system header of them is needed.
#define SDL_USE_BUILTIN_OPENGL_DEFINITIONS 1
#include <SDL_opengles2.h>

#include <stdexcept>

#include "platform/Memory.h"
#include "platform/Window.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr std::array kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr std::size_t kQuadVertices = 4;
/// Rows of a picture sent to the graphics card in one go.
constexpr int kUploadRows = 64;

SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}

/// The calls of OpenGL ES through which a texture keeps its pixels packed, which SDL's renderer cannot ask for itself.
/// Only an OpenGL ES renderer has them.
struct Renderer::PackedUpload {
    PFNGLTEXIMAGE2DPROC texImage2D = nullptr;
    PFNGLTEXSUBIMAGE2DPROC texSubImage2D = nullptr;

    explicit PackedUpload(SDL_Renderer* device) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(device, &info) != 0 || std::string_view(info.name) != "opengles2") return;
        texImage2D = reinterpret_cast<PFNGLTEXIMAGE2DPROC>(SDL_GL_GetProcAddress("glTexImage2D"));
        texSubImage2D = reinterpret_cast<PFNGLTEXSUBIMAGE2DPROC>(SDL_GL_GetProcAddress("glTexSubImage2D"));
        if (!texSubImage2D) texImage2D = nullptr;
    }
};

namespace {

/// SDL refuses a whole batch for one coordinate outside its texture.
float textureCoordinate(double position, int side) {
    return position > 0 ? static_cast<float>(std::min(position / side, 1.0)) : 0;
}

}

Renderer& Renderer::instance() {
    return singleton<Renderer>();
}

Renderer::Renderer() {
    const Window& window = Window::instance();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, window.offscreen() ? "opengles2" : "");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, window.offscreen() ? "0" : "1");
    SDL_Renderer* device = SDL_CreateRenderer(window.handle_.get(), -1, 0);
    if (!device) throw std::runtime_error(fmt::format("Cannot draw into the window: {}", SDL_GetError()));
    device_.reset(device, [keptOpen = window.handle_](SDL_Renderer* dying) { SDL_DestroyRenderer(dying); });
    packedUpload_ = make<PackedUpload>(device);

    // Without OpenGL there is only SDL's software renderer, which knows nothing but straight alpha.
    premultiplied_ = SDL_SetRenderDrawBlendMode(device, premultipliedBlend()) == 0;
    if (!premultiplied_) SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_BLEND);
    SDL_ShowWindow(window.handle_.get());
}

void Renderer::beginFrame() {
    const Window& window = Window::instance();
    const auto [origin, zoom] = window.placement();
    origin_ = origin;
    zoom_ = zoom;
    stage_ = {0, 0, window.stageSize().width, window.stageSize().height};
    frame_ = {};
    setClip({});

    SDL_RenderSetClipRect(device_.get(), nullptr);
    SDL_SetRenderDrawColor(device_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device_.get());
}

void Renderer::setClip(const std::optional<Rect>& clip) {
    scissor_ = scissorFor(clip ? stage_.intersection(*clip) : stage_);
}

void Renderer::draw(const Ref<const Texture>& texture, const RenderQuad& quad) {
    if (!(quad.alpha > 0) || scissor_.width <= 0 || scissor_.height <= 0) return;
    if (texture != runTexture_ || scissor_ != runScissor_) {
        flush();
        runTexture_ = texture;
        runScissor_ = scissor_;
    }

    const Pixel color = colorOf(quad);
    const auto source = cornersOf(quad.source);
    for (std::size_t i = 0; i < kQuadVertices; ++i) {
        const Point corner = origin_ + quad.corners[i] * zoom_;
        vertices_.push_back({static_cast<float>(corner.x), static_cast<float>(corner.y), color,
                             texture ? textureCoordinate(source[i].x, texture->width()) : 0,
                             texture ? textureCoordinate(source[i].y, texture->height()) : 0});
    }
    ++frame_.quads;
}

Bitmap Renderer::readPixels() {
    flush();
    SDL_Rect area{};
    SDL_GetRendererOutputSize(device_.get(), &area.w, &area.h);
    Bitmap bitmap(area.w, area.h);
    area = {0, 0, bitmap.width(), bitmap.height()};
    SDL_RenderReadPixels(device_.get(), &area, SDL_PIXELFORMAT_RGBA32, bitmap.pixels().data(),
                         bitmap.width() * static_cast<int>(sizeof(Pixel)));
    for (Pixel& pixel : bitmap.pixels()) pixel.alpha = SDL_ALPHA_OPAQUE;
    return bitmap;
}

void Renderer::endFrame() {
    flush();
    runTexture_.reset();
    SDL_RenderPresent(device_.get());
    lastFrame_ = frame_;
}

Renderer::Scissor Renderer::scissorFor(const Rect& clip) const {
    // Each edge is rounded by itself, so that two clips that meet leave no gap.
    const auto edge = [this](double origin, double position) {
        return toInt32(roundHalfUp(origin + position * zoom_));
    };
    const int left = edge(origin_.x, clip.x);
    const int top = edge(origin_.y, clip.y);
    return {left, top, edge(origin_.x, clip.right()) - left, edge(origin_.y, clip.bottom()) - top};
}

Pixel Renderer::colorOf(const RenderQuad& quad) const {
    const double alpha = std::min(quad.alpha, 1.0);
    // Channels and alpha are never negative, for which adding a half rounds right.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    const auto faded = [alpha](int channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5); };
    const Pixel tint = Pixel::opaque(quad.tint);
    if (!premultiplied_) return {tint.red, tint.green, tint.blue, faded(tint.alpha)};
    // A premultiplied colour with no alpha hides nothing and adds its light, so adding needs no batch of its own.
    return {faded(tint.red), faded(tint.green), faded(tint.blue), faded(quad.blend == Blend::Add ? 0 : tint.alpha)};
}

SDL_Texture* Renderer::handleOf(const Texture& texture) {
    if (!texture.waitsForUpload()) return texture.device_.expired() ? nullptr : texture.handle_;

    SDL_Texture* handle = SDL_CreateTexture(device_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                            texture.width(), texture.height());
    if (!handle) {
        logWarning("Cannot make a texture of {} x {}: {}", texture.width(), texture.height(), SDL_GetError());
        texture.unsent_ = {};
        texture.unsentPacked_ = {};
        return nullptr;
    }
    if (!texture.unsentPacked_.empty() && sendPacked(handle, texture.unsentPacked_)) {
        texture.sentPacked_ = true;
    } else {
        Bitmap bitmap = texture.unsentPacked_.empty() ? std::exchange(texture.unsent_, {})
                                                      : std::exchange(texture.unsentPacked_, {}).unpacked();
        sendWhole(handle, bitmap);
    }
    texture.unsentPacked_ = {};
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(handle, premultiplied_ ? premultipliedBlend() : SDL_BLENDMODE_BLEND);
    texture.device_ = device_;
    return texture.handle_ = handle;
}

void Renderer::sendWhole(SDL_Texture* handle, Bitmap& bitmap) {
    if (!premultiplied_) bitmap.unpremultiply();
    // Sent a band of rows at a time from the bottom up, each band's memory given back once it is sent, so that the
    // picture is not held twice over, once here and once by the graphics driver, while it goes.
    const int pitch = bitmap.width() * static_cast<int>(sizeof(Pixel));
    for (int bottom = bitmap.height(); bottom > 0;) {
        const int top = std::max(0, bottom - kUploadRows);
        const SDL_Rect band{0, top, bitmap.width(), bottom - top};
        SDL_UpdateTexture(handle, &band, &bitmap.at(0, top), pitch);
        forgetRowsFrom(bitmap, top, bottom);
        bottom = top;
    }
}

bool Renderer::sendPacked(SDL_Texture* handle, PackedBitmap& bitmap) {
    const PackedUpload& gl = *packedUpload_;
    if (!gl.texImage2D || SDL_GL_BindTexture(handle, nullptr, nullptr) != 0) return false;
    // The room that SDL made at four bytes a pixel gives way to two; SDL draws from it as from any of its own.
    gl.texImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width(), bitmap.height(), 0, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4,
                  nullptr);
    const auto rowStart = [&](int row) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width());
    };
    for (int bottom = bitmap.height(); bottom > 0;) {
        const int top = std::max(0, bottom - kUploadRows);
        gl.texSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width(), bottom - top, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4,
                         bitmap.pixels().subspan(rowStart(top)).data());
        forgetRowsFrom(bitmap, top, bottom);
        bottom = top;
    }
    SDL_GL_UnbindTexture(handle);
    return true;
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    SDL_Texture* handle = runTexture_ ? handleOf(*runTexture_) : nullptr;
    if (handle || !runTexture_) {
        const std::size_t quads = vertices_.size() / kQuadVertices;
        for (std::size_t quad = indices_.size() / kQuadIndices.size(); quad < quads; ++quad) {
            for (const int index : kQuadIndices) indices_.push_back(static_cast<int>(quad * kQuadVertices) + index);
        }

        const SDL_Rect clip{runScissor_.x, runScissor_.y, runScissor_.width, runScissor_.height};
        const Vertex& first = vertices_.front();
        constexpr int kStride = sizeof(Vertex);
        SDL_RenderSetClipRect(device_.get(), &clip);
        SDL_RenderGeometryRaw(device_.get(), handle, &first.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.u, kStride,
                              static_cast<int>(vertices_.size()), indices_.data(),
                              static_cast<int>(quads * kQuadIndices.size()), sizeof(int));
        ++frame_.drawCalls;
    }
    vertices_.clear();
}

}
