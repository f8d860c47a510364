/*
 * Paints outdoor scenes from a seed and a few named settings, either a whole view or a single sky,
 * cloud, tree or mountain. landscapeStyles pairs each style's name and settings with a draw
 * function, and the draw functions for views and skies work through atDesignWidth, while cloud,
 * tree and mountain are laid out straight in the easel's box. A view is one Landscape object whose
 * paint() runs the layers in order over the same canvas. Those layers share one Dice, so a roll
 * added or removed in an early layer shifts the rolls of the layers after it.
 */
#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"
#include "sandbox/art/styles/scenery/Nature.h"

namespace veyra::art {
namespace {

// The caller passes its own dice, which go on to the next layer afterwards. The number of rolls
// taken here depends on the daylight's star count and on whether it is overcast.
void paintSky(Canvas& canvas, const Rect& box, const Daylight& day, Dice& dice) {
    canvas.fill(Path::rectangle(box), Paint::down(box, {{0, day.zenith}, {0.5, day.sky}, {0.9, day.horizon}}));
    for (int i = 0; i < day.stars; ++i) {
        // Multiplying two rolls crowds the stars towards the top: 0.5 and 0.5 give 0.2, where a
        // single roll would give 0.4. With rolls from 0 to 1, down stays within 0.8, so the fade
        // of 0.9 - down still leaves the lowest stars faintly visible.
        const double down = dice.next() * dice.next() * 0.8;
        const Point at = within(box, dice.next(), down);
        canvas.fill(Path::circle(at, dice.between(0.5, 1.3)), kWhite.faded(dice.between(0.4, 1) * (0.9 - down)));
        if (i % 18 == 0) glint(canvas, at, 5, rgb(0xb8c8ff).faded(0.9 - down));
    }
    const Point sun = within(box, day.sunAcross, day.sunDown);
    // The wide, pale glow goes down first, then the tight one, then the disc, so that the light
    // gathers towards the sun.
    canvas.glow(around(sun, 560, 420), day.sun.mixed(day.horizon, 0.5).faded(0.6));
    canvas.glow(around(sun, 170, 170), day.sun.faded(0.9));
    canvas.fill(Path::circle(sun, 30), day.sun.lighter(0.4));

    // A daylight marks an overcast sky by giving its sun no alpha. That brings more and wider
    // clouds, with more of the sky's colour in them.
    const bool overcast = day.sun.alpha == 0;
    const int clouds = overcast ? 22 : 7;
    for (int i = 0; i < clouds; ++i) {
        // Clouds are laid from low to high. With seven of them, down runs from 0.66 to 0.18 and
        // the width factor 1.35 - down from 0.69 to 1.17, so clouds near the horizon look smaller
        // and farther off.
        const double down = 0.66 - 0.56 * i / clouds;
        const double width = dice.between(130, 220) * (overcast ? 1.9 : 1.35 - down);
        const Color lit = day.on(kWhite).mixed(day.horizon, 0.45).mixed(day.sky, overcast ? 0.7 : 0.1);
        // Steps of 0.38, wrapped at 1, send neighbouring clouds to different parts of the sky, and
        // the roll keeps the pattern from showing.
        cloud(canvas, around(within(box, std::fmod(i * 0.38 + dice.next() * 0.2, 1), down), width, width * 0.22),
              {lit.faded(0.85), day.sky.mixed(lit, 0.35).faded(0.3)}, dice);
    }
}

/// A view over open ground to hills and mountains, painted from the back to the front.
class Landscape {
public:
    // Members are set in the order of their declaration below, and that order matters: biome_ and
    // day_ read params_, and ground_ needs horizon_. A height of 600 with horizon=0.4 gives a
    // horizon_ of 240 and ground 360 high.
    Landscape(const Easel& easel, double height)
        : canvas_(easel.canvas),
          params_(easel.params),
          biome_(params_.choice("biome", kBiomes)),
          day_(params_.choice("time", kDaylights)),
          horizon_(height * params_.number("horizon")),
          ground_{0, horizon_, kDesignWidth, height - horizon_},
          dice_(params_.number("seed")) {}

