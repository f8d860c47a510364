/*
 * Reads outlines from text, and derives two shapes from existing paths: a symmetrical whole and a
 * tapered stroke. withOtherHalf works on the steps themselves and so keeps curves as curves.
 * tapered needs a width at many places along the spine, so piecesOf first samples it into points
 * with the help of along.
 */
#include "sandbox/art/figures/Outline.h"

#include <sstream>

#include "sandbox/art/ArtError.h"

namespace veyra::art {
namespace {

constexpr int kPointsPerStep = 18;

Point along(Point start, const Path::Step& step, double share) {
    const auto& [first, second, end] = step.points;
    if (step.verb != Path::Verb::Curve) return between(start, end, share);
    const Point middle = between(first, second, share);
    // Repeated interpolation between the control points gives the point on a cubic Bézier curve;
    // share 0 is its start and share 1 its end.
    return between(between(between(start, first, share), middle, share),
                   between(middle, between(second, end, share), share), share);
}

std::vector<std::vector<Point>> piecesOf(const Path& path) {
    std::vector<std::vector<Point>> pieces;
    for (const Path::Step& step : path.steps()) {
        if (step.verb == Path::Verb::Move) {
            pieces.push_back({step.points[2]});
        } else if (step.verb != Path::Verb::Close && !pieces.empty()) {
            const Point start = pieces.back().back();
            // Straight lines are divided as well, or a stroke along one would have no points
            // between its ends at which to swell.
            for (int i = 1; i <= kPointsPerStep; ++i) {
                pieces.back().push_back(along(start, step, 1.0 * i / kPointsPerStep));
            }
        }
    }
    return pieces;
}

}

Path parseOutline(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string kind;
    words >> kind;
    if (kind.starts_with('M')) return Path::svg(text);

    std::vector<double> n;
    for (double number = 0; words >> number;) n.push_back(number);
    if (kind == "oval" && (n.size() == 3 || n.size() == 4)) {
        // With three numbers the last one is the radius again: "oval 0 0 5" is 10 x 10, and "oval
        // 0 0 5 8" is 10 x 16.
        return Path::ellipse(around({n[0], n[1]}, 2 * n[2], 2 * n.back()));
    }
    if (kind == "star" && n.size() == 5) return Path::star({n[0], n[1]}, n[2], n[3], static_cast<int>(n[4]));
    if (kind == "blob" && n.size() >= 6 && n.size() % 2 == 0) {
        std::vector<Point> points;
        for (size_t i = 0; i < n.size(); i += 2) points.push_back({n[i], n[i + 1]});
        return Path::blob(points);
    }
    throw ArtError("bad outline '" + std::string(text) + "'");
}

Path withOtherHalf(const Path& half) {
    const Path mirrored = half.scaled(-1, 1);
    const std::vector<Path::Step>& steps = mirrored.steps();
    Path whole = half;
    whole.lineTo(steps.back().points[2]);
    // Walks the mirrored half backwards. A step runs from its predecessor's end to its own, so the
    // reverse ends at the predecessor and swaps the control points. Step 0 just sets the start and
    // has no way back.
    for (size_t i = steps.size() - 1; i > 0; --i) {
        const Point end = steps[i - 1].points[2];
        if (steps[i].verb == Path::Verb::Curve) {
            whole.curveTo(steps[i].points[1], steps[i].points[0], end);
        } else {
            whole.lineTo(end);
        }
    }
    return whole.close();
}

Path tapered(const Path& spine, double width, double root) {
    Path shape;
    for (const std::vector<Point>& points : piecesOf(spine)) {
        const size_t last = points.size() - 1;
        // One side runs forwards from the front and the other backwards from the rear, which makes
        // a single closed outline. Of three points, the first fills 0 and 5, the last 2 and 3.
        std::vector<Point> edge(2 * points.size());
        for (size_t i = 0; i <= last && last > 0; ++i) {
            const Point heading = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
            // The angle runs from asin(root) to 180 degrees, whose sine is 0, hence the point.
            // Root 0 swells to full width half-way; root 1 starts at full width. Beyond 1, asin
            // has no result.
            const double swell = std::sin(std::lerp(std::asin(root), radians(180), 1.0 * i / last));
            // The lower limit avoids a division by zero where the neighbouring points coincide.
            const double reach = width / 2 * swell / std::max(std::hypot(heading.x, heading.y), 1e-6);
            const Point side{-heading.y * reach, heading.x * reach};
            edge[i] = points[i] + side;
            edge[edge.size() - 1 - i] = points[i] - side;
        }
        shape.add(Path::polygon(edge));
    }
    return shape;
}

}
