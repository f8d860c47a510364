/*
 * Provides two styles that show a posed figure or loose drawings in an easel's box. Both paint
 * through framed, which turns focus and span into one placement.
 */
#include "sandbox/art/figures/Figure.h"
#include "sandbox/art/styles/Styles.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

/// Shows the point `focus` of a drawing in the middle of the box, with `span` of its units to the box's height.
void framed(const Easel& easel, const Canvas::Drawing& draw) {
    const auto [x, y] = easel.params.pair("focus");
    // With a box 340 high and a span of 170 the zoom is 2, and the focus 0,-72 puts the drawing's
    // origin at the centre's y plus 144.
    const double zoom = easel.box.height / easel.params.number("span");
    easel.canvas.placed({easel.box.center() - Point{x, y} * zoom, zoom, zoom}, draw);
}

Motion::Pose poseOf(const Figure& figure, const Params& params) {
    // A pose without values leaves each bone at rest.
    if (!params.has("motion")) return {};
    const auto motion = figure.motions().find(params.text("motion"));
    if (motion == figure.motions().end()) throw ArtError("unknown motion '" + params.text("motion") + "'");
    const std::vector<Motion::Pose>& poses = motion->second.poses;
    // A number past the end shows the last pose: pose=7 of three poses is the third.
    return poses[std::min<size_t>(params.count("pose"), poses.size() - 1)];
}

void drawFigure(const Easel& easel) {
    const Figure figure(easel.params.text("skin"));
    framed(easel, [&] { figure.paint(easel.canvas, poseOf(figure, easel.params)); });
}

void drawDrawing(const Easel& easel) {
    const Drawing drawing(split(easel.params.text("names"), ","), Skin(easel.params.text("skin")));
    framed(easel, [&] { drawing.paint(easel.canvas); });
}

}

std::vector<Style> figureStyles() {
    return {
        {"figure", "skin= motion= pose=0 focus=0,-72 span=170", drawFigure},
        {"drawing", "names= skin=_colors focus=0 span=100", drawDrawing},
    };
}

}
