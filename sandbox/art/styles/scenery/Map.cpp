/*
 * Paints a land seen from above, with its coast, river, lakes, road, bridges, mountains and woods,
 * from point lists and a seed. The constructor turns the settings into paths, and paint() then
 * lays the layers in a fixed order. That order carries data as well as paint: land() stores the
 * outline that river() clips to, and river() and lakes() add to keptClear_, which lakes() and
 * features() consult through isFree(). One Dice serves every step, so an extra roll early on
 * changes what comes after it.
 */
#include "sandbox/art/styles/Styles.h"
#include "sandbox/art/styles/scenery/Nature.h"

namespace veyra::art {
namespace {

// Sets the depth of the cliff, the offset of the surf at its foot and how far the river falls over
// the edge, so the three stay in step.
constexpr double kCliffHeight = 16;
// The tone for rivers and lakes when the map has no visible sea. mapStyles writes out the same
// tone for the sea itself.
constexpr const char* kSeaColor = "#58c8dc:#1c5c9c";

/// A land seen from above, with a road through given stops. It is composed 640 wide, whatever the picture's size.
class PaintedMap {
public:
    PaintedMap(const Easel& easel, double height)
        : canvas_(easel.canvas),
          biome_(easel.params.choice("biome", kBiomes)),
          water_(easel.params.tone("sea")),
          box_{0, 0, kDesignWidth, height},
          shore_(easel.params.number("shore")),
          dice_(easel.params.number("seed")) {
        // These lines need box_ and dice_ to be ready: pointsOf measures by the box and winding
        // rolls dice. The river's samples are left out of keptClear_ until river() runs, so that
        // coast() keeps its distance from the road alone.
        stops_ = pointsOf(easel, "road");
        road_ = winding(stops_);
        keptClear_ = road_.samples();
        river_ = winding(pointsOf(easel, "river"));
        clearings_ = pointsOf(easel, "clear");
    }

    // Bridges follow the road because their planks lie on it, and features come last because they
    // must know about everything that is to be kept clear.
    void paint() {
        sea();
        land();
        river();
        lakes();
        road();
        bridges();
        features();
    }

private:
    std::vector<Point> pointsOf(const Easel& easel, std::string_view key) const {
        const std::vector<double> numbers = easel.params.numbers(key, ",", box_.width, box_.height);
        std::vector<Point> points;
        // Numbers are taken in pairs. A last one without a partner is dropped, so five numbers
        // give two points, and starting at 1 makes an empty list give none.
        for (size_t i = 1; i < numbers.size(); i += 2) points.push_back({numbers[i - 1], numbers[i]});
        return points;
    }

    Tone inlandWater() const { return water_.visible() ? water_ : Tone::parse(kSeaColor); }

    // Puts a bend between each two stops by moving the midpoint sideways by a share of the step.
    // For a step of 100 to the right and a roll of 0.1, the midpoint moves by 10 at right angles.
    // The stops themselves stay where they are.
    Path winding(const std::vector<Point>& stops) {
        std::vector<Point> points;
        for (const Point stop : stops) {
            if (!points.empty()) {
                const Point step = stop - points.back();
                points.push_back(between(points.back(), stop, 0.5) + Point{-step.y, step.x} * dice_.around(0.16));
            }
            points.push_back(stop);
        }
        return Path::spline(points);
    }

    void sea() {
        // Without a sea the background is left unpainted.
        if (!water_.visible()) return;
        canvas_.fill(Path::rectangle(box_), water_.dark.mixed(water_.light, 0.25));
        for (int i = 0; i < box_.height / 4; ++i) {
            const Point at = within(box_, dice_.next(), dice_.next());
            canvas_.stroke(Path::svg("M-10 0q5 4 10 -1q5 5 10 1").moved(at.x, at.y), water_.light.faded(0.5), 1.6);
        }
    }

