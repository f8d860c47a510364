/*
 * Paints landscape pieces as layered vector shapes, mostly a dark base with lighter shapes set
 * toward the upper left. Plants are drawn in fixed units by the private helpers, while `plant`
 * moves and scales the canvas around them; the other pieces compute their sizes directly or scale
 * in the same way. Later fills cover earlier ones, so the order of the calls is the depth order.
 * Irregularity comes from the caller's dice, so adding or reordering draws changes everything
 * painted after them.
 */
#include "sandbox/art/styles/scenery/Nature.h"

// Plants are drawn 100 high with their foot at the origin, and lit from the upper left.
namespace veyra::art {
namespace {

// Three patches, each smaller than the last and set within the upper left of the box, go from dark
// to light. A higher `shade` pulls all three toward the dark tone.
void clump(Canvas& canvas, Point at, double shade, Tone leaves, Dice& dice) {
    const double radius = dice.between(16, 20);
    const Rect box = around(at + Point{dice.around(3), dice.around(3)}, radius * 2.15, radius * 2);
    canvas.fill(patch(box, dice, 15, 0.17), leaves.dark.mixed(leaves.light, 0.3 - shade * 0.5));
    canvas.fill(patch(portion(box, 0.04, 0.02, 0.8, 0.72), dice, 13, 0.24),
                leaves.middle().mixed(leaves.dark, shade - 0.1));
    canvas.fill(patch(portion(box, 0.14, 0.07, 0.48, 0.38), dice, 9, 0.32), leaves.light.mixed(leaves.dark, shade));
}

void oak(Canvas& canvas, Tone leaves, Tone bark, Dice& dice) {
    canvas.fill(Path::svg("M-9 1Q-4 -6 -4 -30L-14 -48L-9 -50L0 -38L8 -52L13 -49L5 -30Q4 -6 10 1Z"),
                Paint::across({-6, 0, 12, 1}, {{0, bark.light}, {1, bark.dark}}));
    constexpr Point kClumps[] = {{0, -80}, {-19, -70}, {20, -68}, {-28, -50}, {29, -49}, {11, -50}, {-9, -54}};
    // Shade grows to the right and downward, away from the light. The clump at (-19, -70) gets
    // 1/160, nearly none, and the one at (29, -49) gets 70/160, about 0.44.
    for (const Point at : kClumps) clump(canvas, at, (at.x + at.y + 90) / 160, leaves, dice);
}

void pine(Canvas& canvas, Tone leaves, Tone bark, Dice& dice) {
    canvas.fill(Path::rectangle({-3.5, -20, 7, 21}, 1), bark.dark);
    for (int tier = 0; tier < 4; ++tier) {
        const double width = 62 - tier * 12 + dice.around(3);
        // Tiers overlap and each is painted over the one below. Tier 0 spans -48 to -10 and tier 1
        // spans -65.3 to -29.3; tier 3 starts at -99.9, which gives the tree its height of 100.
        const Rect box{-width / 2, -48.0 - tier * 17.3, width, 38.0 - tier * 2};
        canvas.fill(Path::svg("M5 0Q7 6 10 9L7.6 8.7L6.6 10L5 9L3.4 10L2.4 8.7L0 9Q3 6 5 0Z").stretched(box),
                    Paint::down(box, Tone{leaves.middle(), leaves.dark}));
        canvas.fill(
            Path::svg("M5 0L5.6 6L4.4 8.4L3.4 7.4L2.4 8.2L0 9Q3 6 5 0Z").stretched(portion(box, 0, 0, 0.56, 0.9)),
            Paint::down(box, Tone{leaves.light, leaves.middle()}));
    }
}

/// Strokes limbs with a lit left side.
void limbs(Canvas& canvas, const Path& path, Tone tone, double width) {
    canvas.stroke(path, tone.dark, width);
    // The lighter strokes move left but stay inside the dark one: on an upright limb this one
    // reaches 0.18 + 0.275 = 0.455 of the width from the centre, short of the edge at 0.5.
    canvas.stroke(path.moved(-width * 0.18, 0), tone.middle(), width * 0.55);
    canvas.stroke(path.moved(-width * 0.26, 0), tone.light.faded(0.7), width * 0.16);
}

void cactus(Canvas& canvas, Tone leaves) {
    limbs(canvas, Path::svg("M0 -26H-10Q-18 -26 -18 -35V-48M0 -36H10Q18 -36 18 -45V-58"), leaves, 9);
    // The trunk comes after the arms so that it hides where they start at x = 0.
    limbs(canvas, Path::svg("M0 -5V-68"), leaves, 14);
}

void deadTree(Canvas& canvas, Tone bark) {
    limbs(canvas, Path::svg("M-16 -62L-30 -66L-36 -78M16 -70L28 -72L33 -84M-2 -78L-12 -90M-22 -72L-20 -86M4 -88L9 -99"),
          bark, 2.4);
    limbs(canvas, Path::svg("M0 -40Q-16 -50 -22 -72M1 -52Q18 -60 17 -82M1 -50Q-6 -70 4 -88"), bark, 4.6);
    // Painted last, the trunk covers the lower ends of the main branches.
    canvas.fill(Path::svg("M-13 1Q-3 -8 -6 -28L-2 -54H4Q3 -36 5 -22Q5 -6 14 1Z"),
                Paint::across({-6, 0, 12, 1}, {{0, bark.light}, {1, bark.dark}}));
}

void palm(Canvas& canvas, Tone leaves, Tone bark, Dice& dice) {
    limbs(canvas, Path::svg("M0 -2Q0 -44 12 -78"), bark, 7);
    const Path frond = Path::svg("M0 0Q22 -20 46 8L38 2L36 6L29 -1L26 4L19 -2L15 2Z");
    for (const double lift : {-55.0, -18.0, 22.0}) {
        for (const double side : {1, -1}) {
            // The frond's base is the origin, so it must be turned and mirrored before it moves to
            // the top of the trunk at (12, -78). Mirroring after the turn makes both sides droop
            // alike.
            const Path placed = frond.rotated(lift + dice.around(8)).scaled(side * 0.9, 0.9).moved(12, -78);
            canvas.fill(placed, Paint::down(placed.bounds(), leaves));
        }
    }
}

}

void atDesignWidth(Canvas& canvas, const Rect& box, const std::function<void(double)>& draw) {
    // A box 320 wide and 200 high gives a scale of 0.5, and `draw` is told a height of 400.
    const double scale = box.width / kDesignWidth;
    canvas.clipped(Path::rectangle(box), [&] { canvas.placed({{}, scale, scale}, [&] { draw(box.height / scale); }); });
}

Path patch(const Rect& box, Dice& dice, int corners, double unevenness) {
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i) {
        // Corners sit at equal angles around an ellipse, pulled in more than pushed out. With an
        // unevenness of 0.25 the radius runs from 0.4 to 0.5375 of the box, so a patch can bulge
        // slightly past its edge.
        const Point unit = polar({0.5, 0.5}, 0.5 * (1 + unevenness * dice.between(-0.8, 0.3)), 360.0 * i / corners);
        points.push_back(within(box, unit.x, unit.y));
    }
    return Path::blob(points);
}

