/*
 * Draws a room seen from its open side, and separately a plain wall of blocks. Interior splits the
 * picture at the horizon into wall and floor, and paint then works towards the viewer: wall,
 * arches, floor, pillars, torches and a darkening towards the edges. The chosen Room supplies the
 * colours, the block size and what the arches hold. A single set of dice runs through the whole
 * painting, so an added or removed draw changes the random details that follow it.
 */
#include "sandbox/art/paint/Finish.h"
#include "sandbox/art/styles/Styles.h"
#include "sandbox/art/styles/scenery/Masonry.h"
#include "sandbox/art/styles/scenery/Nature.h"

namespace veyra::art {
namespace {

// The middles of the pillars. The arches in paint stand halfway between them, at 112, 320 and 528,
// so both lists must change together.
constexpr double kPillars[] = {12, 212, 428, 628};

/// What fills the three arches of the back wall.
enum class Niche { Window, Books, Bottles, Furnace, Darkness };

// The light colours the flames, their glow and the shine on the floor.
struct Room {
    std::string_view name;
    Tone wall;
    Tone floor;
    Size block;
    Color light;
    Niche niche;
};

constexpr Room kRooms[] = {
    {"hall", {rgb(0x6a5c8c), rgb(0x2a2244)}, {rgb(0x74668e), rgb(0x241c3a)}, {64, 32}, rgb(0xffb85a), Niche::Window},
    {"temple", {rgb(0xc4b8b0), rgb(0x5a5470)}, {rgb(0xcfc4bc), rgb(0x4c4664)}, {80, 40}, rgb(0x9ae4ff), Niche::Window},
    {"tavern",
     {rgb(0x8c5c38), rgb(0x38200f)},
     {rgb(0x9a6a40), rgb(0x34200f)},
     {190, 26},
     rgb(0xffc060),
     Niche::Bottles},
    {"library", {rgb(0x4c5a8c), rgb(0x1a2040)}, {rgb(0x7c5c48), rgb(0x261a20)}, {64, 32}, rgb(0x8ad0ff), Niche::Books},
    {"forge", {rgb(0x6c504c), rgb(0x241618)}, {rgb(0x6a5450), rgb(0x20161a)}, {52, 28}, rgb(0xff8a30), Niche::Furnace},
    {"dungeon",
     {rgb(0x4a5c60), rgb(0x141c24)},
     {rgb(0x526266), rgb(0x121a20)},
     {72, 40},
     rgb(0x7cf0b8),
     Niche::Darkness},
};

/// A room seen from its open side: a wall with three arches between pillars, over a floor in perspective.
class Interior {
public:
    // The horizon is the wall's share of the height: 400 with 0.5 gives 200 each to wall and
    // floor. floor_ is worked out from wall_, so wall_ must stay declared before it.
    Interior(const Easel& easel, double height)
        : canvas_(easel.canvas),
          room_(easel.params.choice("room", kRooms)),
          cloth_(easel.params.tone("cloth")),
          wall_{0, 0, kDesignWidth, height * easel.params.number("horizon")},
          floor_{0, wall_.height, kDesignWidth, height - wall_.height},
          dice_(easel.params.number("seed")) {}

    void paint() {
        canvas_.fill(Path::rectangle(wall_), Paint::down(wall_, Tone{room_.wall.dark, room_.wall.light}));
        blocks(canvas_, wall_, room_.block, dice_);
        // Two thirds of the wall at most: a wall of 400 gives 264, while one of 500 would give 330
        // and is held at 300. The torches hang by this height too.
        const double height = std::min(wall_.height * 0.66, 300.0);
        for (const double x : {112, 320, 528}) {
            const double own = x == 320 ? height : height * 0.85;
            // The sill lies 13% of the wall's height above the floor; half the arch is taken off
            // because around wants the middle.
            niche(around({x, wall_.bottom() - wall_.height * 0.13 - own / 2}, x == 320 ? 128 : 108, own));
        }
        floor();
        for (const double x : kPillars) pillar(x);
        for (const double x : kPillars) torch({x, wall_.bottom() - height * 0.55});
        // Laid over everything, clear up to about a third of the way out and darkest at the rim.
        const Rect whole = wall_.united(floor_);
        canvas_.fill(Path::rectangle(whole), Paint::radial(portion(whole, -0.3, -0.2, 1.6, 1.35),
                                                           {{0.35, kInk.faded(0)}, {1, kInk.faded(0.8)}}));
    }

private:
    void niche(const Rect& box) {
        const Path arch = archway(box);
        canvas_.stroke(arch, kInk.faded(0.6), 20);
        // Narrower than the dark stroke under it, so 2.5 units of shade remain along the frame.
        // The fill that follows covers the inner half of both.
        canvas_.stroke(arch, Paint::down(box, Tone{room_.wall.light.lighter(0.15), room_.wall.middle()}), 15);
        canvas_.fill(arch, room_.wall.dark.darker(0.5));
        canvas_.clipped(arch, [&] {
            switch (room_.niche) {
                case Niche::Window: window(box); break;
                case Niche::Books:
                case Niche::Bottles: shelves(box); break;
                case Niche::Furnace:
                    canvas_.glow(portion(box, -0.7, 0.1, 2.4, 1.8), rgb(0xff5a14));
                    canvas_.glow(portion(box, -0.1, 0.6, 1.2, 0.8), rgb(0xffe690));
                    grille(box);
                    break;
                case Niche::Darkness:
                    canvas_.glow(portion(box, -0.3, 0.4, 1.6, 1.2), room_.light.faded(0.35));
                    grille(box);
                    break;
            }
            // Drawn after the contents, so that the frame seems to cast its shade on them.
            canvas_.halo(arch, kInk.faded(0.7), 9);
        });
    }

