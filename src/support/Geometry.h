/*
 * Plain value types for positions, sizes and boxes in doubles. Their == compares exactly, with no
 * tolerance, so results of rounding may differ.
 */
#pragma once

#include <algorithm>

namespace veyra {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright rectangle; y grows downward.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    // Written as a negation so that a NaN side counts as empty, as do zero and negative ones.
    constexpr bool empty() const { return !(width > 0 && height > 0); }
    // The right and bottom edges are outside, so a point on the border of two adjoining boxes
    // belongs to one: {0, 0, 10, 10} holds (0, 0) but not (10, 0).
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// What both cover; empty if they don't meet.
    constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        // Clamped at 0, since boxes apart would give a negative side. {0, 0, 10, 10} and {6, 4,
        // 10, 10} meet in {6, 4, 4, 6}.
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    /// The smallest rectangle around both.
    constexpr Rect united(const Rect& other) const {
        // An empty rectangle still counts by its position: {0, 0, 0, 0} with {50, 50, 10, 10}
        // gives {0, 0, 60, 60}.
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

}