void plant(Canvas& canvas, Plant kind, Point foot, double height, Tone leaves, Tone bark, Dice& dice) {
    canvas.placed({foot, height / 100, height / 100}, [&] {
        // The shadow goes down before the plant, inside the same scaling, so it grows with the
        // height.
        canvas.glow(around({6, 0}, 84, 22), kInk.faded(0.45));
        switch (kind) {
            case Plant::Oak: oak(canvas, leaves, bark, dice); break;
            case Plant::Pine: pine(canvas, leaves, bark, dice); break;
            case Plant::Cactus: cactus(canvas, leaves); break;
            case Plant::DeadTree: deadTree(canvas, leaves); break;
            case Plant::Palm: palm(canvas, leaves, bark, dice); break;
        }
    });
}

void mountain(Canvas& canvas, Point foot, Size size, Tone rock, Color cap, Dice& dice) {
    constexpr int kSteps = 6;
    const Point peak{foot.x + dice.around(size.width * 0.08), foot.y - size.height};
    // A jagged line from the peak down to a point of the foot.
    const auto slope = [&](double across, double jag) {
        std::vector<Point> points{peak};
        for (int i = 1; i <= kSteps; ++i) {
            const double down = 1.0 * i / kSteps;
            const double sway = (i % 2 == 0 ? jag : -jag) * dice.between(0.3, 1) * size.width;
            // The power keeps the line steep near the peak and flattens it toward the foot:
            // halfway down it has covered only about 0.44 of the way across. The sway switches
            // sides at each step to make the jags.
            points.push_back({std::lerp(peak.x, foot.x + across * size.width, std::pow(down, 1.2)) + sway,
                              peak.y + size.height * down});
        }
        return points;
    };
    const auto face = [](std::vector<Point> one, const std::vector<Point>& other) {
        // One line is followed downward and the other back up, so the outline does not cross
        // itself between them.
        one.insert(one.end(), other.rbegin(), other.rend());
        return Path::polygon(one);
    };
    const std::vector<Point> left = slope(-0.5, 0.018);
    const std::vector<Point> right = slope(0.5, 0.018);
    const Path whole = face(left, right);
    const Rect box = whole.bounds();
    canvas.fill(whole, Paint::down(box, Tone{rock.light, rock.middle()}));
    canvas.clipped(whole, [&] {
        // The cap starts as the two top corners of the bounds and closes along a zigzag about 22%
        // and 32% of the way down. The clip to the mountain's outline removes what lies beside the
        // peak.
        std::vector<Point> snowLine{within(box, 1, 0), within(box, 0, 0)};
        for (int i = 0; i <= 22; ++i)
            snowLine.push_back(within(box, i / 22.0, (i % 2 == 0 ? 0.22 : 0.32) + dice.around(0.05)));
        canvas.fill(Path::polygon(snowLine), cap);
        // This shaded side reaches to 0.9 of the width, past the foot at 0.5, and relies on the
        // clip to end at the right flank.
        canvas.fill(face(slope(0.08, 0.05), slope(0.9, 0)), rock.dark.darker(0.1).faded(0.62));
        canvas.fill(face(slope(-0.26, 0.025), slope(-0.14, 0.025)), rock.dark.faded(0.2));
    });
}