    void window(const Rect& box) {
        canvas_.fill(Path::rectangle(box),
                     Paint::down(box, {{0, rgb(0x2a2a78)}, {0.55, rgb(0xa85c9c)}, {1, rgb(0xffc47c)}}));
        // The foot of the mountain falls at a random place, so the three windows have different
        // views.
        mountain(canvas_, within(box, dice_.next(), 1), {box.width * 1.6, box.height * 0.28}, Tone::parse("plum"),
                 rgb(0xe8b8c8), dice_);
        const Path tracery = archway(portion(box, 0, 0.26, 0.5, 0.8))
                                 .add(archway(portion(box, 0.5, 0.26, 0.5, 0.8)))
                                 .add(Path::circle(within(box, 0.5, 0.19), box.width * 0.16));
        canvas_.stroke(tracery, room_.wall.dark, 4.5);
    }

    void shelves(const Rect& box) {
        constexpr std::string_view kTones[] = {"crimson", "navy", "teal", "bronze", "green", "plum"};
        // Shelves from the bottom up, 46 apart. The tallest item is 36 and a board is 6, so at
        // least 4 units stay free under the next board.
        for (double y = box.bottom() - 6; y > box.y; y -= 46) {
            // The last item may pass the right edge; the clip in niche cuts it off.
            for (double x = box.x + 4; x < box.right();) {
                // Scales a draw below 1 to an index: 0.99 times 6 is 5.94, which becomes 5, the
                // last tone.
                const Tone tone = Tone::parse(kTones[static_cast<size_t>(dice_.next() * std::size(kTones))]);
                const double height = dice_.between(24, 36);
                const bool book = room_.niche == Niche::Books;
                const Rect item{x, y - height, book ? dice_.between(8, 13) : dice_.between(12, 19), height};
                const Path bottle = Path::svg("M3.5 0H6.5V3Q10 4 10 6V10H0V6Q0 4 3.5 3Z").stretched(item);
                inked(canvas_, book ? Path::rectangle(item, 1) : bottle, {tone.middle(), tone.dark.darker(0.3)}, 0.8);
                canvas_.fill(Path::rectangle(portion(item, 0.1, book ? 0.2 : 0.62, 0.8, book ? 0.07 : 0.2)),
                             kCream.dark.faded(0.7));
                x = item.right() + (book ? 1 : 7);
            }
            inked(canvas_, Path::rectangle({box.x, y, box.width, 6}), kWood, 1);
        }
    }

    void grille(const Rect& box) {
        Path bars;
        for (int i = 1; i < 5; ++i) bars.add(Path::line({within(box, i / 5.0, 0), within(box, i / 5.0, 1)}));
        for (const double down : {0.35, 0.75}) bars.add(Path::line({within(box, 0, down), within(box, 1, down)}));
        canvas_.stroke(bars, kInk, 5);
    }

    /// A point of the floor, so many tiles to the side and a share of the way to the viewer.
    Point onFloor(double tiles, double near) const {
        // A tile is 58 wide at the wall and wider towards the viewer, so the lines between columns
        // spread from the middle. On a floor 200 deep the nearest tiles are 98 wide.
        return {kDesignWidth / 2 + tiles * (58 + floor_.height * 0.2 * near), floor_.y + floor_.height * near};
    }