    // The far layers come first and stand on the horizon, and field() then covers their feet. The
    // distance passed to each layer falls from 0.62 to 0.24 as they come nearer, and day_.on()
    // tints by it.
    void paint() {
        // The sky reaches 2 below the horizon so that no gap opens under the layers that follow.
        if (params_.flag("sky")) paintSky(canvas_, {0, 0, kDesignWidth, horizon_ + 2}, day_, dice_);
        const double relief = std::min(horizon_ * 0.5, 230.0) * biome_.mountains;
        range(relief, 0.62, 5);
        range(relief * 0.68, 0.36, 4);
        hills(std::min(horizon_ * 0.16, 58.0), 0.42);
        hills(std::min(horizon_ * 0.07, 26.0), 0.24);
        // With the horizon at the bottom edge there is no ground to paint. Stopping here also
        // keeps verges() from dividing by a height of zero.
        if (ground_.height < 1) return;
        field();
        if (params_.flag("road")) road();
        if (params_.flag("clearing")) clearing();
        undergrowth();
        if (params_.flag("trees")) {
            trees();
            verges();
        }
        // A shade drawn over everything darkens the foreground, starting a little past halfway
        // down the ground.
        canvas_.fill(Path::rectangle(ground_),
                     Paint::down(ground_, {{0.55, kInk.faded(0)}, {1, day_.zenith.darker(0.6).faded(0.45)}}));
    }

private:
    // Needs at least two peaks, because they are spread over peaks - 1 gaps.
    void range(double height, double distance, int peaks) {
        for (int i = 0; i < peaks; ++i) {
            // Every other peak first, so that they overlap both ways.
            const int place = 2 * i < peaks ? 2 * i : 2 * (i - (peaks + 1) / 2) + 1;
            // For five peaks the places come in the order 0, 2, 4, 1, 3. Each is then shifted by a
            // roll, measured in gaps.
            const double x = kDesignWidth * (place + dice_.around(0.25)) / (peaks - 1);
            const double own = height * dice_.between(0.62, 1);
            // The width has a floor of 280, which takes effect for peaks lower than 112, so that
            // low ranges stay broad instead of shrinking to small cones.
            mountain(canvas_, {x, horizon_ + 2}, {std::max(own * 2.5, 280.0), own}, day_.on(biome_.rock, distance),
                     day_.on(biome_.peaks, distance * 0.6), dice_);
        }
        const Rect mist{0, horizon_ - height * 0.6, kDesignWidth, height * 0.6 + 2};
        const Color color = day_.haze.mixed(day_.horizon, 0.45);
        // Atop lays the mist on what is already painted and leaves empty canvas empty. Each range
        // adds its own mist, so the far range ends up under both.
        canvas_.grouped(1, Blend::Atop, [&] {
            canvas_.fill(Path::rectangle(mist), Paint::down(mist, {{0, color.faded(0)}, {1, color.faded(0.7)}}));
        });
    }

    // Draws one ridge through six crest points, with a few trees along it.
    void hills(double height, double distance) {
        std::vector<Point> crest;
        for (int i = 0; i <= 5; ++i)
            crest.push_back({kDesignWidth * i / 5, horizon_ - height * dice_.between(0.25, 1)});
        Path hill = Path::spline(crest);
        // The samples must be taken before the outline is closed, or trees would also be planted
        // down the sides and along the bottom edge.
        const std::vector<Point> spots = hill.samples();
        hill.lineTo({kDesignWidth, horizon_ + 4}).lineTo({0, horizon_ + 4}).close();
        canvas_.fill(hill,
                     Paint::down(hill.bounds(), day_.on(Tone{biome_.ground.middle(), biome_.ground.dark}, distance)));
        for (const Point spot : spots) {
            if (!dice_.chance(0.3 * biome_.woods)) continue;
            // Each foot is set 3 to 9 below the crest so that trunks do not float. The height
            // factor is 0.36 on the far ridge and 0.54 on the near one.
            tree(spot + Point{dice_.around(8), dice_.between(3, 9)}, dice_.between(50, 78) * (0.78 - distance),
                 distance);
        }
    }

