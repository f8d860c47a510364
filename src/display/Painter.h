#pragma once

#include "display/Matrix.h"
#include "platform/Renderer.h"

namespace veyra {

/// Carries one frame of the display list to the renderer. It knows the clip, and drops what lies wholly outside it.
class Painter {
public:
    Painter(Renderer& renderer, const Rect& area) : renderer_(renderer) { setClip(area); }

    /// In stage pixels.
    const Rect& clip() const { return clip_; }
    void setClip(const Rect& clip);

    /// Draws a quad whose corners the matrix takes to the stage, faded by `alpha`.
    void draw(const Ref<const Texture>& texture, RenderQuad quad, const Matrix& matrix, double alpha);

private:
    Renderer& renderer_;
    Rect clip_;
};

/// The upright rectangle around a quad's transformed corners.
Rect boundsOf(const RenderQuad& quad, const Matrix& matrix);

}
