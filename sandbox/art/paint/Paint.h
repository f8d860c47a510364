#pragma once

#include <vector>

#include "sandbox/art/paint/Color.h"
#include "sandbox/art/paint/Plane.h"

namespace veyra::art {

/// What a shape is filled or stroked with: one colour or a gradient.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        double at;
        Color color;
    };

    Paint(Color color) : stops{{0, color}} {}

    static Paint linear(Point from, Point to, std::vector<Stop> stops) {
        return {Kind::Linear, from, to, std::move(stops)};
    }
    /// From the top of the box to its bottom, and from its left to its right.
    static Paint down(const Rect& box, std::vector<Stop> stops) {
        return linear(within(box, 0, 0), within(box, 0, 1), std::move(stops));
    }
    static Paint down(const Rect& box, Tone tone) { return down(box, {{0, tone.light}, {1, tone.dark}}); }
    static Paint across(const Rect& box, std::vector<Stop> stops) {
        return linear(within(box, 0, 0), within(box, 1, 0), std::move(stops));
    }
    /// From the middle of the box to the ellipse that touches its sides.
    static Paint radial(const Rect& box, std::vector<Stop> stops) {
        return {Kind::Radial, box.center(), within(box, 1, 1), std::move(stops)};
    }

    Kind kind = Kind::Solid;
    Point from;
    Point to;
    std::vector<Stop> stops;

private:
    Paint(Kind kind, Point from, Point to, std::vector<Stop> stops)
        : kind(kind), from(from), to(to), stops(std::move(stops)) {}
};

}
