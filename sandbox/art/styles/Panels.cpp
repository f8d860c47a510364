/*
 * Paints the panels, bands and stands that other pictures sit on. Each draw function unpacks its
 * easel, reads its parameters and paints from back to front, so a later call covers an earlier
 * one. Gradients and glows give the body its depth, and a rim or outline usually closes the shape.
 * Several functions measure from 0 instead of from the box's own corner, so they rely on a box
 * that starts at the origin. panelStyles ties the functions to their names and parameter strings.
 */
#include "sandbox/art/paint/Dice.h"
#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"

namespace veyra::art {
namespace {

constexpr double kLatticePitch = 36;

/// A faint diagonal lattice, which keeps a large panel from looking flat.
void lattice(Canvas& canvas, const Rect& box) {
    Path lines;
    // Starting at minus the height covers the lower left corner too: in a box 72 high, the line at
    // x = -36 enters through the left side and reaches the bottom 36 units in. Such lines begin
    // outside the box, so the caller has to clip.
    for (double x = -box.height; x < box.width; x += kLatticePitch) {
        lines.moveTo({box.x + x, box.y}).lineTo({box.x + x + box.height, box.bottom()});
        // The same steps mirrored from the right edge, which makes the crossings.
        lines.moveTo({box.right() - x, box.y}).lineTo({box.right() - x - box.height, box.bottom()});
    }
    canvas.stroke(lines, Paint::down(box, {{0, kWhite.faded(0.045)}, {1, kWhite.faded(0.012)}}), 1.2);
}

void cornerPieces(Canvas& canvas, const Rect& box, Tone metal) {
    // 14% of the shorter side within limits: a side of 100 gives 14 and is raised to 18, 300 gives
    // 42, and 400 gives 56 and is cut to 46.
    const double reach = std::clamp(shortSide(box) * 0.14, 18.0, 46.0);
    // Drawn for the top left corner in a square of 24 units, hence the division by 24.
    const Path piece = Path::svg(
                           "M0 3Q0 0 3 0H15Q20 0 24 2Q19 2.4 17 4.6Q14 3.6 11 5Q11.5 8 9.5 9.5Q8 11.5 5 11Q3.6 14 "
                           "4.6 17Q2.4 19 2 24Q0 20 0 15Z")
                           .scaled(reach / 24, reach / 24);
    for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
        // Turns a corner's 0 or 1 into a direction of 1 or -1. For the top right corner it is (-1,
        // 1), so the scaling below mirrors the piece sideways and it grows left and down, into the
        // box.
        const Point inward{1 - 2 * corner.x, 1 - 2 * corner.y};
        const Point at = within(box, corner.x, corner.y);
        embossed(canvas, piece.scaled(inward.x, inward.y).moved(at.x, at.y), metal, 1.3);
        jewel(canvas, at + inward * (reach * 0.22), reach * 0.11, Tone::parse("red"));
    }
}

void drawWindow(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const Tone metal = params.tone("rim");
    const double radius = params.number("radius");
    const Rect body = inset(box, 5.5);
    const Path outline = Path::rectangle(body, radius);
    // Without a visible colour the whole inside is skipped, but the inner line, the rim and the
    // corner pieces are still drawn, which leaves an empty frame.
    if (tone.visible()) {
        canvas.fill(outline, Paint::down(body, tone));
        canvas.clipped(outline, [&] {
            lattice(canvas, body);
            canvas.glow(portion(body, -0.1, -0.45, 1.2, 0.9), tone.light.lighter(0.25).faded(0.35));
            if (const double header = params.number("header"); header > 0) {
                // The header spans the full box, not the body; the clip trims it to the rounded
                // outline.
                canvas.fill(Path::rectangle({0, 0, box.width, header}), kInk.faded(0.4));
                canvas.stroke(Path::line({{0, header}, {box.width, header}}), metal.middle().faded(0.8), 1.5);
            }
            // Comes last inside the clip so that it also darkens the edges of the lattice and the
            // header.
            canvas.halo(outline, kInk.faded(0.55), std::min(18.0, shortSide(box) / 8));
        });
    }
    // The inner line has a tighter corner than the outline: a radius of 14 becomes 8, and one of 4
    // would become -2 and is held at 0.
    canvas.stroke(Path::rectangle(inset(body, 8), std::max(radius - 6, 0.0)), metal.middle().faded(0.3), 1);
    metalRim(canvas, outline, metal, 5);
    if (params.flag("corners") && metal.visible()) cornerPieces(canvas, inset(box, 1.5), metal);
}

// Walks the four sides clockwise and gathers points at uneven steps, nudged up to 2 units inwards,
// with a tear here and there. The corners themselves are left out, so they come out slightly cut.
// Both sides of the box must be longer than zero, because directions are divided by the length.
Path tornSheet(const Rect& box, Dice& dice) {
    const Point corners[] = {within(box, 0, 0), within(box, 1, 0), within(box, 1, 1), within(box, 0, 1)};
    std::vector<Point> edge;
    for (int side = 0; side < 4; ++side) {
        const Point from = corners[side];
        const Point to = corners[(side + 1) % 4];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        // The side's direction turned by a quarter. The top side runs right, so this points down,
        // into the sheet.
        const Point inward = Point{from.y - to.y, to.x - from.x} / length;
        // Stopping 8 short leaves room for a tear, which reaches 5 further, before the closing
        // point 3 short of the corner. The outline therefore never doubles back along a side.
        for (double along = 3; along < length - 8; along += dice.between(12, 26)) {
            const Point point = between(from, to, along / length) + inward * dice.between(0, 2);
            edge.push_back(point);
            if (!dice.chance(0.07)) continue;
            const Point forward = (to - from) / length;
            // The tip of the tear, at most 7 deep and less on small sheets: a short side of 80
            // gives 5.
            edge.push_back(point + forward * 3 + inward * std::min(7.0, shortSide(box) / 16));
            edge.push_back(point + forward * 5);
        }
        edge.push_back(between(from, to, 1 - 3 / length));
    }
    return Path::polygon(edge);
}

void scrollRod(Canvas& canvas, const Rect& box, Tone paper) {
    // The gold rod is thinner than the roll and starts 10 units further out, so once the roll
    // covers its middle just the two ends show.
    inked(canvas, Path::rectangle(inset(box, 2, box.height * 0.28), 6), kGold, 1.5);
    const Rect roll = inset(box, 12, 1.5);
    canvas.stroke(Path::rectangle(roll, 5), kInk, 3);
    canvas.fill(
        Path::rectangle(roll, 5),
        Paint::down(roll, {{0, paper.dark}, {0.3, paper.light.lighter(0.4)}, {1, paper.dark.mixed(kWood.dark, 0.55)}}));
}

void drawParchment(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const double rods = params.number("rods");
    // With rods, the sheet ends at their middles: rods of 24 start it at 12, where the rods drawn
    // at the end hide its torn top and bottom.
    const Rect body = rods > 0 ? inset(box, 18, rods / 2) : inset(box, 2.5);
    // Seeded by the size, and shared by the edge and the stains. An extra draw in tornSheet would
    // also move the stains.
    Dice dice(box.width + box.height);
    const Path sheet = tornSheet(body, dice);
    inked(canvas, sheet, tone, 1.6);
    canvas.clipped(sheet, [&] {
        // One stain for about 3500 square units, so a sheet of 350 by 200 gets 20.
        for (int stain = 0; stain < box.width * box.height / 3500; ++stain) {
            const Point at = within(body, dice.next(), dice.next());
            canvas.glow(around(at, dice.between(30, 140), dice.between(20, 80)),
                        dice.chance(0.5) ? kWood.light.faded(0.07) : kWhite.faded(0.13));
        }
        canvas.halo(sheet, rgb(0xa8682a).faded(0.55), std::min(24.0, shortSide(box) / 6));
    });
    if (shortSide(box) > 130) canvas.stroke(Path::rectangle(inset(body, 13), 5), kWood.light.faded(0.35), 1.2);
    if (rods <= 0) return;
    scrollRod(canvas, {0, 0, box.width, rods}, tone);
    scrollRod(canvas, {0, box.height - rods, box.width, rods}, tone);
}

Path rimmedShape(const Easel& easel) {
    const Params& params = easel.params;
    // Moves the shape in by half the rim and 1.5 more, so a width of 2 gives 2.5. Without a
    // visible rim the shape fills the box.
    const double margin = params.tone("rim").visible() ? params.number("width") / 2 + 1.5 : 0;
    return Shapes::plain(params.text("shape"), inset(easel.box, margin), params.number("radius"));
}

void drawPlate(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const Path outline = rimmedShape(easel);
    // Light and dark change places, so the plate is darker at the top and looks sunken, where a
    // card looks raised.
    canvas.fill(outline, Paint::down(box, Tone{tone.dark, tone.light}));
    // The shadow follows the plate's own opacity, so a see-through plate doesn't get a heavy edge.
    innerShadow(canvas, outline, kInk.faded(0.5 * tone.dark.alpha), std::min(6.0, shortSide(box) / 8));
    metalRim(canvas, outline, params.tone("rim"), params.number("width"));
}

void drawCard(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const Path outline = rimmedShape(easel);
    canvas.fill(outline, Paint::down(box, tone));
    canvas.clipped(outline, [&] {
        canvas.glow(portion(box, -0.3, -0.6, 1, 1.6), tone.light.lighter(0.3).faded(0.35));
        // Copies of the outline moved down and up leave a bright line under the top edge and a
        // dark one above the bottom edge; the clip cuts off what falls outside.
        canvas.stroke(outline.moved(0, 3), kWhite.faded(0.14), 2);
        canvas.stroke(outline.moved(0, -3), kInk.faded(0.25), 3);
    });
    metalRim(canvas, outline, params.tone("rim"), params.number("width"));
}

void drawRibbon(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    // 85% of the height, but at most a fifth of the width: 34 for 300 by 40, and 20 for 100 by 40.
    const double tail = std::min(box.height * 0.85, box.width * 0.2);
    const Rect band{tail * 0.62, 2, box.width - tail * 1.24, box.height * 0.8 - 2};
    for (const double side : {1, -1}) {
        // A side of -1 mirrors the drawing about the right edge, so both tails use the left one's
        // coordinates. That works for the band's corner as well, because the band is centred.
        canvas.placed({{side > 0 ? 0 : box.width, 0}, side}, [&] {
            const Rect end{2, box.height * 0.26, tail, box.height * 0.74 - 2};
            inked(canvas, Path::svg("M0 0H10V10H0L3.2 5Z").stretched(end), {tone.middle(), tone.dark.darker(0.3)}, 1.6);
            // The dark fold joining the band's lower edge to the tail behind it.
            canvas.fill(Path::polygon({within(band, 0, 1), {end.right(), band.bottom()}, within(end, 1, 1)}), kInk);
        });
    }
    inked(canvas, Path::rectangle(band, 3), tone, 1.6);
    canvas.clipped(Path::rectangle(band),
                   [&] { canvas.glow(portion(band, 0, -0.6, 1, 1.6), tone.light.lighter(0.3).faded(0.5)); });
    for (const double y : {band.y + 3, band.bottom() - 3}) {
        canvas.stroke(Path::line({{band.x + 1, y}, {band.right() - 1, y}}), params.tone("rim").middle(), 1.8);
    }
    letter(canvas, params.text("text"), inset(band, 8, band.height * 0.1), {.face = Typeface::Serif});
}

Paint fadingAtBothEnds(const Rect& box, Color color) {
    // The ends keep the colour and lose just its opacity, so nothing greys on the way out.
    return Paint::across(box, {{0, color.faded(0)}, {0.22, color}, {0.78, color}, {1, color.faded(0)}});
}

void drawStripe(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    canvas.fill(Path::rectangle(box), fadingAtBothEnds(box, params.tone("color").middle().faded(0.8)));
    for (const double y : {0.0, box.height - 1.5}) {
        canvas.fill(Path::rectangle({0, y, box.width, 1.5}), fadingAtBothEnds(box, params.tone("rim").middle()));
    }
}

void drawLine(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const Rect thread = around(box.center(), box.width, std::min(box.height, 2.0));
    canvas.fill(Path::rectangle(thread).moved(0, 1.5), fadingAtBothEnds(box, kInk.faded(0.5)));
    canvas.fill(Path::rectangle(thread), fadingAtBothEnds(box, tone.middle()));
    // A thin line has no room for the jewel; at a height of 10 its radius is 3.5.
    if (box.height >= 10) jewel(canvas, box.center(), box.height / 2 - 1.5, tone);
}

void drawPedestal(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone stone = params.tone("color");
    const auto tier = [&](const Rect& top, double depth) {
        const Size radii{top.width / 2, top.height / 2};
        // The back half of the upper ellipse and the front half of the same ellipse lowered by the
        // depth, closed into the outline of a drum.
        const Path side =
            Path().arc(top.center(), radii, 180, 360).arc(top.center() + Point{0, depth}, radii, 0, 180).close();
        canvas.stroke(side, kInk, 3.5);
        canvas.fill(side,
                    Paint::across(top, {{0, stone.dark.darker(0.4)}, {0.35, stone.dark}, {1, stone.dark.darker(0.6)}}));
        canvas.fill(Path::ellipse(top), Paint::down(top, Tone{stone.middle(), stone.light}));
    };
    const Rect body = inset(box, 2);
    const Rect top = portion(body, 0.09, 0, 0.82, 0.62);
    // The wider tier goes first so that the upper one stands on it. Its shares 0.14, 0.74 and 0.12
    // add up to 1, so it ends at the bottom of the body.
    tier(portion(body, 0, 0.14, 1, 0.74), body.height * 0.12);
    tier(top, body.height * 0.14);
    metalRim(canvas, Path::ellipse(inset(top, 1)), params.tone("rim"), 2.5);
    const Color light = params.tone("glow").light;
    canvas.glow(top, light.faded(0.85));
    canvas.stroke(Path::ellipse(portion(top, 0.15, 0.17, 0.7, 0.66)), light.lighter(0.5).faded(0.8), 1.5);
}

}

// The strings name the parameters that the functions above read, so a new parameter belongs in
// both places.
std::vector<Style> panelStyles() {
    return {
        {"window", "color=dusk rim=gold radius=14 corners=1 header=0", drawWindow},
        {"parchment", "color=paper rods=0", drawParchment},
        {"plate", "color=night rim=gold shape=box radius=10 width=2", drawPlate},
        {"card", "color=plum rim=bronze shape=box radius=10 width=2", drawCard},
        {"ribbon", "text= color=crimson rim=gold", drawRibbon},
        {"stripe", "color=night rim=none", drawStripe},
        {"line", "color=gold", drawLine},
        {"pedestal", "color=stone glow=none rim=gold", drawPedestal},
    };
}

}
