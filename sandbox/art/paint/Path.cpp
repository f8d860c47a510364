/*
 * Builds outlines as a list of steps and derives new paths from them. Arcs, splines and bends are
 * all turned into cubic curves, so moves, lines, curves and closings are enough for whoever draws
 * or measures a path. The building methods change the path and return it for chaining, while
 * moving, scaling and fitting return a changed copy. Fitting relies on the bounds, which are
 * measured on points sampled along the curves.
 */
#include "sandbox/art/paint/Path.h"

namespace veyra::art {
namespace {

// More samples bring the bounds closer to the true curve, at the cost of more points.
constexpr int kSamplesPerCurve = 8;

/// The Catmull-Rom piece from `b` to `c`.
void curveThrough(Path& path, Point a, Point b, Point c, Point d) {
    // The curve leaves b in the direction from a to c, so neighbouring pieces meet without a
    // corner. With a at (0, 0), b at (6, 6) and c at (12, 0), the first control point is (8, 6).
    path.curveTo({b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6}, {c.x - (d.x - b.x) / 6, c.y - (d.y - b.y) / 6}, c);
}

}

Path Path::rectangle(const Rect& box, double radius) {
    // A radius above half the shorter side would make the corners overlap: a box of 40 by 20 with
    // radius 15 gets 10, and its short ends become half circles.
    const double r = std::min(radius, shortSide(box) / 2);
    const Rect centres{box.x + r, box.y + r, box.width - 2 * r, box.height - 2 * r};
    return Path()
        .arc(within(centres, 0, 0), {r, r}, 180, 270)
        .arc(within(centres, 1, 0), {r, r}, 270, 360)
        .arc(within(centres, 1, 1), {r, r}, 0, 90)
        .arc(within(centres, 0, 1), {r, r}, 90, 180)
        .close();
}

Path Path::ellipse(const Rect& box) {
    return Path().arc(box.center(), {box.width / 2, box.height / 2}, 0, 360).close();
}

Path Path::circle(Point centre, double radius) {
    return ellipse(around(centre, 2 * radius, 2 * radius));
}

Path Path::line(const std::vector<Point>& points) {
    Path path;
    // The first point starts the path, because a line on an empty path is stored as a move.
    for (const Point& point : points) path.lineTo(point);
    return path;
}

Path Path::polygon(const std::vector<Point>& points) {
    return line(points).close();
}

Path Path::spline(const std::vector<Point>& points) {
    Path path;
    if (points.empty()) return path;
    path.moveTo(points.front());
    const size_t last = points.size() - 1;
    for (size_t i = 0; i < last; ++i) {
        // The end points stand in for their missing neighbours. A single point gives no curve,
        // only the move.
        curveThrough(path, points[i == 0 ? 0 : i - 1], points[i], points[i + 1], points[std::min(i + 2, last)]);
    }
    return path;
}

Path Path::blob(const std::vector<Point>& points) {
    Path path;
    if (points.empty()) return path;
    path.moveTo(points.front());
    const size_t count = points.size();
    for (size_t i = 0; i < count; ++i) {
        // The indices wrap around, so the last piece leads smoothly back to the first point.
        // Adding the count before subtracting 1 keeps the unsigned index from running below zero.
        curveThrough(path, points[(i + count - 1) % count], points[i], points[(i + 1) % count],
                     points[(i + 2) % count]);
    }
    return path.close();
}

Path Path::star(Point centre, double outerRadius, double innerRadius, int tips) {
    Path path;
    for (int i = 0; i < 2 * tips; ++i) {
        // Outer and inner corners alternate, beginning with a tip straight up. Five tips make ten
        // corners, 36 degrees apart.
        path.lineTo(polar(centre, i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / tips - 90));
    }
    return path.close();
}

Path& Path::moveTo(Point point) {
    // All three points are filled in, so mapping and sampling can treat every kind of step alike.
    steps_.push_back({Verb::Move, {point, point, point}});
    return *this;
}

Path& Path::lineTo(Point point) {
    steps_.push_back({steps_.empty() ? Verb::Move : Verb::Line, {point, point, point}});
    return *this;
}

Path& Path::curveTo(Point first, Point second, Point end) {
    steps_.push_back({Verb::Curve, {first, second, end}});
    return *this;
}

Path& Path::bendTo(Point control, Point end) {
    // A bend has one control point and a cubic curve two. Placing them two thirds of the way from
    // each end to the control gives exactly the same curve.
    return curveTo(between(pen(), control, 2.0 / 3), between(end, control, 2.0 / 3), end);
}

Path& Path::arc(Point centre, Size radii, double fromDegrees, double toDegrees) {
    // One cubic follows an arc closely only up to about a quarter turn, so 270 degrees become
    // three pieces. An arc of no length still gets one, which avoids a division by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double sweep = radians(toDegrees - fromDegrees) / pieces;
    // The handle's length for a radius of 1, about 0.552 for a quarter turn. It turns negative
    // with the sweep, so arcs can also run backwards.
    const double handle = 4.0 / 3 * std::tan(sweep / 4);
    const auto at = [&](double angle, double alongTangent) {
        return Point{centre.x + radii.width * (std::cos(angle) - alongTangent * std::sin(angle)),
                     centre.y + radii.height * (std::sin(angle) + alongTangent * std::cos(angle))};
    };
    // An arc added to a path is joined to it by a straight line; on an empty path it begins there.
    lineTo(at(radians(fromDegrees), 0));
    for (int i = 0; i < pieces; ++i) {
        const double angle = radians(fromDegrees) + i * sweep;
        curveTo(at(angle, handle), at(angle + sweep, -handle), at(angle + sweep, 0));
    }
    return *this;
}

Path& Path::close() {
    steps_.push_back({Verb::Close, {pen(), pen(), pen()}});
    return *this;
}

Path& Path::add(const Path& other) {
    // The steps are taken over as they are, so another path that begins with a move stays a
    // separate outline.
    steps_.insert(steps_.end(), other.steps_.begin(), other.steps_.end());
    return *this;
}

template <class Map>
Path Path::mapped(Map map) const {
    Path path = *this;
    // Moving the control points moves the whole curve only for maps that keep straight lines
    // straight and parallels parallel, as all the callers' maps do.
    for (Step& step : path.steps_) {
        for (Point& point : step.points) point = map(point);
    }
    return path;
}

Path Path::moved(double x, double y) const {
    return mapped([=](Point point) { return Point{point.x + x, point.y + y}; });
}

Path Path::scaled(double x, double y) const {
    return mapped([=](Point point) { return Point{point.x * x, point.y * y}; });
}

Path Path::rotated(double degrees) const {
    // The point at this angle on the unit circle holds the cosine and sine of the turn, which goes
    // around the origin and not the path's middle.
    const Point turn = polar({}, 1, degrees);
    return mapped([=](Point p) { return Point{p.x * turn.x - p.y * turn.y, p.x * turn.y + p.y * turn.x}; });
}

Path Path::fitted(const Rect& box) const {
    const Rect own = bounds();
    // The smaller scale keeps both sides inside the box: a path of 10 by 20 in a box of 100 by 100
    // grows five times, to 50 by 100, and is centred.
    const double scale = std::min(box.width / own.width, box.height / own.height);
    return stretched(around(box.center(), own.width * scale, own.height * scale));
}

Path Path::stretched(const Rect& box) const {
    const Rect own = bounds();
    // Each point keeps its relative place in the bounds, so the proportions may change. The path
    // needs some width and height, since both are divided by.
    return mapped([&](Point p) { return within(box, (p.x - own.x) / own.width, (p.y - own.y) / own.height); });
}

std::vector<Point> Path::samples() const {
    std::vector<Point> points;
    for (const auto& [verb, p] : steps_) {
        if (verb == Verb::Curve && !points.empty()) {
            // The curve starts where the step before it ended. This is copied before the loop, as
            // the list grows inside it.
            const Point start = points.back();
            for (int i = 1; i < kSamplesPerCurve; ++i) {
                const double t = static_cast<double>(i) / kSamplesPerCurve;
                const Point centre = between(p[0], p[1], t);
                // Repeated halfway-style mixing at t gives the point on the cubic. The loop stops
                // before t = 1, since the end is added below for every step.
                points.push_back(between(between(between(start, p[0], t), centre, t),
                                         between(centre, between(p[1], p[2], t), t), t));
            }
        }
        points.push_back(p[2]);
    }
    return points;
}

Rect Path::bounds() const {
    // Control points can lie far outside the curve they shape, so the points on it are measured
    // instead. A bulge that peaks between two samples comes out slightly too small.
    const std::vector<Point> points = samples();
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}
