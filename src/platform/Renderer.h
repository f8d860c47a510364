#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/Texture.h"

namespace veyra {

enum class Blend : std::uint8_t { Normal, Add };

/// One picture or patch of colour to draw.
struct RenderQuad {
    /// In stage pixels: where the source's top left, top right, bottom left and bottom right corners go.
    std::array<Point, 4> corners;
    /// The part of the texture to show, in its pixels.
    Rect source;
    /// Multiplied into the picture; without a texture, the colour itself.
    std::uint32_t tint = 0xFFFFFF;
    double alpha = 1;
    Blend blend = Blend::Normal;
};

constexpr std::array<Point, 4> cornersOf(const Rect& area) {
    return {{{area.x, area.y}, {area.right(), area.y}, {area.x, area.bottom()}, {area.right(), area.bottom()}}};
}

/// Draws quads into the window, in the order given. Consecutive quads of one texture and clip are one draw call,
/// whatever their tints and blends, and a frame no larger than an earlier one allocates nothing.
class Renderer {
public:
    struct Statistics {
        int drawCalls = 0;
        int quads = 0;
    };

    /// The first use opens the window if nobody has. Throws std::runtime_error if the machine cannot draw at all.
    static Renderer& instance();
    Renderer();

    /// Clears to black and lifts the clip.
    void beginFrame();
    /// Limits what follows to a box in stage pixels, or to nothing but the stage.
    void setClip(const std::optional<Rect>& clip);
    /// A null texture fills the quad with its tint.
    void draw(const Ref<const Texture>& texture, const RenderQuad& quad);
    /// What has been drawn since beginFrame(), in the window's pixels. Call it before endFrame().
    Bitmap readPixels();
    /// Shows the frame.
    void endFrame();

    /// Sends the pixels to the graphics card now rather than in the frame that first draws them, as a loader does with
    /// what it has just loaded. Pixels that are there already stay.
    void upload(const Texture& texture) { handleOf(texture); }

    /// Of the last frame that was ended.
    const Statistics& statistics() const { return lastFrame_; }

private:
    struct Vertex {
        float x, y;
        Pixel color;
        float u, v;
    };

    /// A clip in the window's pixels.
    struct Scissor {
        int x, y, width, height;

        bool operator==(const Scissor&) const = default;
    };

    Scissor scissorFor(const Rect& clip) const;
    Pixel colorOf(const RenderQuad& quad) const;
    SDL_Texture* handleOf(const Texture& texture);
    /// Sends the pixels at four bytes a pixel.
    void sendWhole(SDL_Texture* handle, Bitmap& bitmap);
    /// Sends the pixels packed, if this renderer can keep them so; else sends nothing.
    bool sendPacked(SDL_Texture* handle, PackedBitmap& bitmap);
    void flush();

    struct PackedUpload;

    Ref<SDL_Renderer> device_;
    Ref<const PackedUpload> packedUpload_;
    bool premultiplied_ = true;
    Rect stage_;
    Point origin_;
    double zoom_ = 1;

    Scissor scissor_{};
    Scissor runScissor_{};
    Ref<const Texture> runTexture_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;

    Statistics frame_;
    Statistics lastFrame_;
};

}
