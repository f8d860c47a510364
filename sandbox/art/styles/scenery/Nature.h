#pragma once

#include "sandbox/art/paint/Canvas.h"
#include "sandbox/art/paint/Dice.h"
#include "sandbox/art/styles/scenery/Climate.h"

// The things that stand in landscapes and on maps. Each is placed by the middle of its foot.
namespace veyra::art {

/// Scenery is composed for this width and scaled to the picture, so a half-size picture shows the same view.
constexpr double kDesignWidth = 640;

/// Draws at that width, clipped to the box; `draw` is given the height that goes with it.
void atDesignWidth(Canvas& canvas, const Rect& box, const std::function<void(double)>& draw);

void plant(Canvas& canvas, Plant kind, Point foot, double height, Tone leaves, Tone bark, Dice& dice);
void mountain(Canvas& canvas, Point foot, Size size, Tone rock, Color cap, Dice& dice);
void boulder(Canvas& canvas, Point foot, double width, Tone rock, Dice& dice);
void tuft(Canvas& canvas, Point foot, double height, Color color, Dice& dice);
void bush(Canvas& canvas, Point foot, double width, Tone leaves, Dice& dice);
void cloud(Canvas& canvas, const Rect& area, Tone tone, Dice& dice);

/// A rounded, uneven patch that roughly fills the box.
Path patch(const Rect& box, Dice& dice, int corners = 9, double unevenness = 0.25);

}