    void field() {
        const Path land =
            Path::spline({{0, horizon_ - 3}, {200, horizon_ + 1}, {430, horizon_ - 4}, {kDesignWidth, horizon_}})
                .lineTo(within(ground_, 1, 1))
                .lineTo(within(ground_, 0, 1))
                .close();
        canvas_.fill(land, Paint::down(ground_, {{0, day_.on(biome_.ground.light, 0.16)},
                                                 {0.45, day_.on(biome_.ground.middle())},
                                                 {1, day_.on(biome_.ground.dark)}}));
        // The clip keeps the patches and the sun's glow from spilling over the uneven horizon
        // line.
        canvas_.clipped(land, [&] {
            for (int i = 0; i < ground_.height / 14; ++i) {
                const double down = dice_.next();
                // Patches grow wider and rounder as they come nearer: the width factor goes from
                // 0.5 to 1.5 and the height from 0.06 to 0.16 of the width, which makes the ground
                // look flat and receding.
                const double width = dice_.between(120, 300) * (0.5 + down);
                const Color color = day_.on(i % 2 == 0 ? biome_.ground.light : biome_.ground.dark);
                canvas_.fill(
                    patch(around(within(ground_, dice_.next(), down), width, width * (0.06 + 0.1 * down)), dice_),
                    color.faded(0.2));
            }
            canvas_.glow(around({kDesignWidth * day_.sunAcross, horizon_}, 800, 380),
                         day_.sun.mixed(day_.horizon, 0.6).faded(0.25));
        });
    }

    // Fills the shape and its speckles at full strength and fades the group as a whole, so the
    // opacity applies once. The speckles are scattered over all the ground and clipped, so a small
    // shape shows few of them.
    void bareEarth(const Path& shape, double opacity) {
        const Tone earth = day_.on(biome_.earth);
        canvas_.grouped(opacity, Blend::Over, [&] {
            canvas_.fill(shape, Paint::down(ground_, earth));
            canvas_.clipped(shape, [&] {
                for (int i = 0; i < ground_.height / 5; ++i) {
                    const double down = dice_.next();
                    const double width = dice_.between(6, 46) * (0.4 + down);
                    canvas_.fill(patch(around(within(ground_, dice_.next(), down), width, width * 0.28), dice_, 6),
                                 (i % 2 == 0 ? earth.light : earth.dark.darker(0.2)).faded(0.35));
                }
            });
        });
    }

    // Traces the near left edge up to the horizon and the right edge back down, as one closed
    // outline.
    void road() {
        std::vector<Point> edge;
        for (int i = -8; i <= 8; ++i) {
            // At i = 7 this is 1, the bottom of the ground. At i = 8 it is about 1.24, which
            // carries the road's blunt end out of the picture.
            const double down = std::pow(std::abs(i) / 7.0, 1.6);
            const double centre = 0.52 + 0.11 * std::sin(std::abs(i) * 1.05) * (0.35 + down);
            // The two edges meet in a point at i = 0. At the bottom the half width is 0.012 +
            // 0.27, so the road takes up about 0.56 of the picture's width there.
            edge.push_back(within(ground_, centre + (i < 0 ? -1 : 1) * (i == 0 ? 0 : 0.012 + 0.27 * down), down));
        }
        const Path road = Path::spline(edge).close();
        // The stroke is centred on the edge and bareEarth covers its inner half, which leaves a
        // dark rim about 7 wide. It fades in from the horizon, where the road is too thin to carry
        // it.
        canvas_.stroke(road, Paint::down(ground_, {{0, kInk.faded(0)}, {0.3, day_.on(biome_.earth.dark).faded(0.4)}}),
                       14);
        bareEarth(road, 0.95);
    }

