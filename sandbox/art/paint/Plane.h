#pragma once

#include <algorithm>
#include <cmath>

#include "support/Geometry.h"
#include "support/Numbers.h"

// The geometry that drawing needs. Angles are degrees, clockwise from the right.
namespace veyra::art {

inline Point polar(Point origin, double radius, double degrees) {
    return {origin.x + radius * std::cos(radians(degrees)), origin.y + radius * std::sin(radians(degrees))};
}

inline Point between(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

/// The point at a share of the box's width and height.
constexpr Point within(const Rect& box, double across, double down) {
    return {box.x + box.width * across, box.y + box.height * down};
}

/// A piece of the box, with all four numbers as shares of its size.
constexpr Rect portion(const Rect& box, double left, double top, double width, double height) {
    return {box.x + box.width * left, box.y + box.height * top, box.width * width, box.height * height};
}

constexpr Rect around(Point centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

constexpr Rect inset(const Rect& box, double across, double down) {
    return around(box.center(), std::max(box.width - 2 * across, 0.01), std::max(box.height - 2 * down, 0.01));
}

constexpr Rect inset(const Rect& box, double margin) {
    return inset(box, margin, margin);
}

constexpr double shortSide(const Rect& box) {
    return std::min(box.width, box.height);
}

}
