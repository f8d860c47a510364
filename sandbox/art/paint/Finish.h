#pragma once

#include <string_view>

#include "sandbox/art/paint/Canvas.h"
#include "sandbox/art/paint/Typeface.h"

// The finishes that make all pictures look like the work of one hand: ink outlines, two-stop gradients, light from
// above.
namespace veyra::art {

/// The shape in its tone inside an ink outline of that width.
void inked(Canvas& canvas, const Path& shape, Tone tone, double outline);

/// The same, with a lit upper and a shaded lower edge.
void embossed(Canvas& canvas, const Path& shape, Tone tone, double outline);

/// An icon fitted into the box, outline and shadow included.
void emblem(Canvas& canvas, const Path& icon, const Rect& box, Tone tone);

/// A band of polished metal along the path.
void metalRim(Canvas& canvas, const Path& path, Tone metal, double width);

/// Darkens the shape along the inside of its edge.
void innerShadow(Canvas& canvas, const Path& shape, Color color, double reach);

/// A cut stone in a lozenge, and a four-pointed glint of light.
void jewel(Canvas& canvas, Point centre, double radius, Tone tone);
void glint(Canvas& canvas, Point centre, double radius, Color color);

struct Lettering {
    Tone tone = kCream;
    Typeface face = Typeface::Sans;
    /// The font size, or 0 to fill the box. Text that doesn't fit shrinks.
    double size = 0;
    /// From 0 at the left to 1 at the right.
    double align = 0.5;
    Color outline = kInk;
};

/// Writes the lines of the text in the middle of the box's height.
void letter(Canvas& canvas, std::string_view text, const Rect& box, const Lettering& lettering);

/// The width of the box that one line fills without shrinking.
double letteredWidth(std::string_view text, double height, const Lettering& lettering);

}