    /// Streaks of trodden earth, ever more of them towards the middle.
    void clearing() {
        // Each pass is laid at 0.3, so where all three overlap the earth reaches about 1 - 0.7 *
        // 0.7 * 0.7 = 0.66, and the clearing has no hard border.
        for (const double reach : {1.0, 0.8, 0.55}) {
            Path streaks;
            for (int i = 0; i < 26; ++i) {
                const double side = (i / 12.5 - 1) * 0.94;
                // The root makes the streaks follow an oval. Because side stops at 0.94, the first
                // and last streaks still keep about a third of the full width.
                const double width = kDesignWidth * reach * std::sqrt(1 - side * side) * dice_.between(0.75, 1.1);
                const Point centre = within(ground_, 0.5 + dice_.around(0.08), 0.46 + side * reach * 0.37);
                streaks.add(Path::rectangle(around(centre, width, ground_.height * reach * 0.04), kDesignWidth));
            }
            bareEarth(streaks, 0.3);
        }
    }

    /// Bushes or rocks down both edges, growing as they come nearer.
    void verges() {
        const bool leafy = biome_.plant != Plant::Cactus && biome_.plant != Plant::DeadTree;
        // Ground no more than 80 high gets nothing, since the first row lies at 130. The loop runs
        // 50 past the bottom so that tall plants rooted below the picture still show.
        for (double y = 130; y < ground_.height + 50; y += dice_.between(50, 110)) {
            const double width = 50 + 110 * y / ground_.height;
            for (const double side : {-1, 1}) {
                const Point foot{kDesignWidth / 2 + side * dice_.between(300, 335), horizon_ + y + dice_.around(22)};
                // On leafy ground a place gets a bush in 70% of cases, rocks in 21% and nothing in
                // 9%. Elsewhere it gets rocks in 70%.
                if (leafy && dice_.chance(0.7)) {
                    bush(canvas_, foot, width, day_.on(biome_.leaves), dice_);
                } else if (dice_.chance(0.7)) {
                    boulder(canvas_, foot, width * 0.65, day_.on(biome_.rock), dice_);
                    boulder(canvas_, foot + Point{-side * width * 0.35, 6}, width * 0.3, day_.on(biome_.rock), dice_);
                }
            }
        }
    }

    void undergrowth() {
        const int count = static_cast<int>(ground_.height / 2.5);
        for (int i = 0; i < count; ++i) {
            // Growing with i keeps the painting order from back to front, and the power of 1.2
            // packs plants closer near the horizon.
            const double down = std::pow((i + 0.5) / count, 1.2);
            const double across = dice_.next();
            // Trodden means the middle band, from 0.14 to 0.86 across. A road clears it
            // completely, while a clearing alone lets about one plant in eight through, with its
            // boulders kept small.
            const bool trodden = std::abs(across - 0.5) < 0.36 && (params_.flag("road") || params_.flag("clearing"));
            if (trodden && (params_.flag("road") || dice_.chance(0.88))) continue;
            const Point at = within(ground_, across, down);
            const double size = 7 + 20 * down;
            if (dice_.chance(0.14)) {
                boulder(canvas_, at, size * dice_.between(0.7, trodden ? 0.9 : 2), day_.on(biome_.rock), dice_);
                continue;
            }
            tuft(canvas_, at, size,
                 day_.on(dice_.chance(0.6) ? biome_.ground.dark.darker(0.1) : biome_.ground.light).faded(0.8), dice_);
            if (!dice_.chance(0.25)) continue;
            for (int flower = 0; flower < 3; ++flower) {
                const Point head = at + Point{dice_.around(size * 0.7), -size * dice_.between(0.3, 0.9)};
                // Half of the flower's own colour is kept whatever the daylight, so that flowers
                // stand out at dusk too.
                canvas_.fill(Path::circle(head, size * 0.12), biome_.flowers.mixed(day_.on(biome_.flowers), 0.5));
            }
        }
    }

