/*
 * Draws one building, chosen by its kind, in the light of a time of day and behind a share of
 * haze. drawBuilding scales the design to the box and runs one of Builder's plans through a member
 * pointer. A plan places walls, roofs and openings from back to front with the private helpers,
 * whose outlined shapes mostly end in part. Heights are negative, since the origin is at the foot
 * and y grows downwards.
 */
#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"
#include "sandbox/art/styles/scenery/Masonry.h"
#include "sandbox/art/styles/scenery/Nature.h"

namespace veyra::art {
namespace {

// Used without the daylight's tint, so windows shine just as brightly at night as at noon.
constexpr Color kLamplight = rgb(0xffd070);

/// Draws buildings within a square of 200, with the middle of the foot at the origin.
class Builder {
public:
    // roof_ and stone_ are lit here once; lighting them again in a plan would tint them twice. The
    // ink sinks into the haze a little faster than the colours do.
    explicit Builder(const Easel& easel)
        : canvas_(easel.canvas),
          day_(easel.params.choice("time", kDaylights)),
          haze_(easel.params.number("haze")),
          roof_(lit(easel.params.tone("roof"))),
          stone_(lit(easel.params.tone("color"))),
          ink_(day_.on(kInk, haze_ * 1.15)) {}

    // The tall tower and its wall stand behind, so they come before the front wall and its towers.
    // The paired x values mirror each other once the width is counted: -54 to -32 and 32 to 54.
    void castle() {
        tower({-15, -138, 30, 80}, 44);
        wall({-44, -92, 88, 60}, true);
        for (const double x : {-54, 32}) tower({x, -108, 22, 70}, 32);
        wall({-76, -48, 152, 48}, true);
        for (const double x : {-92, 64}) tower({x, -70, 28, 72}, 36);
        window({-5, -82, 10, 18});
        door({-15, -36, 30, 36});
    }

    void keep() {
        wall({-28, -112, 56, 112}, false);
        tower({-36, -132, 72, 34}, 52);
        window({-6, -84, 12, 22});
        door({-13, -36, 26, 36});
    }

    void house() {
        // The chimney goes first, so that the roof hides its foot.
        wall({38, -140, 20, 50}, false);
        wall({-66, -70, 132, 70}, false);
        roof(Path::svg("M-82 -62Q-66 -90 -56 -122H56Q66 -90 82 -62Z"));
        part(Path::svg("M-30 0V-76L0 -112L30 -76V0Z"), lit(Tone::parse("paper")));
        canvas_.stroke(Path::svg("M-30 -56H30M-28 0V-76M28 0V-76"), lit(kWood).dark, 4);
        roof(Path::svg("M-42 -70L0 -126L42 -70L33 -66L0 -108L-33 -66Z"));
        for (const Rect& pane : {Rect{-56, -48, 16, 24}, Rect{40, -48, 16, 24}, Rect{-7, -88, 14, 22}}) window(pane);
        door({-15, -46, 30, 46});
    }

    void temple() {
        roof(Path::svg("M-48 -104C-48 -150 -14 -158 0 -176C14 -158 48 -150 48 -104Z"));
        // A darkened wall behind the columns, so that they stand out in front of it.
        part(Path::rectangle({-68, -84, 136, 76}), {stone_.dark.darker(0.4), stone_.dark.darker(0.2)});
        door({-14, -62, 28, 50});
        for (const double x : {-70, -40, 26, 56}) part(Path::rectangle({x, -84, 14, 74}), stone_);
        part(Path::svg("M-84 -80V-90L0 -122L84 -90V-80Z"), stone_);
        window({-6, -107, 12, 18});
        part(Path::rectangle({-80, -14, 160, 8}), stone_);
        part(Path::rectangle({-90, -7, 180, 8}), stone_);
    }

