/*
 * Builds the shared look out of layered strokes and fills on a canvas. Each finish paints from the
 * back to the front: shadow or ink first, then the tone, then the highlights, so the order of
 * calls is part of the result. Embossed shapes and emblems build on the plain inked one, and
 * lettering is outlined at size 1 and scaled to its box afterwards.
 */
#include "sandbox/art/paint/Finish.h"

#include <vector>

namespace veyra::art {
namespace {

// All as shares of the font size.
constexpr double kLinePitch = 1.2;
// The width to one side of the letter's edge; the stroke is twice as wide.
constexpr double kLetterOutline = 0.085;
// Room at both ends of a line, so that the outline stays inside the box.
constexpr double kLetterMargin = 0.12;

/// A long text is first squeezed to this share of its width, and only then made smaller.
constexpr double kNarrowest = 0.84;

std::vector<TextLine> outlineLines(std::string_view text, Typeface face) {
    std::vector<TextLine> lines;
    // The search also runs at the very end of the text, so a trailing line break adds an empty
    // line that takes up height.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(outlineText(text.substr(start, end - start), face, 1));
        start = end + 1;
    }
    return lines;
}

double fontSize(const Lettering& lettering, double lineHeight) {
    const double largest = lineHeight / kLinePitch;
    return lettering.size > 0 ? std::min(lettering.size, largest) : largest;
}

}

void inked(Canvas& canvas, const Path& shape, Tone tone, double outline) {
    // The fill covers the inner half of the stroke, so doubling the width leaves the full outline
    // visible outside.
    canvas.stroke(shape, kInk, 2 * outline);
    canvas.fill(shape, Paint::down(shape.bounds(), tone));
}

void embossed(Canvas& canvas, const Path& shape, Tone tone, double outline) {
    const Rect box = shape.bounds();
    const double depth = std::clamp(shortSide(box) * 0.025, 0.7, 2.5);
    inked(canvas, shape, tone, outline);
    // The clip keeps only what falls inside the shape. The copy moved up and left therefore
    // darkens the lower right edge, and the one moved down and right lights the upper left.
    canvas.clipped(shape, [&] {
        canvas.stroke(shape.moved(-depth * 0.4, -depth * 0.6), tone.dark.darker(0.35).faded(0.4), depth);
        canvas.stroke(shape.moved(depth * 0.4, depth * 0.6), tone.light.lighter(0.7).faded(0.65), depth);
    });
}

void emblem(Canvas& canvas, const Path& icon, const Rect& box, Tone tone) {
    const double outline = std::clamp(shortSide(box) * 0.04, 1.2, 5.0);
    // The shadow lies 0.6 outlines lower and is one outline wide, so 1.6 are kept free above and
    // below; the sides need only a little more than one.
    const Path shape = icon.fitted(inset(box, outline * 1.1, outline * 1.6));
    canvas.stroke(shape.moved(0, outline * 0.6), kInk.faded(0.4), 2 * outline);
    embossed(canvas, shape, tone, outline);
}

void metalRim(Canvas& canvas, const Path& path, Tone metal, double width) {
    if (!metal.visible() || width <= 0) return;
    // The band reaches half its width beyond the path, so the box grows by that much for the
    // gradient to span all of it.
    const Rect box = inset(path.bounds(), -width / 2);
    canvas.stroke(path, kInk, width + 2.6);
    canvas.stroke(
        path,
        Paint::down(
            box,
            {{0, metal.light}, {0.45, metal.middle()}, {0.7, metal.dark}, {1, metal.dark.mixed(metal.light, 0.2)}}),
        width);
    canvas.stroke(path.moved(0, width * 0.3), metal.dark.darker(0.3).faded(0.45), width * 0.3);
    canvas.stroke(path.moved(0, -width * 0.22), metal.light.lighter(0.6).faded(0.6), width * 0.25);
}

void innerShadow(Canvas& canvas, const Path& shape, Color color, double reach) {
    // A halo spreads to both sides of the edge, and the clip removes the outer half.
    canvas.clipped(shape, [&] { canvas.halo(shape, color, reach); });
}

void jewel(Canvas& canvas, Point centre, double radius, Tone tone) {
    // Angles run clockwise from the right, as y points down: 90 is the bottom corner and 270 the
    // top. The upper left quarter is then lightened and the lower right one darkened.
    const auto corner = [&](double degrees) { return polar(centre, radius, degrees); };
    inked(canvas, Path::polygon({corner(0), corner(90), corner(180), corner(270)}), tone, 1.2);
    canvas.fill(Path::polygon({centre, corner(180), corner(270)}), kWhite.faded(0.5));
    canvas.fill(Path::polygon({centre, corner(0), corner(90)}), kInk.faded(0.25));
}

void glint(Canvas& canvas, Point centre, double radius, Color color) {
    canvas.glow(around(centre, radius * 1.7, radius * 1.7), color);
    canvas.fill(Path::star(centre, radius, radius * 0.17, 4), color.lighter(0.8));
}

void letter(Canvas& canvas, std::string_view text, const Rect& box, const Lettering& lettering) {
    if (text.empty()) return;
    const std::vector<TextLine> lines = outlineLines(text, lettering.face);
    const double count = static_cast<double>(lines.size());
    const double widest = std::ranges::max(lines, {}, &TextLine::advance).advance + 2 * kLetterMargin;
    // In a box 100 wide, with a height that allows size 50, a line of 2.2 font sizes keeps its
    // height and is squeezed to 45.5 across. At 2.5 the squeeze reaches its limit, so the size
    // drops to 47.6 with 40 across.
    const double size = std::min(fontSize(lettering, box.height / count), box.width / (widest * kNarrowest));
    const double across = std::min(size, box.width / widest);

    // Capitals sit a little above the middle, which leaves room for descenders and the shadow.
    double baseline = box.center().y + size * (kCapHeight / 2 - 0.08 - kLinePitch * (count - 1) / 2);
    for (const TextLine& line : lines) {
        // The widest line decides the scale, so shorter lines have room left, which the alignment
        // shares out. It can't be negative.
        const double spare = box.width - (line.advance + 2 * kLetterMargin) * across;
        const Path path =
            line.path.scaled(across, size).moved(box.x + kLetterMargin * across + spare * lettering.align, baseline);
        const double outline = 2 * std::clamp(size * kLetterOutline, 1.3, 5.5);
        canvas.stroke(path.moved(0, size * 0.04), lettering.outline.faded(0.6), outline);
        canvas.stroke(path, lettering.outline, outline);
        // The gradient is tied to the baseline and not to the path's bounds, so lines with and
        // without descenders are shaded alike.
        canvas.fill(path, Paint::down({0, baseline - size * 0.65, 1, size * 0.75}, lettering.tone));
        baseline += size * kLinePitch;
    }
}

double letteredWidth(std::string_view text, double height, const Lettering& lettering) {
    // This is the same sum as in the lettering, so a box of this width leaves no spare room and
    // needs no squeeze.
    return (outlineText(text, lettering.face, 1).advance + 2 * kLetterMargin) * fontSize(lettering, height);
}

}