    /// The coast wanders in and out, but keeps away from the road.
    Path coast() {
        // With no shore the land reaches 60 past the picture on each side, so neither coast nor
        // cliff comes into view.
        if (shore_ <= 0) return Path::rectangle(inset(box_, -60));
        const Rect frame = inset(box_, shore_);
        const std::vector<Point> corners = Path::rectangle(frame, 130).samples();
        std::vector<Point> points;
        double walked = 0;
        for (size_t i = 0; i < corners.size(); ++i) {
            const Point from = corners[i];
            const Point step = corners[(i + 1) % corners.size()] - from;
            const double length = std::hypot(step.x, step.y);
            // What is left of a stride carries over to the next edge, so points stay 44 apart
            // along the frame, however short its edges. After an edge of 30, walked is 14 and the
            // next point lies 14 along the following edge. An edge of length zero is skipped
            // before anything is divided by it.
            for (; walked < length; walked += 44) {
                const Point at = from + step * (walked / length);
                const double bay = std::sin(at.y * 0.013 + at.x * 0.011) * 0.5 + dice_.around(0.3);
                // The sine gives long bays and the roll small notches. The second limit holds the
                // coast off the road: where the road is only 50 away, depth is at most -25 and the
                // coast bulges outwards instead.
                const double depth = std::min(bay * shore_, distanceFromRoad(at) - 75);
                points.push_back(at + Point{-step.y, step.x} * (depth / length));
            }
            walked -= length;
        }
        return Path::blob(points);
    }

    void land() {
        const Path& outline = land_ = coast();
        // Left empty for a land without a shore, which isInland and nearest then treat as having
        // no coast to avoid.
        if (shore_ > 0) shoreline_ = outline.samples();
        const Path foot = outline.moved(0, kCliffHeight);
        canvas_.halo(foot, (water_.visible() ? water_.light : kWhite.faded(0.4)).faded(0.9), 44);
        canvas_.stroke(foot, kWhite.faded(0.25), 24);
        canvas_.stroke(foot, kWhite.faded(0.7), 9);
        // Stacks copies of the outline at 16, 12, 8 and 4 below the land, from the darkest at the
        // foot to the lightest at the top. The lowest must come first, since each copy covers most
        // of the one before.
        for (double drop = kCliffHeight; drop > 0; drop -= 4) {
            canvas_.fill(outline.moved(0, drop), biome_.earth.dark.darker(0.15 + drop / kCliffHeight * 0.35));
        }
        canvas_.fill(outline, biome_.ground.light.mixed(biome_.ground.dark, 0.35));
        canvas_.clipped(outline, [&] {
            for (int i = 0; i < box_.height / 9; ++i) {
                const double width = dice_.between(70, 260);
                const Rect area = around(within(box_, dice_.next(), dice_.next()), width, width * 0.55);
                canvas_.fill(patch(area, dice_, 11, 0.35),
                             (i % 2 == 0 ? biome_.ground.light : biome_.ground.dark).faded(0.2));
            }
            // The clip cuts off the outer half of these strokes, so the beach is 15 and 7 wide
            // instead of 30 and 14.
            canvas_.stroke(outline, biome_.earth.light.faded(0.4), 30);
            canvas_.stroke(outline, biome_.earth.light, 14);
        });
    }

    /// It may begin and end out at sea: only its course over the land is drawn.
    void river() {
        if (river_.steps().empty()) return;
        const Tone water = inlandWater();
        // The banks are clipped to the land's surface, while the water below is also drawn over
        // the cliff, so that it seems to fall into the sea.
        canvas_.clipped(land_, [&] {
            canvas_.halo(river_, water.light.faded(0.55), 70);
            canvas_.stroke(river_, biome_.earth.light, 40);
            canvas_.stroke(river_.moved(0, -2), biome_.earth.dark.darker(0.3), 31);
        });
        canvas_.clipped(Path(land_).add(land_.moved(0, kCliffHeight)), [&] {
            canvas_.stroke(river_, water.middle(), 28);
            canvas_.stroke(river_.moved(0, 2), water.light, 16);
            for (const Point at : river_.samples()) {
                // Must stand before the roll below, or the samples without a glint would not be
                // kept clear.
                keptClear_.push_back(at);
                if (!dice_.chance(0.45)) continue;
                const Path glint = Path::svg("M-5 0q5 -3 10 0").moved(at.x + dice_.around(6), at.y + dice_.around(7));
                canvas_.stroke(glint, kWhite.faded(0.65), 1.5);
            }
        });
    }