    void arena() {
        for (const double x : {-66, 0, 66}) flag({x, -104});
        part(Path::ellipse({-80, -118, 160, 40}), {stone_.dark.darker(0.3), stone_.dark});
        // The upper ring is narrower and 46 high, from -98 to -52, so the lower one, starting at
        // -58 and drawn second, covers its bottom edge.
        for (const auto& [half, top] : {std::pair{80.0, -98.0}, {90.0, -58.0}}) {
            // Both arcs pass through the near side of their ellipses, which gives the front half
            // of a drum.
            const Path ring = Path().arc({0, top}, {half, 14}, 180, 0).arc({0, top + 46}, {half, 14}, 0, 180).close();
            masonry(ring);
            canvas_.stroke(Path().arc({0, top + 2}, {half, 14}, 180, 0), roof_.middle(), 4);
            for (double angle = 30; angle < 160; angle += 20) {
                const Point at = polar({}, 1, angle);
                // An arch narrows as the wall turns away: 16 wide at 90 degrees in the middle, 8
                // at 30 degrees.
                canvas_.fill(archway(around({at.x * half, top + 27 + at.y * 14}, 16 * at.y, 26)), ink_.faded(0.85));
            }
        }
        door({-15, -36, 30, 38});
    }

    void mine() {
        const Path hill = Path::svg("M-96 0L-80 -48L-54 -70L-34 -122L2 -140L36 -108L58 -96L78 -44L96 0Z");
        part(hill, stone_);
        canvas_.fill(Path::svg("M2 -140L36 -108L58 -96L78 -44L96 0H40L44 -60L14 -90Z"), ink_.faded(0.25));
        canvas_.fill(Path::rectangle({-30, -62, 60, 62}), ink_);
        // The glow lies over the dark mouth but under the beams, which therefore stand in front of
        // the light.
        canvas_.glow({-30, -44, 60, 52}, kLamplight.faded(0.7));
        for (const Rect& beam : {Rect{-37, -64, 10, 65}, Rect{27, -64, 10, 65}, Rect{-45, -73, 90, 12}})
            part(Path::rectangle(beam, 2), lit(kWood));
        for (const Point at : {Point{-62, -20}, Point{-50, -10}, Point{62, -16}, Point{-14, -100}})
            jewel(canvas_, at, 9, roof_);
    }

    void tent() {
        // Planted 2 units below the peak, so the cloth drawn next covers the foot of the pole.
        flag({0, -128});
        const Path cloth = Path::svg("M0 -130Q-26 -84 -74 -60L-86 0H86L74 -60Q26 -84 0 -130Z");
        part(cloth, lit(Tone::parse("paper")));
        canvas_.clipped(cloth, [&] {
            for (const double x : {-75, -37, 0, 37, 75}) {
                canvas_.fill(
                    Path::polygon({{0, -130}, {x - 9, -60}, {x * 1.15 - 10, 0}, {x * 1.15 + 10, 0}, {x + 9, -60}}),
                    roof_.middle());
            }
        });
        canvas_.stroke(Path::svg("M-74 -60Q0 -48 74 -60"), lit(kGold).middle(), 5);
        canvas_.fill(Path::svg("M-26 0Q-6 -22 0 -50Q6 -22 26 0Z"), ink_);
    }

private:
    Tone lit(Tone tone) const { return day_.on(tone, haze_); }

    /// Outlined, and lit from the left.
    void part(const Path& shape, Tone tone) {
        // The fill covers the inner half of this line, so 1.5 units of ink remain outside the
        // shape. It also hides lines where the pieces of one path overlap.
        canvas_.stroke(shape, ink_, 3);
        canvas_.fill(shape, Paint::across(shape.bounds(),
                                          {{0, tone.light.mixed(tone.dark, 0.2)}, {0.25, tone.light}, {1, tone.dark}}));
    }

    void masonry(const Path& shape) {
        part(shape, stone_);
        canvas_.clipped(shape, [&] {
            // The joints between the stones fade with distance: a haze of 0.3 leaves them at 0.7,
            // and a haze of 1 removes them.
            canvas_.grouped(1 - haze_, Blend::Over, [&] { blocks(canvas_, shape.bounds(), {15, 8}, dice_); });
        });
    }

