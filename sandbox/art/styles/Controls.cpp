/*
 * Paints the parts of a user interface, from buttons and tabs to frames and stars, as layers of
 * vector shapes. The table at the end pairs a style name with a parameter string and a draw
 * function, and the string names every parameter which that function reads. The functions keep no
 * state of their own: they take canvas, box and parameters from an Easel and paint from back to
 * front, so that a rim covers the edge of its ground and a label lies over both.
 */
#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"

namespace veyra::art {
namespace {

/// A polished face: lit from below, with a sheen across its upper half.
void glossyFace(Canvas& canvas, const Path& face, Tone tone) {
    const Rect box = face.bounds();
    canvas.fill(face, Paint::down(box, tone));
    canvas.clipped(face, [&] {
        // The glow spans 0.6 to 1.5 of the height, so its centre lies just below the face and the
        // clip keeps only its upper part.
        canvas.glow(portion(box, 0.05, 0.6, 0.9, 0.9), tone.light.faded(0.55));
        // Both stops are scaled by the tone's own alpha, so that a translucent face does not get
        // an opaque sheen.
        canvas.fill(Path::rectangle(portion(box, 0, 0, 1, 0.48)),
                    Paint::down(box, {{0, kWhite.faded(0.34 * tone.light.alpha)},
                                      {0.5, kWhite.faded(0.06 * tone.light.alpha)}}));
        canvas.halo(face, tone.dark.darker(0.5).faded(0.6), std::min(6.0, shortSide(box) / 7));
    });
}

/// The icon, the text, or the icon to the left of the text.
void label(const Easel& easel, const Rect& area, Tone ink) {
    const auto& [canvas, box, params, shapes] = easel;
    Rect textArea = area;
    if (params.has("icon")) {
        // Beside a text the icon takes a square as high as the area: 160 by 40 gives a 40 by 40
        // icon and leaves 120 for the text. Alone it takes the whole area.
        const Rect iconArea = params.has("text") ? Rect{area.x, area.y, area.height, area.height} : area;
        emblem(canvas, shapes.icon(params.text("icon")), iconArea, ink);
        textArea = {iconArea.right(), area.y, area.width - iconArea.width, area.height};
    }
    // A font of 0 means automatic: 46 percent of the whole control's height, not of the label
    // area, capped at 34. A box 50 high gives 23.
    const double font = params.flag("font") ? params.number("font") : std::min(box.height * 0.46, 34.0);
    letter(canvas, params.text("text"), textArea, {.tone = ink, .size = font});
}

// Scales with the short side between two limits: 60 gives 3.3, anything under about 33 gives 1.8,
// and 100 or more gives 5.5.
double rimWidth(const Rect& box) {
    return std::clamp(shortSide(box) * 0.055, 1.8, 5.5);
}

void drawButton(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const double rim = rimWidth(box);
    // The shadow stroke below is rim + 3 wide, so it reaches rim / 2 + 1.5 beyond the outline,
    // which is just this inset. The 1.5 taken off the height makes room for its shift downward.
    const Rect body = inset({0, 0, box.width, box.height - 1.5}, rim / 2 + 1.5);
    const Path face = Shapes::plain(params.text("shape"), body, params.number("radius"));
    canvas.stroke(face.moved(0, 1.5), kInk.faded(0.45), rim + 3);
    glossyFace(canvas, face, params.tone("color"));
    metalRim(canvas, face, params.tone("rim"), rim);
    label(easel, inset(body, rim + 3, rim + 1), params.tone("ink"));
}

/// A dark ground with a light in its middle, on which an icon stands out.
void litGround(Canvas& canvas, const Path& shape, Tone tone) {
    // The gradient's rectangle is half as large again as the box and centred at 0.45 of its
    // height, so the light sits slightly above the middle and the darkest stop falls outside the
    // box's sides.
    const Rect box = shape.bounds();
    canvas.fill(shape, Paint::radial(portion(box, -0.25, -0.3, 1.5, 1.5), {{0, tone.light.mixed(tone.dark, 0.2)},
                                                                           {0.5, tone.dark.darker(0.15)},
                                                                           {1, tone.dark.darker(0.8)}}));
    canvas.clipped(shape, [&] {
        const Color ray = kWhite.faded(0.16 * tone.light.alpha);
        // The rays are longer than the box and rely on the clip to trim them. Their paint fades to
        // nothing at 0.6 of the box from its centre.
        canvas.fill(Path::star(box.center(), shortSide(box) * 1.1, shortSide(box) * 0.12, 10),
                    Paint::radial(portion(box, -0.1, -0.1, 1.2, 1.2), {{0, ray}, {1, ray.faded(0)}}));
    });
}

void drawBadge(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const double rim = rimWidth(box) * 1.15;
    const Rect body = inset(box, rim / 2 + 1.5);
    // The badge has no radius parameter, so the corners follow from its size.
    const Path face = Shapes::plain(params.text("shape"), body, shortSide(box) * 0.16);
    litGround(canvas, face, params.tone("color"));
    innerShadow(canvas, face, kInk.faded(0.6), rim * 2);
    metalRim(canvas, face, params.tone("rim"), rim);
    // Diamonds and stars have less room around their middle. On a body of 100 the label keeps 48
    // of it for these two, and 66 for other shapes.
    const double margin = params.text("shape") == "diamond" || params.text("shape") == "star" ? 0.26 : 0.17;
    label(easel, inset(body, shortSide(body) * margin), params.tone("ink"));
}

/// A round button of a menu: the icon breaks out of its medallion, and the text lies across the foot.
void drawMenuButton(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const double textHeight = params.has("text") ? std::clamp(box.height * 0.28, 20.0, 34.0) : 0;
    // Only 45 percent of the text strip is held back, so the text overlaps the medallion. A box of
    // 120 by 120 has a strip of 33.6 and a diameter of 104.9, and they overlap by about 18.5.
    const double diameter = std::min(box.width, box.height - textHeight * 0.45);
    const Rect medallion = around({box.width / 2, diameter / 2}, diameter, diameter);
    const double rim = rimWidth(medallion);
    const Path face = Path::ellipse(inset(medallion, rim / 2 + 2));
    litGround(canvas, face, params.tone("color"));
    innerShadow(canvas, face, kInk.faded(0.6), rim * 2);
    metalRim(canvas, face, params.tone("rim"), rim);
    if (params.has("icon"))
        emblem(canvas, shapes.icon(params.text("icon")), portion(medallion, 0.14, 0.11, 0.72, 0.72),
               params.tone("ink"));
    // Drawn last to lie over rim and icon. The ink parameter tints the icon only; the text goes
    // out with default options.
    letter(canvas, params.text("text"), {0, box.height - textHeight, box.width, textHeight}, {});
}

void drawTab(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const bool on = params.flag("on");
    const double top = on ? 3 : 3 + box.height * 0.1;
    // The body ends 4 below the box, which puts the foot of the outline beyond the lower edge. A
    // tab that is off starts a tenth of the height lower than one that is on.
    const Rect body{3, top, box.width - 6, box.height - top + 4};
    const Path face = Shapes::plain("tab", body, std::min(14.0, box.height / 3));
    if (on) {
        glossyFace(canvas, face, params.tone("color"));
    } else {
        // A tab that is off ignores the color parameter: ground, rim and ink are all fixed.
        canvas.fill(face, Paint::down(body, Tone::parse("dusk")));
    }
    metalRim(canvas, face, on ? kGold : Tone::parse("#8a6a4c"), on ? 3 : 2);
    label(easel, {9, top + 4, box.width - 18, box.height - top - 6}, on ? kCream : Tone::parse("#c4b8d8:#9c8fb8"));
}

void drawBar(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const double radius = params.number("radius");
    canvas.fill(Path::rectangle(box, radius),
                Paint::down(box, {{0, tone.light}, {0.55, tone.middle()}, {1, tone.dark}}));
    // The sheen starts at 0.6 of the effective corner radius, to stay clear of the round ends: a
    // height of 20 with radius 99 gives 6. Its width stays 0 here because it depends on x, and the
    // next line works it out.
    const Rect sheen{std::min(radius, box.height / 2) * 0.6, box.height * 0.12, 0, box.height * 0.28};
    canvas.fill(Path::rectangle({sheen.x, sheen.y, box.width - 2 * sheen.x, sheen.height}, radius), kWhite.faded(0.35));
}

void drawTile(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    litGround(canvas, Shapes::plain(params.text("shape"), box, params.number("radius")), params.tone("color"));
    if (params.has("icon"))
        emblem(canvas, shapes.icon(params.text("icon")), inset(box, shortSide(box) * 0.08), params.tone("ink"));
}

void drawFrame(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const double width = params.number("width");
    const Rect body = inset(box, width / 2 + 2.5);
    const Path outline = Shapes::plain(params.text("shape"), body, params.number("radius"));
    innerShadow(canvas, outline, tone.middle().faded(0.5), width * 2);
    metalRim(canvas, outline, tone, width);
    if (params.flag("studs")) {
        // A quarter of the radius brings the studs close to the curve of the rounded corners,
        // which crosses the diagonal about 0.29 of the radius inside.
        const Rect corners = inset(body, params.number("radius") * 0.25);
        for (const Point at : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
            jewel(canvas, within(corners, at.x, at.y), width * 1.15, kGold);
        }
    }
    const int gems = params.count("gems");
    for (int i = 0; i < gems; ++i) {
        // Centres the row on the box: three gems sit at -1, 0 and 1 steps, two at -0.5 and 0.5.
        // Dividing by 2.0 keeps that half step, which integer division would lose.
        const Point at{box.width / 2 + (i - (gems - 1) / 2.0) * width * 2.6, body.bottom() - 1.5};
        jewel(canvas, at, width * 1.1, {tone.light.lighter(0.4), tone.middle()});
    }
}

void drawStar(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const double outline = std::clamp(shortSide(box) * 0.055, 1.2, 4.0);
    // A five-pointed star is only about 1.9 radii wide, so the factor 1.05 lets it fill the width
    // left by the outline.
    const double radius = (shortSide(box) / 2 - outline) * 1.05;
    // The lower tips reach only 0.81 of the radius down while the top one reaches a full radius
    // up. Moving the centre down by half the difference balances the star in its box.
    const Point centre = box.center() + Point{0, radius * 0.095};
    inked(canvas, Path::star(centre, radius, radius * 0.52, 5), tone, outline);
    // Shades one half of each point, from its tip to the next inner corner 36 degrees on, which
    // makes the star look folded.
    for (double tip = -90; tip < 270; tip += 72) {
        canvas.fill(Path::polygon({centre, polar(centre, radius, tip), polar(centre, radius * 0.52, tip + 36)}),
                    tone.dark.darker(0.15).faded(0.45));
    }
}

}

std::vector<Style> controlStyles() {
    return {
        {"button", "text= color=blue icon= ink=cream rim=gold shape=box radius=10 font=0", drawButton},
        {"menu", "icon= text= color=plum ink=gold rim=gold", drawMenuButton},
        {"badge", "icon= color=plum ink=gold rim=gold shape=circle text= font=0", drawBadge},
        {"tab", "text= on=0 color=orange icon= font=0", drawTab},
        {"bar", "color=green radius=99", drawBar},
        {"tile", "icon= color=plum ink=gold shape=box radius=9", drawTile},
        {"frame", "color=gold gems=0 studs=0 shape=box radius=10 width=4.5", drawFrame},
        {"star", "color=yellow", drawStar},
    };
}

}
