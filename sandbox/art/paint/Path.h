#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "sandbox/art/paint/Plane.h"

namespace veyra::art {

/// An outline of lines and cubic curves, kept as a value so that it can be measured, moved and painted many times.
class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Step {
        Verb verb;
        /// A curve uses all three; the last is where any step ends.
        std::array<Point, 3> points;
    };

    static Path rectangle(const Rect& box, double radius = 0);
    static Path ellipse(const Rect& box);
    static Path circle(Point centre, double radius);
    static Path line(const std::vector<Point>& points);
    static Path polygon(const std::vector<Point>& points);
    /// A curve through the points, and one that also returns to the first.
    static Path spline(const std::vector<Point>& points);
    static Path blob(const std::vector<Point>& points);
    /// The first tip points up.
    static Path star(Point centre, double outerRadius, double innerRadius, int tips);
    /// Reads the "d" attribute of an SVG path.
    static Path svg(std::string_view data);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& curveTo(Point first, Point second, Point end);
    Path& bendTo(Point control, Point end);
    /// Continues along an ellipse; an empty path starts there.
    Path& arc(Point centre, Size radii, double fromDegrees, double toDegrees);
    Path& close();
    Path& add(const Path& other);

    Path moved(double x, double y) const;
    Path scaled(double x, double y) const;
    Path rotated(double degrees) const;
    /// Centred in the box, as large as fits without changing its proportions.
    Path fitted(const Rect& box) const;
    /// Its bounds become the box.
    Path stretched(const Rect& box) const;

    /// Points along the path, closely enough spaced to stand for it.
    std::vector<Point> samples() const;
    Rect bounds() const;
    const std::vector<Step>& steps() const { return steps_; }

private:
    template <class Map>
    Path mapped(Map map) const;
    Point pen() const { return steps_.empty() ? Point{} : steps_.back().points[2]; }

    std::vector<Step> steps_;
};

}