    void roof(const Path& shape) {
        part(shape, roof_);
        const Rect box = shape.bounds();
        canvas_.clipped(shape, [&] {
            for (double y = box.y + 6; y < box.bottom(); y += 8) {
                canvas_.stroke(Path::line({{box.x, y}}).bendTo({box.center().x, y + 5}, {box.right(), y}),
                               ink_.faded(0.22), 1);
            }
        });
    }

    void wall(const Rect& box, bool battlements) {
        Path shape = Path::rectangle(box);
        // Battlements 9 wide with gaps of 7. A wall 88 wide gets six, the last reaching 1 unit
        // past its end. They dip 1 unit into the wall, so the path has no seam.
        for (double x = box.x; battlements && x < box.right() - 7; x += 16)
            shape.add(Path::rectangle({x, box.y - 7, 9, 8}));
        masonry(shape);
    }

    void tower(const Rect& box, double spire) {
        wall(box, false);
        // Comes before the roof, which hides the lowest unit of the pole under its tip.
        flag({box.center().x, box.y - spire + 4});
        // The spire ends 3 units below the top of the wall and sticks out 5 on either side, like
        // eaves.
        roof(Path::svg("M5 0Q6.6 6 10 9.4Q5 10.6 0 9.4Q3.4 6 5 0Z")
                 .stretched({box.x - 5, box.y - spire + 3, box.width + 10, spire}));
        window(around({box.center().x, box.y + 18}, 7, 14));
    }

    void flag(Point foot) {
        canvas_.stroke(Path::line({foot, foot - Point{0, 15}}), ink_, 1.6);
        canvas_.fill(Path::svg("M0 -15q5 -2 8 1t9 1q-4 5 -9 3t-8 1Z").moved(foot.x, foot.y),
                     lit(Tone::parse("red")).middle());
    }

    void window(const Rect& box) {
        canvas_.glow(inset(box, -9), kLamplight.faded(0.45));
        canvas_.stroke(archway(box), ink_, 2.4);
        canvas_.fill(archway(box), Paint::down(box, Tone{kLamplight.lighter(0.5), kLamplight}));
    }

    void door(const Rect& box) {
        canvas_.stroke(archway(box), stone_.light, 6);
        part(archway(box), lit(kWood));
        canvas_.stroke(Path::line({within(box, 0.5, 0), within(box, 0.5, 1)}), ink_, 1.2);
    }

    // Members are set in this order: lit needs day_ and haze_, so both must stay above roof_,
    // stone_ and ink_.
    Canvas& canvas_;
    const Daylight& day_;
    double haze_;
    Tone roof_;
    Tone stone_;
    Color ink_;
    // A fixed seed gives a building the same stones each time. The walls share the dice, so an
    // extra wall changes the stones of those drawn after it.
    Dice dice_{1};
};

struct Plan {
    std::string_view name;
    void (Builder::*build)();
};

// The kind "tower" is built by keep, because tower is the helper that puts a single tower into a
// plan.
constexpr Plan kPlans[] = {{"castle", &Builder::castle}, {"tower", &Builder::keep},  {"house", &Builder::house},
                           {"temple", &Builder::temple}, {"arena", &Builder::arena}, {"mine", &Builder::mine},
                           {"tent", &Builder::tent}};

void drawBuilding(const Easel& easel) {
    // A design of 200 in 212 units leaves a small margin. A box of 424 gives a scale of 2 and a
    // foot 28 above the bottom.
    const double scale = shortSide(easel.box) / 212;
    easel.canvas.placed({{easel.box.width / 2, easel.box.height - 14 * scale}, scale, scale}, [&] {
        // The shadow is 28 high around the foot, so its lower half just fills the 14 units left
        // below.
        easel.canvas.glow(around({}, 212, 28), kInk.faded(0.7));
        Builder builder(easel);
        (builder.*easel.params.choice("kind", kPlans).build)();
    });
}

}

std::vector<Style> buildingStyles() {
    return {{"building", "kind=castle roof=blue color=#e4dcd4:#8c8498 time=day haze=0", drawBuilding}};
}

}