    /// They frame the view from both sides, and leave the ground clear for whatever stands on it.
    void trees() {
        // Woods of 1 give three rows, with near at 1/3, 2/3 and 1. These stand 240, 275 and 310
        // from the middle before the roll, so nearer trees move outwards as they grow.
        const int rows = 2 + static_cast<int>(biome_.woods * 1.2);
        for (int row = 0; row < rows; ++row) {
            const double near = (row + 1.0) / rows;
            for (const double side : {-1, 1}) {
                const double x = kDesignWidth / 2 + side * (205 + 105 * near + dice_.around(22));
                const double y = horizon_ + std::min(ground_.height * 0.5, 80.0) * near + dice_.around(6);
                tree({x, y}, std::min(horizon_ * 0.62, 200.0) * (0.4 + 0.6 * near) * dice_.between(0.85, 1.1),
                     0.16 * (1 - near));
            }
        }
    }

    void tree(Point foot, double height, double distance) {
        plant(canvas_, biome_.plant, foot, height, day_.on(biome_.leaves, distance), day_.on(kWood, distance), dice_);
    }

    Canvas& canvas_;
    const Params& params_;
    const Biome& biome_;
    const Daylight& day_;
    double horizon_;
    Rect ground_;
    Dice dice_;
};

// Landscape and battlefield share this function and differ in their settings alone.
void drawLandscape(const Easel& easel) {
    // On a sheet of its own, so that the mist lies on the mountains alone even where there is no sky.
    easel.canvas.grouped(1, Blend::Over, [&] {
        atDesignWidth(easel.canvas, easel.box, [&](double height) { Landscape(easel, height).paint(); });
    });
}

void drawSky(const Easel& easel) {
    Dice dice(easel.params.number("seed"));
    atDesignWidth(easel.canvas, easel.box, [&](double height) {
        paintSky(easel.canvas, {0, 0, kDesignWidth, height}, easel.params.choice("time", kDaylights), dice);
    });
}

void drawCloud(const Easel& easel) {
    Dice dice(easel.params.number("seed"));
    cloud(easel.canvas, easel.box, easel.params.tone("color"), dice);
}

// In a square box of 100 the foot stands at 90 and the tree is 86 high, so it leaves a margin of
// about 4 at the top.
void drawTree(const Easel& easel) {
    const Biome& biome = easel.params.choice("biome", kBiomes);
    const Daylight& day = easel.params.choice("time", kDaylights);
    Dice dice(easel.params.number("seed"));
    plant(easel.canvas, biome.plant, within(easel.box, 0.5, 0.9), shortSide(easel.box) * 0.86, day.on(biome.leaves),
          day.on(kWood), dice);
}

void drawMountain(const Easel& easel) {
    const Biome& biome = easel.params.choice("biome", kBiomes);
    const Daylight& day = easel.params.choice("time", kDaylights);
    Dice dice(easel.params.number("seed"));
    mountain(easel.canvas, within(easel.box, 0.5, 1), {easel.box.width * 0.96, easel.box.height}, day.on(biome.rock),
             day.on(biome.peaks), dice);
}

}

// Each row holds a name, its settings and the function that draws it. Settings are looked up by
// key, so a key newly read by a draw function belongs in each row that uses that function.
std::vector<Style> landscapeStyles() {
    return {
        {"landscape", "biome=meadow time=dusk horizon=0.4 seed=1 road=0 clearing=0 trees=1 sky=1", drawLandscape},
        {"battlefield", "biome=meadow time=day horizon=0.3 seed=1 road=0 clearing=1 trees=1 sky=1", drawLandscape},
        {"sky", "time=dusk seed=1", drawSky},
        {"cloud", "color=white seed=1", drawCloud},
        {"tree", "biome=meadow time=day seed=1", drawTree},
        {"mountain", "biome=meadow time=day seed=1", drawMountain},
    };
}

}
