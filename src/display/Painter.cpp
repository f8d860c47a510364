/*
 * Takes quads from their own coordinates to the stage and hands the renderer those that may be
 * visible.
 */
#include "display/Painter.h"

namespace veyra {
namespace {

Rect around(const std::array<Point, 4>& corners) {
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return {left, top, right - left, bottom - top};
}

}

void Painter::setClip(const Rect& clip) {
    // draw() tests against this copy, so it must change together with the renderer's clip.
    clip_ = clip;
    renderer_.setClip(clip);
}

// The quad is a copy, so a caller can reuse its own for the next call. The test takes the upright
// box, so a turned quad may pass although it misses the clip.
void Painter::draw(const Ref<const Texture>& texture, RenderQuad quad, const Matrix& matrix, double alpha) {
    for (Point& corner : quad.corners) corner = matrix.apply(corner);
    quad.alpha *= alpha;
    if (quad.alpha > 0 && !around(quad.corners).intersection(clip_).empty()) renderer_.draw(texture, quad);
}

Rect boundsOf(const RenderQuad& quad, const Matrix& matrix) {
    auto corners = quad.corners;
    for (Point& corner : corners) corner = matrix.apply(corner);
    return around(corners);
}

}
