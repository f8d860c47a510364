#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

/// Figures are wider apart than letters would be, as their outlines must not run together.
constexpr double kGlyphFill = 1.12;
/// The ink outline's width, as a share of the glyph's height.
constexpr double kGlyphOutline = 0.15;
/// The room after the level word, as a share of the glyph's height.
constexpr double kLevelSpace = 0.2;

struct NamedFace {
    std::string_view name;
    Typeface face;
};

struct NamedAlignment {
    std::string_view name;
    double align;
};

constexpr NamedFace kFaces[] = {{"sans", Typeface::Sans}, {"serif", Typeface::Serif}};
constexpr NamedAlignment kAlignments[] = {{"left", 0}, {"center", 0.5}, {"right", 1}};

Lettering letteringOf(const Params& params) {
    return {params.tone("color"), params.choice("face", kFaces).face, params.number("font"),
            params.choice("align", kAlignments).align, params.tone("outline").dark};
}

void drawCaption(const Easel& easel) {
    letter(easel.canvas, easel.params.text("text"), easel.box, letteringOf(easel.params));
}

double captionWidth(const Params& params, double height) {
    const std::vector<std::string> lines = split(params.text("text"), "\n");
    double width = 0;
    for (const std::string& line : lines) {
        width = std::max(width, letteredWidth(line, height / static_cast<double>(lines.size()), letteringOf(params)));
    }
    return width;
}

/// The face's "1" stands on a foot as wide as a "0", while its flag and stem are narrow: beside other figures it
/// reads apart from them ("1 4"). Its foot is drawn short, centred on the stem, so that the figure is as narrow as
/// its flag and stem and stands as close to its neighbours as any other.
Path withShortFoot(const Path& figure) {
    constexpr double kFootBand = 0.2;
    constexpr double kStemShare = 0.3;
    constexpr double kFootScale = 0.4;
    const Rect ink = figure.bounds();
    const double footTop = ink.bottom() - ink.height * kFootBand;
    double left = ink.right();
    double right = ink.x;
    for (const Path::Step& step : figure.steps()) {
        for (const Point& point : step.points) {
            if (point.y < footTop) continue;
            left = std::min(left, point.x);
            right = std::max(right, point.x);
        }
    }
    if (left >= right) return figure;
    const double centre = (left + right) / 2;
    const double stem = (right - left) / 2 * kStemShare;
    const auto shortened = [&](Point point) {
        const double offset = point.x - centre;
        if (point.y < footTop || std::abs(offset) <= stem) return point;
        return Point{centre + std::copysign(stem + (std::abs(offset) - stem) * kFootScale, offset), point.y};
    };
    Path path;
    for (const Path::Step& step : figure.steps()) {
        const auto& [first, second, end] = step.points;
        switch (step.verb) {
            case Path::Verb::Move: path.moveTo(shortened(end)); break;
            case Path::Verb::Line: path.lineTo(shortened(end)); break;
            case Path::Verb::Curve: path.curveTo(shortened(first), shortened(second), shortened(end)); break;
            case Path::Verb::Close: path.close(); break;
        }
    }
    return path;
}

/// Unlike a caption, a glyph leaves no room for descenders and hardly any at its sides.
TextLine glyphOutline(const Params& params, double height) {
    const std::string& text = params.text("text");
    const double size = height / kGlyphFill * (text == "Lv" || text == "★" || text == "/" ? 0.8 : 1);
    TextLine line = outlineText(text, params.choice("face", kFaces).face, size);
    const double baseline = height * (text == "/" ? 0.73 : 0.82);
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
        // The font gives every figure the width of the widest, so that a narrow one stands apart from its
        // neighbours ("1 0"). A figure is as wide as its ink and its outline, as letters are.
        if (text == "1") line.path = withShortFoot(line.path);
        const Rect ink = line.path.bounds();
        const double margin = height * kGlyphOutline / 2 + 0.5 + params.number("pad");
        return {line.path.moved(margin - ink.x, baseline), ink.width + 2 * margin};
    }
    const double margin = height * 0.03 + 0.7 + params.number("pad");
    // The level word keeps a space before the figures that follow it, as levels are written elsewhere ("Lv 14").
    const double space = text == "Lv" ? height * kLevelSpace : 0;
    return {line.path.moved(margin, baseline), line.advance + 2 * margin + space};
}

