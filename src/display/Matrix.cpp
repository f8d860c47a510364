/*
 * Builds, applies and inverts the affine matrices that place display objects.
 */
#include "display/Matrix.h"

#include <cmath>

namespace veyra {

Matrix Matrix::of(Point position, Point scale, double rotation, Point pivot) {
    const double cos = rotation == 0 ? 1 : std::cos(rotation);
    const double sin = rotation == 0 ? 0 : std::sin(rotation);
    Matrix matrix{scale.x * cos, scale.x * sin, -scale.y * sin, scale.y * cos};
    // The translation is still 0 here, so this finds where scale and rotation alone take the
    // pivot. Position (10, 10), scale 2 and pivot (3, 0) give the origin (4, 10).
    const Point origin = position - matrix.apply(pivot);
    matrix.tx = origin.x;
    matrix.ty = origin.y;
    return matrix;
}

Rect Matrix::apply(const Rect& rect) const {
    // The size comes from the edges alone, so that it doesn't pick up rounding errors from the position.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    const Point origin = apply(rect.origin());
    // A quarter turn of a 4 x 2 rectangle at the origin has across (0, 4) and down (-2, 0), so the
    // result starts at (-2, 0) and measures 2 x 4.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverted() const {
    const double determinant = a * d - b * c;
    // Besides 0 this turns away subnormal, infinite and NaN determinants, which would spoil the
    // divisions below.
    if (!std::isnormal(determinant)) return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

}