    /// Planks, wherever the road runs over the river.
    void bridges() {
        const std::vector<Point> river = river_.samples();
        const std::vector<Point> road = road_.samples();
        for (size_t i = 1; i < road.size(); ++i) {
            const Point step = road[i] - road[i - 1];
            const double length = std::hypot(step.x, step.y);
            // Half a plank, 15 long and square to the road. The whole plank of 30 juts out past
            // the road's widest stroke of 25.
            const Point across = Point{-step.y, step.x} * (15 / length);
            // Dividing by the rounded-up count spaces planks evenly, at most 7 apart: a step of 20
            // gets three, about 6.7 apart.
            for (double walked = 0; walked < length; walked += length / std::ceil(length / 7)) {
                const Point at = road[i - 1] + step * (walked / length);
                // The water reaches 14 from the river's middle line, so planks begin well before
                // the bank. With no river, nearest returns a huge distance and no plank is laid.
                if (nearest(river, at) > 28) continue;
                const Path plank = Path::line({at - across, at + across});
                canvas_.stroke(plank, kInk, 8.5);
                canvas_.stroke(plank, kWood.light.mixed(kWood.dark, dice_.between(0, 0.4)), 5.5);
            }
        }
    }

    void lakes() {
        const Tone water = inlandWater();
        // One lake for each full 600 of height: 500 gives none and 1250 gives two. The limit of 60
        // attempts ends the search on a crowded map, even if lakes are still left to place.
        int left = static_cast<int>(box_.height / 600);
        for (int attempt = 0; attempt < 60 && left > 0; ++attempt) {
            const Point at = within(inset(box_, 80), dice_.next(), dice_.next());
            if (!isFree(at, 105)) continue;
            const Rect area = around(at, 140, 84);
            const Path lake = patch(area, dice_, 10, 0.35);
            canvas_.stroke(lake, biome_.earth.light, 12);
            canvas_.fill(lake, Paint::radial(area, {{0, water.middle()}, {1, water.light}}));
            canvas_.clipped(lake, [&] { canvas_.stroke(lake.moved(0, 3), water.dark.faded(0.5), 6); });
            // Three points along the lake's length stand for its wide shape, so that later lakes
            // and features keep off its ends too.
            for (const double x : {-35, 0, 35}) keptClear_.push_back(at + Point{x, 8});
            --left;
        }
    }

    void road() {
        // Each pass draws the road and the glades at its stops in one colour, from the widest to
        // the narrowest. Finishing the road before the glades would leave borders across their
        // joins.
        for (const auto& [color, width] : {std::pair{biome_.earth.dark.darker(0.25).faded(0.55), 25.0},
                                           {biome_.earth.middle(), 20.0},
                                           {biome_.earth.light, 12.0}}) {
            Path glades;
            for (const Point stop : stops_) glades.add(Path::ellipse(around(stop, 62 + width, 30 + width)));
            canvas_.stroke(road_, color, width);
            canvas_.fill(glades, color);
        }
        for (const Point at : road_.samples())
            canvas_.fill(Path::ellipse(around(at, 5, 3.6)), biome_.earth.dark.faded(0.6));
    }

    /// Slow waves decide where ranges and woods lie. Rows run down the map, so that what is nearer covers the rest.
    void features() {
        const double phase = dice_.between(0, 100);
        // Rows run past the bottom edge so that trees and peaks rooted just below the picture
        // still show their tops.
        for (double y = 20; y < box_.height + 40; y += 15) {
            for (double x = 0; x < box_.width; x += 30) {
                const Point at{x + dice_.around(14), y + dice_.around(6)};
                const double relief =
                    std::sin(at.x * 0.012 + phase) + std::sin(at.y * 0.0095 + at.x * 0.005 + 2 * phase);
                // The two sines add up to between -2 and 2. With mountains at 1, ranges rise where
                // the sum exceeds 0.8, and woods gather below -0.45. Elsewhere a tree is a rare
                // roll of 0.025.
                if (relief > 1.25 - 0.45 * biome_.mountains) {
                    const double size = dice_.between(80, 135);
                    // The test point lies above the foot, where the body of the mountain will be.
                    // Features are not added to keptClear_, so they may overlap one another, as
                    // ranges and woods should.
                    if (dice_.chance(0.16) && isFree(at - Point{0, size * 0.25}, size * 0.55)) peak(at, size);
                } else if (dice_.chance(relief < -0.45 ? 0.45 * biome_.woods : 0.025)) {
                    if (isFree(at - Point{0, 14}, 46))
                        plant(canvas_, biome_.plant, at, dice_.between(38, 56), biome_.leaves, kWood, dice_);
                } else if (dice_.chance(0.14) && isFree(at, 30)) {
                    if (dice_.chance(0.15))
                        boulder(canvas_, at, dice_.between(10, 22), biome_.rock, dice_);
                    else
                        tuft(canvas_, at, 9, biome_.ground.dark.faded(0.8), dice_);
                }
            }
        }
    }