    void floor() {
        canvas_.fill(Path::rectangle(floor_), Paint::down(floor_, room_.floor));
        // A floor of 200 gets 3 + 2 = 5 rows.
        const int rows = 3 + static_cast<int>(floor_.height / 70);
        for (int row = 0; row < rows; ++row) {
            // The power crowds the rows near the wall, as distance would: with five rows the first
            // edges lie at 0, 0.08 and 0.23 of the depth. A row's near edge is the next one's far
            // edge, so no gaps open.
            const double far = std::pow(1.0 * row / rows, 1.6);
            const double near = std::pow((row + 1.0) / rows, 1.6);
            for (int column = -6; column < 6; ++column) {
                const Path tile = Path::polygon(
                    {onFloor(column, far), onFloor(column + 1, far), onFloor(column + 1, near), onFloor(column, near)});
                // Light and dark tiles alternate, and the random opacity keeps neighbours of one
                // colour from matching exactly.
                canvas_.fill(tile,
                             ((row + column) % 2 == 0 ? kWhite.faded(0.4) : kInk).faded(dice_.between(0.06, 0.18)));
                canvas_.stroke(tile, kInk.faded(0.22), 1.5);
            }
        }
        const auto runner = [&](double half) {
            // Reaches past the near edge of the floor, so the clip hides that end and the carpet
            // seems to run on towards the viewer.
            return Path::polygon({onFloor(-half, 0), onFloor(half, 0), onFloor(half, 1.1), onFloor(-half, 1.1)});
        };
        canvas_.clipped(Path::rectangle(floor_), [&] {
            canvas_.fill(runner(1.2), Paint::down(floor_, cloth_));
            // Moved up by 4, its far edge leaves the clip as well and just the long sides show.
            // The gold follows the cloth's opacity, so without cloth there is no border either.
            canvas_.stroke(runner(1.08).moved(0, -4), kGold.middle().faded(0.75 * cloth_.light.alpha), 3);
            canvas_.glow(around(onFloor(0, 0.2), 620, floor_.height * 0.8), room_.light.faded(0.2));
        });
        const Rect skirting{0, floor_.y, kDesignWidth, 36};
        canvas_.fill(Path::rectangle(skirting), Paint::down(skirting, {{0, kInk.faded(0.55)}, {1, kInk.faded(0)}}));
    }

    void pillar(double x) {
        const auto drum = [&](const Rect& box) {
            canvas_.stroke(Path::rectangle(box, 3), kInk.faded(0.6), 3);
            canvas_.fill(Path::rectangle(box, 3), Paint::across(box, {{0, room_.wall.middle()},
                                                                      {0.3, room_.wall.light.lighter(0.12)},
                                                                      {1, room_.wall.dark}}));
        };
        // The pillar stands 16 units in front of the wall's foot, which is why floor has to run
        // first.
        const double foot = wall_.bottom() + 16;
        canvas_.glow(around({x, foot}, 120, 36), kInk.faded(0.7));
        // The shaft ends behind the two wider drums, which are drawn over it and form the base.
        drum({x - 19, -5, 38, foot});
        drum({x - 24, foot - 34, 48, 12});
        drum({x - 28, foot - 22, 56, 24});
        // A banner needs visible cloth and a wall at least 260 high.
        if (!cloth_.visible() || wall_.height < 260) return;
        const Rect banner{x - 25, -4, 50, wall_.height * 0.36};
        inked(canvas_, Shapes::plain("pennant", banner), {cloth_.dark, cloth_.light}, 1.5);
        canvas_.stroke(Shapes::plain("pennant", inset(banner, 5, 8)).moved(0, -4), kGold.middle(), 1.5);
        jewel(canvas_, within(banner, 0.5, 0.58), 10, kGold);
    }

    void torch(Point at) {
        canvas_.grouped(0.5, Blend::Add, [&] { canvas_.glow(around(at, 230, 250), room_.light.faded(0.75)); });
        const Path flame = Path::svg("M0 6C-14 6 -12 -8 -5 -15Q0 -21 1 -30C8 -20 16 4 0 6Z");
        canvas_.fill(flame.moved(at.x, at.y), room_.light);
        // The bright core shrinks towards the foot of the flame, so it stays inside the outer one.
        canvas_.fill(flame.scaled(0.55, 0.55).moved(at.x, at.y + 2), room_.light.lighter(0.85));
        // Comes last, so that the bowl hides the foot of the flame.
        inked(canvas_, Path::svg("M-13 4H13L8 14H3L1 30H-1L-3 14H-8Z").moved(at.x, at.y), Tone::parse("bronze"), 1.3);
    }

    Canvas& canvas_;
    const Room& room_;
    Tone cloth_;
    Rect wall_;
    Rect floor_;
    Dice dice_;
};

void drawInterior(const Easel& easel) {
    // The drawing works in design units: the width is fixed and the height comes from the
    // callback. The Interior lasts for this one painting.
    atDesignWidth(easel.canvas, easel.box, [&](double height) { Interior(easel, height).paint(); });
}

void drawWall(const Easel& easel) {
    const auto& [canvas, box, params, shapes] = easel;
    // A block of "64x32" is split at the x into width and height.
    const auto [width, height] = params.pair("block", "x");
    Dice dice(1);
    canvas.fill(Path::rectangle(box), Paint::down(box, params.tone("color")));
    canvas.clipped(Path::rectangle(box), [&] {
        // Sizes below 4 are raised to 4, so a block of 0x0 still moves the pattern forward.
        blocks(canvas, box, {std::max(width, 4.0), std::max(height, 4.0)}, dice);
    });
}

}

std::vector<Style> interiorStyles() {
    return {
        {"interior", "room=hall cloth=crimson horizon=0.5 seed=1", drawInterior},
        {"wall", "color=stone block=64x32", drawWall},
    };
}

}