void drawGlyph(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Path path = glyphOutline(params, box.height).path;
    const double outline = std::max(box.height * kGlyphOutline, 3.0);
    canvas.stroke(path.moved(0, box.height * 0.03), params.tone("outline").dark.faded(0.6), outline);
    canvas.stroke(path, params.tone("outline").dark, outline);
    canvas.fill(path, Paint::down(inset(box, 0, box.height * 0.2), params.tone("color")));
}

double glyphWidth(const Params& params, double height) {
    return glyphOutline(params, height).advance;
}

void drawIcon(const Easel& easel) {
    emblem(easel.canvas, easel.shapes.icon(easel.params.text("name")), easel.box, easel.params.tone("color"));
}

void drawSilhouette(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const double glow = params.number("glow");
    const Path path = shapes.icon(params.text("name")).fitted(inset(box, glow));
    if (glow > 0) canvas.halo(path, params.tone("color").dark.faded(0.7), glow);
    canvas.fill(path, Paint::down(box, params.tone("color")));
}

void paintShape(const Easel& easel, const Path& path) {
    const double outline = easel.params.number("outline");
    if (outline > 0) {
        embossed(easel.canvas, path, easel.params.tone("color"), outline);
    } else {
        easel.canvas.fill(path, Paint::down(path.bounds(), easel.params.tone("color")));
    }
}

void drawShape(const Easel& easel) {
    const Params& params = easel.params;
    const Rect box = inset(easel.box, params.number("outline"));
    paintShape(easel, Shapes::plain(params.text("shape"), box, params.number("radius")));
}

void drawPath(const Easel& easel) {
    const Path path = Path::svg(easel.params.text("d")).scaled(easel.box.width / 100, easel.box.height / 100);
    if (const double width = easel.params.number("stroke"); width > 0) {
        if (easel.params.flag("outline")) easel.canvas.stroke(path, kInk, width + 2 * easel.params.number("outline"));
        easel.canvas.stroke(path, Paint::down(inset(path.bounds(), -width), easel.params.tone("color")), width);
    } else {
        paintShape(easel, path);
    }
}

void drawFill(const Easel& easel) {
    easel.canvas.fill(Path::rectangle(easel.box, easel.params.number("radius")),
                      Paint::down(easel.box, easel.params.tone("color")));
}

void drawFade(const Easel& easel) {
    const Color color = easel.params.tone("color").dark;
    easel.canvas.fill(Path::rectangle(easel.box),
                      Paint::down(easel.box, {{0, color.faded(easel.params.number("top"))},
                                              {1, color.faded(easel.params.number("bottom"))}}));
}

void drawVignette(const Easel& easel) {
    const Color color = easel.params.tone("color").dark;
    const Rect reach = portion(easel.box, -0.25, -0.25, 1.5, 1.5);
    easel.canvas.fill(Path::rectangle(easel.box),
                      Paint::radial(reach, {{0.4, color.faded(0)}, {1, color.faded(0.85)}}));
}

void drawMask(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    // The surround runs the other way round than the shape, which leaves the shape as a hole.
    const Path surround = Path::rectangle(around({}, 1e4, 1e4)).scaled(-1, 1);
    canvas.fill(Shapes::plain(params.text("shape"), box, params.number("radius")).add(surround), kBlack);
}

}

std::vector<Style> basicStyles() {
    return {
        {"blank", "unused=", [](const Easel&) {}},
        {"caption", "text= color=cream font=0 face=sans align=center outline=ink", drawCaption, captionWidth},
        {"title", "text= color=gold font=0 face=serif align=center outline=ink", drawCaption, captionWidth},
        {"glyph", "text= color=white pad=0 face=sans outline=ink", drawGlyph, glyphWidth},
        {"icon", "name= color=gold", drawIcon},
        {"silhouette", "name= color=ink glow=0", drawSilhouette},
        {"shape", "shape=box color=gold outline=2 radius=6", drawShape},
        {"path", "d= color=gold outline=2 stroke=0", drawPath},
        {"fill", "color=dusk radius=0", drawFill},
        {"fade", "color=night top=0 bottom=1", drawFade},
        {"vignette", "color=night", drawVignette},
        {"outside", "shape=box radius=10", drawMask},
    };
}

}
