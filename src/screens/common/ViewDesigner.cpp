#include "screens/common/ViewDesigner.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Time.h"
#include "support/Geometry.h"
#include "support/Numbers.h"
#include "ui/core/QMGame.h"
#include "ui/core/QMGameStage.h"

namespace veyra::ViewDesigner {

void setFloat(DisplayObject& display, double seconds, double distance, double pause) {
    const auto turn = [=, &display] { setFloat(display, seconds, -distance, pause); };
    QMGame::juggler().tween(&display, seconds).to(prop::y, display.y() - distance).onComplete(&display, [=, &display] {
        QMGame::juggler().removeTweens(&display);
        QMGame::juggler().delayCall(&display, pause, turn);
    });
}

void setChooserLocation(DisplayObject& strip, double iconLeft, double windowWidth) {
    constexpr double kSeconds = 0.5;
    static constexpr std::string_view kRemark = "setChooserLocation";
    const double width = strip.width();
    const double x = width - iconLeft < windowWidth ? windowWidth - width : -iconLeft;
    QMGame::juggler().tween(&strip, kSeconds).to(prop::x, x);
    // The stage gives touches back when the slide is over, also when the strip has gone meanwhile.
    QMGame::gameStage().setTouchable(false, kRemark);
    QMGame::juggler().delayCall(&QMGame::gameStage(), kSeconds,
                                [] { QMGame::gameStage().setTouchable(true, kRemark); });
}

void setFloat(DisplayObject& display, double pause) {
    const double extra = randomUnit();
    setFloat(display, 2 + extra, 15 + 2 * extra, pause);
}

void setFloatApart(DisplayObject& display, double pause) {
    const double longer = randomUnit();
    const double higher = randomUnit();
    setFloat(display, 2 + longer, 15 + 2 * higher, pause);
}

namespace {

/// A closed outline, as the points that its lines join.
using Outline = std::vector<Point>;

constexpr int kSectorSteps = 8;
/// Each quadratic curve is followed in this many straight pieces, far closer than a pixel.
constexpr int kCurvePieces = 16;
/// Rows of samples within a pixel's row, for the coverage of the edges.
constexpr int kSubrows = 4;

Point onCircle(Point centre, double radius, double angle) {
    return centre + Point{std::cos(angle), std::sin(angle)} * radius;
}

/// A sector of a circle as the drawing path makes it: from the arc's start, eight quadratic curves along the arc, each
/// with its control point on the tangents' crossing, then a line back to the centre.
void addSector(std::vector<Outline>& outlines, Point centre, double radius, double sweep, double start) {
    if (sweep <= 0) return;
    sweep = std::min(sweep, 2 * kPi);
    const double step = sweep / kSectorSteps;
    const double controlRadius = radius / std::cos(step / 2);
    Outline outline{onCircle(centre, radius, start)};
    for (int i = 0; i < kSectorSteps; ++i) {
        const double from = start + step * i;
        const Point begin = outline.back();
        const Point control = onCircle(centre, controlRadius, from + step / 2);
        const Point end = onCircle(centre, radius, from + step);
        for (int piece = 1; piece <= kCurvePieces; ++piece) {
            const double t = static_cast<double>(piece) / kCurvePieces;
            outline.push_back(begin * ((1 - t) * (1 - t)) + control * (2 * (1 - t) * t) + end * (t * t));
        }
    }
    outline.push_back(centre);
    outlines.push_back(std::move(outline));
}

/// Fills the outlines by the even-odd rule: a point is inside when a line from it crosses them an odd number of times.
/// A pixel's alpha is the share of it that lies inside.
void fillEvenOdd(Bitmap& bitmap, const std::vector<Outline>& outlines, std::uint32_t color, double alpha) {
    std::vector<double> cover(static_cast<std::size_t>(bitmap.width()));
    std::vector<double> crossings;
    for (int y = 0; y < bitmap.height(); ++y) {
        std::ranges::fill(cover, 0.0);
        for (int row = 0; row < kSubrows; ++row) {
            const double sampleY = y + (row + 0.5) / kSubrows;
            crossings.clear();
            for (const auto& outline : outlines) {
                for (std::size_t i = 0; i < outline.size(); ++i) {
                    const Point a = outline[i];
                    const Point b = outline[(i + 1) % outline.size()];
                    if ((a.y <= sampleY) == (b.y <= sampleY)) continue;
                    crossings.push_back(a.x + (sampleY - a.y) * (b.x - a.x) / (b.y - a.y));
                }
            }
            std::ranges::sort(crossings);
            for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const double left = std::max(0.0, crossings[i]);
                const double right = std::min(static_cast<double>(bitmap.width()), crossings[i + 1]);
                for (int x = static_cast<int>(left); x < bitmap.width() && x < right; ++x) {
                    cover[static_cast<std::size_t>(x)] +=
                        (std::min<double>(right, x + 1) - std::max<double>(left, x)) / kSubrows;
                }
            }
        }
        for (int x = 0; x < bitmap.width(); ++x) {
            const double share = std::min(1.0, cover[static_cast<std::size_t>(x)]) * alpha;
            if (share <= 0) continue;
            auto& pixel = bitmap.at(x, y);
            pixel = Pixel::opaque(color);
            pixel.alpha = static_cast<std::uint8_t>(std::lround(255 * share));
        }
    }
}

}

Bitmap getCycle(std::uint32_t color, Point /*location*/, double radius, double alpha, double percent,
                double /*startAngle*/, double spacing) {
    const double scale = QMGame::globalScale();
    const double inner = spacing * scale;
    const int outer = static_cast<int>(radius * scale);
    const double sweep = radians(std::abs(std::fmod(3.6 * percent, 360)));
    // Whatever start is asked for, the arc begins at the top.
    const double start = radians(270);
    const Point centre{static_cast<double>(outer), static_cast<double>(outer)};

    std::vector<Outline> outlines;
    if (inner != 0) addSector(outlines, centre, std::trunc(inner), sweep, start);
    addSector(outlines, centre, outer, sweep, start);
    Bitmap ring(2 * outer, 2 * outer);
    fillEvenOdd(ring, outlines, color, alpha);
    return ring;
}

}
