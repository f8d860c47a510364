/*
 * Paints one frame of an effect from the clip's time, which runs from 0 to 1, and keeps nothing
 * between frames. Where chance plays a part, the dice start afresh from the seed in every call, so
 * each frame finds the same chips, cracks or vines and time just moves, grows or fades them. For
 * that to hold, the number and order of the draws must not depend on the time.
 */
#include "sandbox/art/paint/Dice.h"
#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"

// What blows and spells do to things: cuts, blasts, flying chips, cracked ground and vines. They read the clip's time.
namespace veyra::art {
namespace {

/// Full until the last share of the time, then fading out.
double lastingUntil(double time, double fadeShare) {
    // With a share of 0.3, time 0.4 gives 2 and is held at 1, 0.85 gives 0.5, and 1 gives 0. The
    // share must be above zero.
    return std::min(1.0, (1 - time) / fadeShare);
}

void drawCut(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    const Tone tone = params.tone("color");
    const double time = params.time();
    // The head starts just right of the middle and reaches the left end at time 0.22. The tail
    // sets off slowly from the right and speeds up with the square of the time, so the cut
    // stretches first and then shortens.
    const Point head = within(box, 0.98 - 0.96 * std::min(1.0, 0.45 + time * 2.5), 0.5);
    const Point tail = within(box, 0.98 - 0.8 * time * time, 0.5);
    const auto lens = [&](double thickness) {
        const Point bulge{0, box.height * thickness * (1 - 0.85 * time)};
        const Point widest = between(head, tail, 0.35);
        // Two curves between the same ends, bulging to opposite sides, with the widest part nearer
        // the head.
        return Path::line({head}).bendTo(widest - bulge, tail).bendTo(widest + bulge, head).close();
    };
    canvas.halo(lens(0.4), tone.dark.faded(0.9 * (1 - time)), box.height * 0.28);
    canvas.fill(lens(0.7), tone.dark.faded(0.8));
    canvas.fill(lens(0.5), tone.light);
    canvas.fill(lens(0.26), kWhite);
}

/// Billows in coats from a dark rim to a white heart. The hot coats shrink first, and then the billows drift apart.
void drawBlast(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    constexpr int kBillows = 13;
    const Tone tone = params.tone("color");
    const double time = params.time();
    const double swell = 0.45 + 0.55 * std::sqrt(time);
    // Zero for the first half of the clip, then rising to 1.
    const double decay = std::max(0.0, 2 * time - 1);
    const auto billows = [&](double share, Color color) {
        // Every coat rolls the same dice, so its billows lie over those of the coat before and the
        // white heart stays inside the dark rim.
        Dice dice(params.number("seed"));
        for (int i = 0; i < kBillows && share > 0; ++i) {
            // The square root spreads the billows evenly over the disc, not crowded at its middle,
            // and the turn of 137.5 degrees keeps them from lining up in spokes.
            const double distance = 0.29 * std::sqrt(1.0 * i / kBillows) * swell * (0.7 + 0.3 * share + 0.3 * decay);
            const Point at = polar({0.5, 0.52 - 0.04 * time}, distance, i * 137.5 + dice.around(20));
            // The middle goes first: billow 0 is gone once decay passes 0.53, while billow 12
            // still has about a fifth of its size at the end.
            const double left = std::max(0.0, 1 - decay * (1.9 - 1.2 * i / kBillows));
            const double size = dice.between(0.26, 0.4) * swell * share * left;
            canvas.fill(Path::ellipse(around(within(box, at.x, at.y), box.width * size, box.height * size)), color);
        }
    };
    canvas.glow(box, tone.dark.faded(1 - time));
    // Fading the group as a whole keeps overlapping billows from showing through one another.
    canvas.grouped(lastingUntil(time, 0.3), Blend::Over, [&] {
        billows(1.06, tone.dark.darker(0.15 + 0.4 * time));
        billows(0.98 - 0.15 * time, tone.dark);
        billows(0.86 - 0.35 * time, tone.middle());
        billows(0.74 - 0.6 * time, tone.light);
        // The share falls to zero at time 0.55, and from then on the loop draws no white.
        billows(0.55 - time, kWhite);
    });
}

void drawChips(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    // Starts a little into the flight, so the first frame already shows the chips apart.
    const double time = 0.08 + 0.92 * params.time();
    const double grain = params.number("grain");
    // A margin of one grain holds chips of up to 0.9 grain at the edge of the area.
    const Rect area = inset(box, grain);
    Dice dice(params.number("seed"));
    for (int i = params.count("count"); i > 0; --i) {
        const double reach = dice.around(0.5);
        // The arc peaks at about 0.59 of the time and the chips are still in the air at the end,
        // when they have shrunk to nothing. Those flung far sideways rise less.
        const double height = dice.between(0.35, 1) * (1 - std::abs(reach)) * std::sin(kPi * 0.85 * time);
        const Point at = within(area, 0.5 + reach * std::sqrt(time), 1 - height);
        const double size = grain * dice.between(0.4, 0.9) * lastingUntil(params.time(), 0.3);
        const Path chip = Path::svg("M-1 -.2L-.3 -.8L.7 -.5L1 .3L0 .8L-.7 .5Z")
                              .scaled(size, size * params.number("girth"))
                              .rotated(dice.between(0, 360) + reach * 700 * time);
        inked(canvas, chip.moved(at.x, at.y), params.tone("color"), 0.8);
    }
}

void drawCracks(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    constexpr int kKinks = 4;
    const Tone tone = params.tone("color");
    const int count = params.count("count");
    // The cracks open at half length and are full at a sixth of the time.
    const double reach = 0.47 * std::min(1.0, 0.5 + params.time() * 3);
    Dice dice(params.number("seed"));
    canvas.grouped(lastingUntil(params.time(), 0.35), Blend::Over, [&] {
        canvas.glow(box, kInk.faded(0.75));
        for (int i = 0; i < count; ++i) {
            const double length = reach * dice.between(0.7, 1);
            Point from = box.center();
            for (int kink = 1; kink <= kKinks; ++kink) {
                // The kinks scatter around one ray per crack, so neighbouring cracks keep their
                // distance.
                const Point at = polar({0.5, 0.5}, length * kink / kKinks, 360.0 * i / count + dice.around(16));
                const Path crack = Path::line({from, within(box, at.x, at.y)});
                // Thins outwards: in a box 200 wide the four pieces measure 7.2, 5.4, 3.6 and 1.8.
                const double width = box.width * 0.009 * (kKinks + 1 - kink);
                canvas.stroke(crack, kInk, width + 1);
                canvas.stroke(crack, tone.light.mixed(tone.dark, 1.0 * kink / kKinks), width * 0.5);
                from = within(box, at.x, at.y);
            }
        }
        canvas.glow(portion(box, 0.25, 0.25, 0.5, 0.5), tone.middle());
    });
}

void drawVines(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    constexpr int kJoints = 14;
    const Tone tone = params.tone("color");
    const int count = params.count("count");
    Dice dice(params.number("seed"));
    for (int i = 0; i < count; ++i) {
        // Five vines root at 0.26, 0.38, 0.5, 0.62 and 0.74 of the width.
        const double root = 0.2 + 0.6 * (i + 0.5) / count;
        const double height = 0.86 * params.number("grown") * dice.between(0.6, 1);
        // The sway is the same at time 0 and 1, so the clip can repeat without a jump.
        const double phase = dice.between(0, 2 * kPi) + 0.4 * std::sin(2 * kPi * params.time());
        std::vector<Point> outline;
        // Runs up the left side to the tip at joint 0 and down the right side, so one polygon
        // holds the whole vine.
        for (int joint = -kJoints; joint <= kJoints; ++joint) {
            const double along = 1 - std::abs(1.0 * joint / kJoints);
            const double thorn = joint % 4 == 0 ? 2.1 : 1;
            const double side = std::copysign(0.045 * (1 - along) * thorn, joint);
            // Zero at the root, which keeps the foot still, and stronger towards the tip; the
            // outer vines lean outwards.
            const double bend = (0.1 * std::sin(phase + along * 7) + (root - 0.5) * 0.3) * along;
            outline.push_back(within(box, root + bend + side, 0.94 - height * along));
        }
        inked(canvas, Path::polygon(outline), tone, 1);
    }
}

}

std::vector<Style> spellStyles() {
    return {
        {"cut", "color=ice", drawCut},
        {"blast", "color=fire seed=1", drawBlast},
        {"chips", "color=stone count=10 grain=8 girth=1 seed=1", drawChips},
        {"cracks", "color=fire count=8 seed=1", drawCracks},
        {"vines", "color=green count=5 grown=1 seed=1", drawVines},
    };
}

}