void boulder(Canvas& canvas, Point foot, double width, Tone rock, Dice& dice) {
    const double height = width * dice.between(0.5, 0.75);
    const Rect box{foot.x - width / 2, foot.y - height, width, height};
    canvas.glow(around(foot + Point{width * 0.1, 0}, width * 1.7, width * 0.5), kInk.faded(0.45));
    canvas.fill(Path::svg("M0 9L1 4L4 0L7.5 1L10 6L9.6 9.4L5 10Z").stretched(box),
                Paint::down(box, Tone{rock.middle(), rock.dark}));
    canvas.fill(Path::svg("M0 9L1 4L4 0L7.5 1L6 4.4L3 5.6Z").stretched(portion(box, 0, 0, 0.75, 0.9)), rock.light);
}

void tuft(Canvas& canvas, Point foot, double height, Color color, Dice& dice) {
    Path blades;
    for (int i = -2; i <= 2; ++i) {
        const Point root = foot + Point{i * height * 0.12, 0};
        // Outer blades lean further and are shorter: at `i` = 2 the tip is 0.4 of the height
        // beyond its root before jitter, and the length is cut to 0.64.
        const Point tip =
            root + Point{i * height * 0.2 + dice.around(1), -height * dice.between(0.7, 1) * (1 - 0.18 * std::abs(i))};
        const Point half{height * 0.08, 0};
        blades.moveTo(root - half)
            .bendTo({root.x - half.x, tip.y * 0.6 + root.y * 0.4}, tip)
            .lineTo(root + half)
            .close();
    }
    canvas.fill(blades, color);
}

void bush(Canvas& canvas, Point foot, double width, Tone leaves, Dice& dice) {
    canvas.glow(around(foot, width * 1.5, width * 0.4), kInk.faded(0.45));
    // The four clumps together span roughly 90 units, hence the divisor. The shadow above is drawn
    // outside this scaling, in the caller's units.
    canvas.placed({foot, width / 90, width / 90}, [&] {
        for (const Point at : {Point{0, -30}, Point{-26, -15}, Point{27, -14}, Point{2, -11}})
            clump(canvas, at, 0.3, leaves, dice);
    });
}

void cloud(Canvas& canvas, const Rect& area, Tone tone, Dice& dice) {
    const Rect box = around(area.center(), area.width, std::min(area.height, area.width * 0.4));
    // The box is at least 2.5 times as wide as high, so 100 by 40 gives 5 puffs and 100 by 10 is
    // held to 14. With at least 5, the division by `count - 1` below is never by zero.
    const int count = std::clamp(static_cast<int>(box.width / box.height * 2), 5, 14);
    Path puffs = Path::rectangle(portion(box, 0, 0.74, 1, 0.26), box.height);
    for (int i = 0; i < count; ++i) {
        const double across = 0.16 + 0.68 * i / (count - 1);
        const double height = box.height * std::pow(std::sin(kPi * across), 1.1) * dice.between(0.65, 1);
        // The sine makes puffs tallest in the middle and low at the ends. Each ellipse rests on
        // the bottom of the box, which keeps the cloud's base flat.
        puffs.add(
            Path::ellipse(around({box.x + box.width * across, box.bottom() - height / 2}, height * 1.25, height)));
    }
    canvas.fill(puffs, Paint::down(box, {{0.25, tone.light}, {1, tone.dark}}));
}

}
