/*
 * Paints moving effects as a pure function of the clip's time, which the formulas treat as running
 * from 0 to 1. Nothing is kept between frames: each call builds its Dice afresh, so the same seed
 * yields the same shapes and only time moves them. This makes the number and order of draws from
 * the Dice part of the picture. Flame, comet, rain and ripples hide their wrap-around so that they
 * can loop, while smoke and spikes fade out at the end.
 */
#include "sandbox/art/paint/Dice.h"
#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"

// Effects made of something: fire, smoke, ice and water. Like the lights, they read the clip's time.
namespace veyra::art {
namespace {

// Traces one tongue of fire from the middle of its foot, up the left flank to the tip and down the
// right. The sway moves the tip sideways by that fraction of the width and the flanks a little the
// other way, so the flame bends instead of sliding.
Path tongue(const Rect& box, double sway) {
    return Path::line({within(box, 0.5, 1)})
        .curveTo(within(box, -0.12, 1), within(box, -0.06, 0.62), within(box, 0.2 - sway * 0.3, 0.44))
        .bendTo(within(box, 0.46 - sway * 0.5, 0.26), within(box, 0.5 + sway, 0))
        .bendTo(within(box, 0.74 - sway * 0.4, 0.24), within(box, 0.86 - sway * 0.3, 0.46))
        .curveTo(within(box, 1.06, 0.7), within(box, 1.05, 1), within(box, 0.5, 1))
        .close();
}

void drawFlame(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    // At least one tongue is drawn, even for a count of 0.
    const int count = std::max(1, params.count("count"));
    const Rect area = inset(box, box.width * 0.1, box.height * 0.04);
    canvas.glow(portion(box, 0, 0.25, 1, 0.75), tone.dark.faded(0.7));
    // Four layers from large and dark to small and white; the order matters, since each covers the
    // middle of the one before.
    for (const auto& [size, color] :
         {std::pair{1.0, tone.dark}, {0.74, tone.middle()}, {0.52, tone.light}, {0.28, kWhite}}) {
        // Restarted for each layer, so that a tongue has the same phase in all four and its layers
        // sway together.
        Dice dice(params.number("seed"));
        for (int i = 0; i < count; ++i) {
            const double across = (i + 1.0) / (count + 1);
            // Time adds one whole turn over the clip, so the last frame meets the first.
            const double phase = 2 * kPi * (params.time() + dice.next());
            // The middle tongue is the tallest. With three tongues the outer ones stand at 0.25
            // and 0.75 and reach 0.675 of its height, before a flicker between 0.76 and 1.
            const double height = size * (1 - std::abs(across - 0.5) * 1.3) * (0.88 + 0.12 * std::sin(phase));
            // Tongues are twice as wide as their spacing and so overlap. The square root narrows
            // the inner layers less than it would by size alone.
            const double width = 2.0 / (count + 1) * std::sqrt(size);
            const Rect own = portion(area, across - width / 2, 1 - height - (1 - size) * 0.06, width, height);
            canvas.fill(tongue(own, 0.28 * std::cos(phase)), Paint::down(own, {{0, color.faded(0.65)}, {0.5, color}}));
        }
    }
}

void drawComet(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    // The head sits at the left end, and the tail runs toward the right edge.
    const Point head{box.height / 2, box.height / 2};
    canvas.glow(around(head, box.height, box.height), tone.dark);
    // The size sets the radius, the length of the tail and the phase of its wave, so the three
    // tails swing out of step.
    for (const auto& [size, color] : {std::pair{1.0, tone.dark}, {0.72, tone.light}, {0.42, kWhite}}) {
        const double radius = box.height * 0.3 * size;
        const double wave = std::sin(2 * kPi * (params.time() + size)) * box.height * 0.12;
        const Point end{std::lerp(head.x, box.width, size), head.y + wave};
        const double waist = std::lerp(head.x, end.x, 0.4);
        // Runs round the left half of the head from bottom to top, out to the tail's end and back.
        // The control points shift against the wave, which gives the tail its curl.
        const Path body = Path()
                              .arc(head, {radius, radius}, 90, 270)
                              .bendTo({waist, head.y - radius - wave}, end)
                              .bendTo({waist, head.y + radius - wave}, {head.x, head.y + radius})
                              .close();
        canvas.fill(body, Paint::linear(head, end, {{0.2, color}, {1, color.faded(0.1)}}));
    }
    Dice dice(1);
    for (int i = 0; i < 6; ++i) {
        // Six sparks, a sixth of the clip apart, drift from the head to the right edge. They
        // shrink to nothing as their age nears 1, which hides the jump back.
        const double age = std::fmod(params.time() + i / 6.0, 1);
        const Point at{std::lerp(head.x, box.width, age), head.y + dice.around(box.height * 0.33)};
        glint(canvas, at, box.height * 0.14 * (1 - age), tone.middle());
    }
}

void drawSmoke(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const double time = params.time();
    // The square root drives the puffs apart quickly at first and slowly later; at time 0 they all
    // share the centre.
    const double spread = std::sqrt(time);
    Dice dice(params.number("seed"));
    // Fading the group as a whole keeps overlapping puffs from showing through one another. It
    // stays opaque until about time 0.55.
    canvas.grouped(std::min(1.0, 2.2 * (1 - time)), Blend::Over, [&] {
        for (int i = params.count("count"); i > 0; --i) {
            const double distance = dice.between(0.14, 0.36) * spread;
            // Steps of 137.5 degrees, the golden angle, scatter the puffs evenly without lining
            // them up.
            const Point offset = polar({0.5, 0.5}, distance, i * 137.5);
            // The sine takes each puff from 0.45 of its size up to full at half time and back to
            // 0.45.
            const double size = shortSide(box) * dice.between(0.3, 0.44) * std::sin(kPi * (0.15 + 0.7 * time));
            const Rect puff = around(within(box, offset.x, offset.y), size, size);
            canvas.fill(Path::ellipse(puff), Paint::radial(portion(puff, -0.4, -0.5, 1.6, 1.6),
                                                           {{0.1, tone.light}, {0.9, tone.dark.darker(time * 0.5)}}));
        }
    });
}

void drawSpikes(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const int count = params.count("count");
    // The spikes are fully grown at about time 0.29; the group below begins to fade at 0.75.
    const double grown = std::min(1.0, params.time() * 3.5);
    Dice dice(params.number("seed"));
    canvas.grouped(std::min(1.0, 4 * (1 - params.time())), Blend::Over, [&] {
        canvas.glow(portion(box, 0, 0.7, 1, 0.3), tone.middle());
        for (int i = 0; i < count; ++i) {
            // From the middle outward, so that the short ones stand in front.
            const int rank = (i + 1) / 2;
            // Alternates left and right of the middle: for seven spikes the sides are 0, -1/7,
            // 1/7, -2/7 and so on up to 3/7.
            const double side = (i % 2 == 0 ? 1.0 : -1.0) * rank / count;
            const double height = 0.84 * grown * (1 - std::abs(side) * 1.2) * dice.between(0.8, 1);
            const Point root = within(box, 0.5 + side * 0.55, 0.86 + dice.around(0.03));
            // The tip lies farther out than the root, 0.92 against 0.55 of the side, so the
            // cluster fans open.
            const Point tip = within(box, 0.5 + side * 0.92, 0.86 - height);
            const Point half{box.width * 0.62 / (count + 1), 0};
            const Point shoulder = between(root, tip, 0.65);
            const Point keel = root + Point{0, half.x * 0.4};
            inked(canvas,
                  Path::polygon({root - half * 0.7, shoulder - half, tip, shoulder + half, root + half * 0.7, keel}),
                  tone, 1);
            // A pale layer over the left part of the crystal, up to the line from tip to keel,
            // gives it a lit facet.
            canvas.fill(Path::polygon({root - half * 0.7, shoulder - half, tip, keel}), kWhite.faded(0.35));
        }
    });
}

void drawRain(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const double length = params.number("length");
    const double width = params.number("width");
    const Point heading = polar({}, 1, 90 + params.number("slant"));
    // How far the tail moves along the heading until the head is one width above the bottom. For a
    // height of 300, width 3, length 50 and slant 15 this is 297 / 0.966 - 50, about 257.
    const double travel = std::max(1.0, (box.height - width) / heading.y - length);
    const double drift = heading.x * (travel + length);
    Dice dice(params.number("seed"));
    for (int i = params.count("count"); i > 0; --i) {
        const double age = std::fmod(params.time() + dice.next(), 1);
        // Keeps a drop inside the box along its whole path. A positive slant drifts left, about 80
        // in that example, so drops start at least 83 from the left edge.
        const double x = dice.between(width - std::min(drift, 0.0), box.width - width - std::max(drift, 0.0));
        const Point tail = Point{x, 0} + heading * (travel * age);
        const Point head = tail + heading * length;
        // Fades in over the first sixth of a drop's life and out over the last eighth, so its
        // return to the top is not seen.
        const double alpha = std::min({1.0, 6 * age, 8 * (1 - age)});
        canvas.stroke(Path::line({tail, head}),
                      Paint::linear(tail, head,
                                    {{0, tone.dark.faded(0)},
                                     {0.7, tone.middle().faded(alpha)},
                                     {1, tone.light.lighter(0.6).faded(alpha)}}),
                      width);
    }
}

void drawRipples(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Color color = params.tone("color").light;
    const double length = params.number("length");
    Dice dice(params.number("seed"));
    for (int i = params.count("count"); i > 0; --i) {
        const double age = std::fmod(params.time() + dice.next(), 1);
        // The inset leaves room for the wave's half width and its drift to the right, which
        // together come to at most three quarters of the length.
        const Point at = within(inset(box, length, length / 4), dice.next(), dice.next());
        // The wave below is 4 units wide, hence the division by 4: a length of 30 gives waves 15
        // to 30 wide.
        const double size = length * dice.between(0.5, 1) / 4;
        const Path wave = Path::svg("M-2 0q1 .6 2 -.2q1 .8 2 .2").scaled(size, size).moved(at.x + size * age, at.y);
        // The sine is 0 at both ends of a ripple's life, so it can jump to its start unseen.
        canvas.stroke(wave, color.faded(0.8 * std::sin(kPi * age)), std::max(1.0, size * 0.25));
    }
}

}

std::vector<Style> elementStyles() {
    return {
        {"flame", "color=fire count=3 seed=1", drawFlame},
        {"comet", "color=fire", drawComet},
        {"smoke", "color=grey count=12 seed=1", drawSmoke},
        {"spikes", "color=ice count=7 seed=1", drawSpikes},
        {"rain", "color=ice count=20 length=50 width=3 slant=15 seed=1", drawRain},
        {"ripples", "color=white count=20 length=30 seed=1", drawRipples},
    };
}

}