    void peak(Point foot, double size) {
        const Rect box{foot.x - size * 0.6, foot.y - size * 0.75, size * 1.2, size * 0.75 + 1};
        canvas_.glow(around(foot - Point{-8, 8}, size * 1.4, size * 0.5), kInk.faded(0.35));
        // The foot fades into the ground, or it would show as a straight edge.
        canvas_.clipped(Path::rectangle(box), [&] {
            // The group gives the mountain a sheet of its own, so that Erase removes the
            // mountain's foot and not the land beneath. For a size of 100 the fade begins about 17
            // above the foot and is complete just above it.
            canvas_.grouped(1, Blend::Over, [&] {
                mountain(canvas_, foot, {size, size * 0.72}, biome_.rock, biome_.peaks, dice_);
                canvas_.grouped(1, Blend::Erase, [&] {
                    canvas_.fill(Path::rectangle(box), Paint::down(box, {{0.76, kBlack.faded(0)}, {0.98, kBlack}}));
                });
            });
        });
    }

    // Compares squared distances and takes the root once at the end. An empty list gives about
    // 31623, which callers rely on as "nothing near".
    static double nearest(const std::vector<Point>& points, Point to) {
        double least = 1e9;
        for (const Point point : points)
            least = std::min(least, (point.x - to.x) * (point.x - to.x) + (point.y - to.y) * (point.y - to.y));
        return std::sqrt(least);
    }

    // Measures to all of keptClear_: the road alone while the coast is drawn, then the river and
    // the lakes as well once they are painted.
    double distanceFromRoad(Point at) const { return nearest(keptClear_, at); }

    // Wants different margins from each kind of obstacle. A lake's room of 105 means more than 105
    // from the road and river, 133 from stops, 117 from clearings and 73.5 from the shore.
    bool isFree(Point at, double room) const {
        return distanceFromRoad(at) > room && nearest(stops_, at) > room + 28 && nearest(clearings_, at) > room + 12 &&
               nearest(shoreline_, at) > room * 0.7 && isInland(at);
    }

    // Counts the shore's edges that cross the height of the point on its right: an odd number
    // means inside. Without a shoreline the loop does not run and every point counts as inland.
    bool isInland(Point at) const {
        bool inside = shoreline_.empty();
        for (size_t i = 0; i < shoreline_.size(); ++i) {
            const Point from = shoreline_[i];
            const Point to = shoreline_[(i + 1) % shoreline_.size()];
            if ((from.y > at.y) != (to.y > at.y) && at.x < from.x) inside = !inside;
        }
        return inside;
    }

    Canvas& canvas_;
    const Biome& biome_;
    Tone water_;
    Rect box_;
    double shore_;
    Dice dice_;
    std::vector<Point> stops_;
    std::vector<Point> clearings_;
    Path road_;
    Path river_;
    Path land_;
    std::vector<Point> keptClear_;
    std::vector<Point> shoreline_;
};

// The map is painted in design units, and the height handed in is the one its box_ is built from.
void drawMap(const Easel& easel) {
    atDesignWidth(easel.canvas, easel.box, [&](double height) { PaintedMap(easel, height).paint(); });
}

}

// The settings name every key the constructor reads. Points for road, river and clear are lists of
// numbers separated by commas.
std::vector<Style> mapStyles() {
    return {{"map", "biome=meadow road= sea=#58c8dc:#1c5c9c shore=50 seed=1 river= clear=", drawMap}};
}

}
