/*
 * Turns statements of the studio into a flat list of marks, and paints that list in order. The
 * constructor resolves everything once: marksOf and usedMarks call each other to unfold nested
 * `use` clauses, and each mark ends up with its final path and colours. Painting then carries one
 * piece of state from mark to mark, the last unconfined solid, to which confined marks are
 * clipped.
 */
#include "sandbox/art/figures/Drawing.h"

#include "sandbox/art/figures/Outline.h"
#include "sandbox/art/figures/Studio.h"

namespace veyra::art {
namespace {

constexpr std::string_view kMarkKeys = "color= d= width=1.2 root=0 alpha=1 in=0 whole=0 pair=0 ink=1";
constexpr std::string_view kUseKeys = "name= at=0 scale=1 rot=0 in=0 pair=0";
// Names given to the constructor have depth 0, so eight nested uses pass and a ninth throws. This
// is what ends the recursion when a drawing leads back to itself.
constexpr int kDeepestUse = 8;
constexpr double kOutline = 1.5;

Color inkOf(Tone tone) {
    return tone.dark.mixed(kInk, 0.82);
}

}

Drawing::Drawing(const std::vector<std::string>& names, const Skin& skin) : rimLight_(skin.tone("aura").light) {
    for (const std::string& name : names) std::ranges::move(marksOf(name, skin, 0), std::back_inserter(marks_));
}

std::vector<Drawing::Mark> Drawing::marksOf(const std::string& name, const Skin& skin, int depth) {
    if (depth > kDeepestUse) throw ArtError("'" + name + "' uses itself");
    const Statement& statement = Studio::instance().find(Studio::Kind::Drawing, name);
    std::vector<Mark> marks;
    statement.blamed([&] {
        for (const Clause& clause : std::span(statement.clauses).subspan(1)) {
            const std::string& brush = clause.front().value;
            const Params params(brush == "use" ? kUseKeys : kMarkKeys, wordsAfter(clause, 1));
            std::vector<Mark> added =
                brush == "use" ? usedMarks(params, skin, depth) : std::vector{markOf(brush, params, skin)};
            // The originals go in before their copies are mirrored. With `pair`, a used drawing of
            // marks A and B yields A, B, A', B', so a confined B' follows its own solid A' and is
            // clipped to that one.
            marks.insert(marks.end(), added.begin(), added.end());
            if (!params.flag("pair")) continue;
            for (Mark& mark : added) mark.path = mark.path.scaled(-1, 1);
            marks.insert(marks.end(), added.begin(), added.end());
        }
    });
    return marks;
}

// The outlines are moved, not the canvas, so that the light falls on a turned or mirrored drawing as on the others.
std::vector<Drawing::Mark> Drawing::usedMarks(const Params& params, const Skin& skin, int depth) {
    const auto [x, y] = params.pair("at");
    const auto [scaleX, scaleY] = params.pair("scale");
    std::vector<Mark> marks = marksOf(params.text("name"), skin, depth + 1);
    for (Mark& mark : marks) {
        // Scaling and turning come before moving, so that `at` counts in the units of the using
        // drawing. With scale=2 at=5,0 the point (10, 0) lands on 25, not on 30.
        mark.path = mark.path.scaled(scaleX, scaleY).rotated(params.number("rot")).moved(x, y);
        // Stroke widths follow the vertical scale, without its sign, as mirroring must not make
        // them negative. The ink's width isn't scaled, so outlines stay equally thick at each
        // size.
        mark.width *= std::abs(scaleY);
        // A `use` can confine marks but can't release those that are confined already.
        mark.inside = mark.inside || params.flag("in");
    }
    return marks;
}

Drawing::Mark Drawing::markOf(const std::string& brush, const Params& params, const Skin& skin) {
    static const std::map<std::string, Finish> kFinishes{
        {"solid", Finish::Solid}, {"lock", Finish::Solid}, {"flat", Finish::Flat}, {"wisp", Finish::Flat},
        {"line", Finish::Line},   {"band", Finish::Band},  {"glow", Finish::Glow}};
    if (!kFinishes.contains(brush)) throw ArtError("unknown brush '" + brush + "'");

    Path path = parseOutline(params.text("d"));
    if (params.flag("whole")) path = withOtherHalf(path);
    // Here the width becomes part of the shape. The mark therefore gets a width of 0 below, or
    // bounds and gradients would count it twice.
    if (brush == "lock" || brush == "wisp") path = tapered(path, params.number("width"), params.number("root"));
    const auto [light, dark] = skin.tone(params.text("color"));
    const double alpha = params.number("alpha");
    const bool stroked = brush == "line" || brush == "band";
    return {kFinishes.at(brush),
            path,
            {light.faded(alpha), dark.faded(alpha)},
            stroked ? params.number("width") : 0,
            kOutline * params.number("ink"),
            params.flag("in")};
}

Rect Drawing::bounds() const {
    Path all;
    for (const Mark& mark : marks_) {
        // A negative inset enlarges the box: a band of width 4 with ink of 1.5 reaches 3.5 beyond
        // its path on each side.
        if (!mark.inside) all.add(Path::rectangle(inset(mark.path.bounds(), -mark.width / 2 - mark.outline)));
    }
    return all.bounds();
}

void Drawing::paint(Canvas& canvas) const {
    const Path* solid = nullptr;
    for (const Mark& mark : marks_) {
        // A confined solid takes this branch and doesn't replace `solid`, so the marks after it
        // are still clipped to the outer one.
        if (mark.inside && solid) {
            canvas.clipped(*solid, [&] { paintMark(canvas, mark); });
        } else {
            paintMark(canvas, mark);
            if (mark.finish == Finish::Solid) solid = &mark.path;
        }
    }
}

void Drawing::paintMark(Canvas& canvas, const Mark& mark) const {
    // Half the stroke is added on each side so that the gradient spans it. The path of a level
    // line has no height of its own.
    const Rect box = inset(mark.path.bounds(), -mark.width / 2);
    switch (mark.finish) {
        case Finish::Solid: return paintSolid(canvas, mark);
        case Finish::Flat: return canvas.fill(mark.path, Paint::down(box, mark.tone));
        case Finish::Glow: return canvas.glow(box, mark.tone.middle());
        // The ink is a wider stroke below the band, which the next case then paints over it. An
        // outline of 1.5 adds 2.4 in all, 1.2 on each side.
        case Finish::Band: canvas.stroke(mark.path, inkOf(mark.tone), mark.width + 1.6 * mark.outline); [[fallthrough]];
        case Finish::Line: return canvas.stroke(mark.path, Paint::down(box, mark.tone), mark.width);
    }
}

// Lit from the upper left. The shape is filled three times, each a little further towards the light, which leaves a
// rim of the figure's aura and a crescent of shadow along its far side.
void Drawing::paintSolid(Canvas& canvas, const Mark& mark) const {
    const Rect box = mark.path.bounds();
    // Both offsets grow with the shape up to a limit. A short side of 40 gives a depth of 6 and a
    // rim of 1.68; one of 100 reaches the limits, 13 and 2.4.
    const double depth = std::min(shortSide(box) * 0.15, 13.0);
    const double rim = std::min(depth * 0.28, 2.4);
    const Tone lit{mark.tone.light, mark.tone.light.mixed(mark.tone.dark, 0.8)};
    const Tone shaded{mark.tone.middle().mixed(mark.tone.dark, 0.5).darker(0.1), mark.tone.dark.darker(0.2)};
    // The stroke is centred on the edge and the fill covers its inner half, hence twice the
    // outline.
    canvas.stroke(mark.path, inkOf(mark.tone), 2 * mark.outline);
    canvas.fill(mark.path, mark.tone.middle().mixed(rimLight_, 0.55));
    canvas.clipped(mark.path, [&] {
        const Path unrimmed = mark.path.moved(-rim, 0);
        canvas.fill(unrimmed, Paint::down(box, shaded));
        // The inner clip keeps the lit shape off the rim, which it could otherwise cover where the
        // outline is concave.
        canvas.clipped(unrimmed, [&] { canvas.fill(mark.path.moved(-depth, -depth * 0.45), Paint::down(box, lit)); });
    });
}

}
