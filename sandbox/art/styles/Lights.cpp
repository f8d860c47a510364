/*
 * Paints glows, rays, bursts and other light effects, computed anew for each frame from the
 * parameters and the clip's time, with no state kept in between. Many of them draw in a circle
 * around the origin and leave it to inCircle to place and stretch the result; the others work on
 * the box directly. Random effects build a Dice from the seed in every frame, so the order of its
 * draws fixes which spark or shard gets which value. Glow, glint and ring do not read the time and
 * stand still.
 */
#include "sandbox/art/paint/Dice.h"
#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"

// Effects of pure light. They read the clip's time: some run once and die away, others loop without a seam.
namespace veyra::art {
namespace {

// Starts fast and settles gently, from 0 at time 0 to 1 at time 1; at half time it has already
// reached 0.875.
double easeOut(double time) {
    return 1 - (1 - time) * (1 - time) * (1 - time);
}

/// Full for the first half of the time, then fading out.
double afterglow(double time) {
    return std::min(1.0, 2 * (1 - time));
}

/// Draws in a circle around the origin that is stretched to fill the box; `draw` is given its radius.
void inCircle(const Easel& easel, const std::function<void(double)>& draw) {
    // The longer side sets the radius and the shorter one is squeezed: a box of 200 by 100 gives
    // radius 100, scaled by 1 across and 0.5 down.
    const double diameter = std::max(easel.box.width, easel.box.height);
    easel.canvas.placed({easel.box.center(), easel.box.width / diameter, easel.box.height / diameter},
                        [&] { draw(diameter / 2); });
}

/// A white-hot line in a coloured halo.
void neon(Canvas& canvas, const Path& path, Tone tone, double width) {
    // Painted from wide to narrow, or the halo and the coloured line would hide the white core.
    // The halo is 2.5 widths wide, and callers inset their paths by the same 2.5 widths to make
    // room for it.
    canvas.halo(path, tone.dark.mixed(tone.light, 0.3), width * 2.5);
    canvas.stroke(path, tone.light, width);
    canvas.stroke(path, kWhite.faded(0.85), width * 0.4);
}

// The gradient is centred on the origin, so it fits only shapes drawn inside inCircle. It is fully
// clear at the given radius, which lets a shape fade out before its own edge.
Paint hotCentre(double radius, Tone tone) {
    return Paint::radial(around({}, 2 * radius, 2 * radius),
                         {{0, kWhite}, {0.3, tone.light}, {0.65, tone.middle().faded(0.7)}, {1, tone.dark.faded(0)}});
}

void drawGlow(const Easel& easel) {
    const Tone tone = easel.params.tone("color");
    const double core = easel.params.number("core");
    easel.canvas.glow(easel.box, tone.middle());
    // A core of 0 leaves out the bright inner glow; otherwise it is the fraction of the box which
    // that glow fills.
    if (core > 0)
        easel.canvas.glow(around(easel.box.center(), easel.box.width * core, easel.box.height * core),
                          tone.light.lighter(0.7));
}

void drawGlint(const Easel& easel) {
    glint(easel.canvas, easel.box.center(), shortSide(easel.box) / 2, easel.params.tone("color").middle());
}

void drawRays(const Easel& easel) {
    const Tone tone = easel.params.tone("color");
    const int count = easel.params.count("count");
    inCircle(easel, [&](double radius) {
        // Long and short rays alternate, hence twice the count.
        for (int i = 0; i < 2 * count; ++i) {
            // The clip turns the rays by two steps, so that each long ray ends where the next long
            // one began and the loop closes. Ten rays give steps of 18 degrees and a turn of 36.
            const double angle = 180.0 / count * (i + 2 * easel.params.time());
            const double length = i % 2 == 0 ? radius : radius * 0.72;
            const double spread = (i % 2 == 0 ? 62.0 : 28.0) / count;
            // The paint ends at 0.97 of the length, so with ten rays the straight outer edge is
            // already invisible.
            easel.canvas.fill(Path::polygon({{}, polar({}, length, angle - spread), polar({}, length, angle + spread)}),
                              hotCentre(length * 0.97, tone));
        }
        easel.canvas.glow(around({}, radius * 1.3, radius * 1.3), tone.light);
    });
}

void drawBurst(const Easel& easel) {
    const Tone tone = easel.params.tone("color");
    const double time = easel.params.time();
    const int count = easel.params.count("count");
    Canvas& canvas = easel.canvas;
    Dice dice(easel.params.number("seed"));
    inCircle(easel, [&](double full) {
        // Opens at 30 percent of the full radius and is at about 91 percent by half time.
        const double radius = full * (0.3 + 0.7 * easeOut(time));
        // The group fades glow, shards and core as one picture, so that overlaps do not show.
        canvas.grouped(afterglow(time), Blend::Over, [&] {
            canvas.glow(around({}, 2 * radius, 2 * radius), tone.dark.faded(1 - time));
            for (int i = 0; i < count; ++i) {
                // The shards are spread evenly and then nudged by a part of their spacing, which
                // avoids both gaps and a regular wheel.
                const double angle = 360.0 * (i + dice.around(0.35)) / count;
                const double tip = radius * dice.between(0.6, 1);
                // The inner ends follow with the square of time: they lie at 0.225 of the tip's
                // distance at half time and at 0.9 in the end, so the shards tear loose from the
                // centre.
                const double root = tip * time * time * 0.9;
                const double waist = std::lerp(root, tip, 0.35);
                // Shards also grow thinner, from about 10.7 degrees to each side with 14 of them
                // down to nothing.
                const double spread = 150.0 / count * (1 - time);
                canvas.fill(Path::polygon({polar({}, root, angle), polar({}, waist, angle - spread),
                                           polar({}, tip, angle), polar({}, waist, angle + spread)}),
                            hotCentre(radius * 1.3, tone));
            }
            const double core = radius * 1.5 * (1 - time);
            canvas.glow(around({}, core, core), kWhite);
        });
    });
}

void drawShockwave(const Easel& easel) {
    const Tone tone = easel.params.tone("color");
    const double time = easel.params.time();
    inCircle(easel, [&](double full) {
        const double radius = full * (0.15 + 0.85 * easeOut(time));
        const double alpha = afterglow(time);
        // The clear middle widens from 0.35 to 0.8 of the radius, so the wave thins out as it
        // grows. It must stay below the next stop at 0.86, or the stops would fall out of order.
        easel.canvas.fill(Path::circle({}, radius), Paint::radial(around({}, 2 * radius, 2 * radius),
                                                                  {{0.35 + 0.45 * time, tone.dark.faded(0)},
                                                                   {0.86, tone.middle().faded(0.75 * alpha)},
                                                                   {0.92, tone.light.lighter(0.6).faded(alpha)},
                                                                   {1, tone.middle().faded(0)}}));
    });
}

void drawRing(const Easel& easel) {
    const double width = easel.params.number("width");
    // The inset of 2.5 widths is the room that neon needs for its halo.
    const Path path =
        Shapes::plain(easel.params.text("shape"), inset(easel.box, width * 2.5), easel.params.number("radius"));
    neon(easel.canvas, path, easel.params.tone("color"), width);
}

void drawRune(const Easel& easel) {
    const Tone tone = easel.params.tone("color");
    // Fewer than three points would give no star.
    const int points = std::max(3, easel.params.count("points"));
    inCircle(easel, [&](double full) {
        // The line is 1.8 percent of the radius, but at least 1.4, which applies to radii below
        // about 78.
        const double width = std::max(1.4, full * 0.018);
        const double radius = full - width * 2.5;
        // Turns by one point over the clip, 45 degrees for eight points, after which the figure
        // looks the same again.
        const double turn = 360.0 / points * easel.params.time();
        Path lines = Path::circle({}, radius).add(Path::circle({}, radius * 0.8)).add(Path::circle({}, radius * 0.3));
        for (int i = 0; i < points; ++i) {
            const double angle = 360.0 * i / points + turn;
            // Joins each point to the one two steps on. Eight points give chords of 90 degrees,
            // which form two crossed squares.
            lines.moveTo(polar({}, radius * 0.8, angle)).lineTo(polar({}, radius * 0.8, angle + 720.0 / points));
            // Three signs drawn for a circle of radius 100, at 86 to 94, so that they fall between
            // the rings at 80 and 100. They are a third of a step apart.
            const Path letters = Path::svg("M86 -4L94 0L86 4")
                                     .add(Path::svg("M86 0H94M88 -3V3").rotated(120.0 / points))
                                     .add(Path::svg("M86 0L90 -3L94 0L90 3Z").rotated(240.0 / points));
            // The angle already contains one turn, so taking off two makes the signs run backward
            // against the star. They too move by one whole step, and the loop closes.
            lines.add(letters.scaled(radius / 100, radius / 100).rotated(angle - 2 * turn));
        }
        easel.canvas.glow(around({}, 2 * full, 2 * full), tone.dark.faded(0.5));
        neon(easel.canvas, lines, tone, width);
    });
}

void drawBeam(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    // The beam opens faster than it closes: it is widest at about time 0.31 and has no width at 0
    // and 1.
    const double width = box.width * 0.85 * std::sin(kPi * std::pow(params.time(), 0.6));
    // Leaves a strip for the round foot and its glow. A box of 100 by 300 puts the foot at 280,
    // the rounded end at 290 and the lower edge of the glow at 300.
    const double foot = box.height - std::min(box.width * 0.2, box.height * 0.2);
    const Rect column{(box.width - width) / 2, 0, width, foot};
    // The group keeps the erasing below to the beam itself, so that it does not cut into what is
    // already on the canvas.
    canvas.grouped(1, Blend::Over, [&] {
        canvas.fill(Path::line({within(column, 0, 0), within(column, 1, 0)})
                        .arc(within(column, 0.5, 1), {width / 2, (box.height - foot) / 2}, 0, 180)
                        .close(),
                    Paint::across(column, {{0, tone.dark.faded(0)},
                                           {0.25, tone.middle().faded(0.65)},
                                           {0.4, tone.light},
                                           {0.5, kWhite},
                                           {0.6, tone.light},
                                           {0.75, tone.middle().faded(0.65)},
                                           {1, tone.dark.faded(0)}}));
        // Dissolves the top of the beam: erased fully at the upper edge and no longer from 45
        // percent of the height down. It has to follow the fill that it cuts.
        canvas.grouped(1, Blend::Erase, [&] {
            canvas.fill(Path::rectangle(box), Paint::down(box, {{0, kBlack}, {0.45, kBlack.faded(0)}}));
        });
    });
    canvas.glow(around(within(column, 0.5, 1), width / 0.85, 2 * (box.height - foot)), tone.light.lighter(0.5));
}

void drawSlash(const Easel& easel) {
    const Tone tone = easel.params.tone("color");
    const double time = easel.params.time();
    const double sweep = easel.params.number("sweep");
    inCircle(easel, [&](double full) {
        constexpr int kSteps = 24;
        // The head starts a good quarter into the sweep, so the first frame already shows a blade,
        // and arrives at time 0.6. With a sweep of 170 it goes from about 219 degrees to 95.
        const double head = 180 + sweep / 2 - sweep * easeOut(std::min(1.0, 0.1 + time * 1.5));
        // The tail sets off slowly and covers 90 percent of the sweep, so it never catches the
        // head; 17 degrees remain at the end for a sweep of 170.
        const double tail = 180 + sweep / 2 - sweep * time * time * 0.9;
        const auto blade = [&](double thickness) {
            Path path = Path().arc({}, {full * 0.9, full * 0.9}, tail, head);
            // Goes back from head to tail along the inner edge. The depth is 0 at both ends, which
            // makes them pointed, and greatest about two thirds of the way to the head.
            for (int i = kSteps; i >= 0; --i) {
                const double along = 1.0 * i / kSteps;
                const double depth = thickness * (1 - 0.6 * time) * std::sin(kPi * std::pow(along, 1.7));
                path.lineTo(polar({}, full * (0.9 - depth), std::lerp(tail, head, along)));
            }
            return path.close();
        };
        easel.canvas.grouped(afterglow(time), Blend::Over, [&] {
            // The blades share their outer edge and get thinner from layer to layer, so the white
            // lies along the outside with colour trailing inward.
            easel.canvas.halo(blade(0.2), tone.dark.faded(0.7), full * 0.09);
            easel.canvas.fill(blade(0.38), tone.dark.faded(0.5));
            easel.canvas.fill(blade(0.25), tone.light.mixed(tone.dark, 0.25));
            easel.canvas.fill(blade(0.12), kWhite);
        });
    });
}

void drawSparks(const Easel& easel) {
    const Tone tone = easel.params.tone("color");
    const double time = easel.params.time();
    Dice dice(easel.params.number("seed"));
    inCircle(easel, [&](double full) {
        for (int i = easel.params.count("count"); i > 0; --i) {
            const double size = easel.params.number("grain") * dice.between(0.5, 1);
            // Taking off the size keeps even the farthest spark inside the circle.
            const double reach = (full - size) * dice.between(0.35, 1) * easeOut(time);
            // Sparks keep their size for the first half of the clip and then shrink to nothing.
            glint(easel.canvas, polar({}, reach, dice.between(0, 360)), size * afterglow(time), tone.middle());
        }
    });
}

void drawMotes(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const Rect area = inset(box, params.number("grain"));
    // Limited to the height of the area, since the start below is chosen between this value and 1.
    const double rise = std::clamp(params.number("rise"), 0.0, 1.0);
    Dice dice(params.number("seed"));
    for (int i = params.count("count"); i > 0; --i) {
        const double age = std::fmod(params.time() + dice.next(), 1);
        const double across = dice.next();
        // Starts low enough to have the whole rise above it: a rise of 0.5 starts between 0.5 and
        // 1 and ends between 0 and 0.5, so a mote never leaves through the top.
        const Point at = within(area, across, std::lerp(rise, 1, dice.next()) - rise * age);
        // The size is 0 at birth and at death, which hides the jump back to the start.
        const double size = params.number("grain") * dice.between(0.5, 1) * std::sin(kPi * age);
        if (params.has("icon")) {
            canvas.glow(around(at, 2.4 * size, 2.4 * size), tone.middle().faded(0.6));
            canvas.fill(shapes.icon(params.text("icon")).fitted(around(at, 1.5 * size, 1.5 * size)), tone.light);
        } else {
            glint(canvas, at, size, tone.middle());
        }
    }
}

void drawSwirl(const Easel& easel) {
    const Tone tone = easel.params.tone("color");
    const int arms = easel.params.count("arms");
    inCircle(easel, [&](double radius) {
        constexpr int kSteps = 28;
        easel.canvas.glow(around({}, 2 * radius, 2 * radius), tone.dark);
        for (int arm = 0; arm < arms; ++arm) {
            // Each arm is drawn twice, first wide and then narrow, so that the second brightens
            // its middle.
            for (const double thickness : {230.0, 110.0}) {
                Path path;
                // One closed outline: out from the centre to the rim for negative steps, and back
                // along the other edge for positive ones.
                for (int i = -kSteps; i <= kSteps; ++i) {
                    const double along = 1 - std::abs(1.0 * i / kSteps);
                    // Only the way back is set off, by at most 57.5 degrees for the wide shape
                    // with four arms. The sine brings both edges together at the centre and the
                    // rim.
                    const double trailing = i > 0 ? thickness / arms * std::sin(kPi * along) : 0;
                    // Over the clip an arm moves to the place of the next one, which closes the
                    // loop. The 240 degrees wind it up between centre and rim.
                    path.lineTo(
                        polar({}, radius * along, 360 * (arm + easel.params.time()) / arms - 240 * along - trailing));
                }
                easel.canvas.fill(path.close(), hotCentre(radius * (thickness > 200 ? 0.9 : 1.15), tone));
            }
        }
    });
}

void drawBubble(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    // The bubble breathes once in a clip, with an inset between 0 and 3 percent of the short side.
    const Rect ball = inset(box, shortSide(box) * 0.015 * (1 + std::sin(2 * kPi * params.time())));
    canvas.fill(Path::ellipse(ball), Paint::radial(ball, {{0.4, tone.dark.faded(0.08)},
                                                          {0.82, tone.middle().faded(0.4)},
                                                          {0.94, tone.light.lighter(0.4).faded(0.9)},
                                                          {1, tone.light.faded(0)}}));
    // A short arc at the upper left serves as the reflection.
    canvas.stroke(Path().arc(ball.center(), {ball.width * 0.38, ball.height * 0.38}, 205, 250), kWhite.faded(0.7),
                  shortSide(ball) * 0.035);
}

void drawLightning(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    constexpr int kKinks = 10;
    const double width = params.number("width");
    const Rect area = inset(box, width * 2.5);
    // Time is cut into eight steps, and the bolt holds one shape during each: time 0.3 is step 2
    // and turns seed 1 into 63. Steps of 31 keep neighbouring seeds from showing the same shapes.
    Dice dice(params.number("seed") + std::floor(params.time() * 8) * 31);
    Path trunk = Path::line({within(area, 0.5, 0)});
    Path forks;
    for (int i = 1; i < kKinks; ++i) {
        // The shift is smaller than half a step, so each kink lies below the one before.
        const double down = (i + dice.around(0.3)) / kKinks;
        const double side = (i % 2 == 0 ? 1 : -1) * dice.between(0.03, 0.26);
        trunk.lineTo(within(area, 0.5 + side, down));
        // The last two kinks never fork, as a branch reaches up to 0.16 farther down and could
        // pass the lower edge. Of the others, somewhat under half get one.
        if (i > kKinks - 3 || dice.chance(0.55)) continue;
        forks.moveTo(within(area, 0.5 + side, down)).lineTo(within(area, 0.5 + side * 1.7, down + 0.04));
        // The widest kink, 0.26 times 1.9, stays just under 0.5, so a branch ends inside the area.
        forks.lineTo(within(area, 0.5 + side * 1.4, down + 0.09)).lineTo(within(area, 0.5 + side * 1.9, down + 0.16));
    }
    // The forks are thinner and go first, so that the trunk covers the places where they join it.
    neon(canvas, forks, params.tone("color"), width * 0.45);
    neon(canvas, trunk.lineTo(within(area, 0.5, 1)), params.tone("color"), width);
}

}

std::vector<Style> lightStyles() {
    return {
        {"glow", "color=holy core=0.5", drawGlow},
        {"glint", "color=holy", drawGlint},
        {"rays", "color=holy count=10", drawRays},
        {"burst", "color=fire count=14 seed=1", drawBurst},
        {"shockwave", "color=holy", drawShockwave},
        {"ring", "color=holy width=3 shape=circle radius=10", drawRing},
        {"rune", "color=ice points=8", drawRune},
        {"beam", "color=holy", drawBeam},
        {"slash", "color=ice sweep=170", drawSlash},
        {"sparks", "color=holy count=16 grain=10 seed=1", drawSparks},
        {"motes", "color=holy count=14 grain=9 rise=0.5 icon= seed=1", drawMotes},
        {"swirl", "color=violet arms=4", drawSwirl},
        {"bubble", "color=ice", drawBubble},
        {"lightning", "color=ice width=5 seed=1", drawLightning},
    };
}

}
