#pragma once

#include <optional>

#include "support/Geometry.h"

namespace veyra {

/// An affine transformation: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales and turns (radians, clockwise) about the pivot, then puts the pivot at the position.
    static Matrix of(Point position, Point scale, double rotation, Point pivot = {});

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    /// None if a scale is 0.
    std::optional<Matrix> inverted() const;

    /// Applies `inner` first, then this.
    constexpr Matrix operator*(const Matrix& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

/// The smallest rectangle around both. One without any extent adds nothing, wherever it lies.
constexpr Rect enclose(const Rect& bounds, const Rect& more) {
    if (more.size() == Size{}) return bounds;
    return bounds.size() == Size{} ? more : bounds.united(more);
}

}
