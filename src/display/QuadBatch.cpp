/*
 * Stores each piece with its matrix and alpha already applied, so drawing needs just the batch's
 * own. All ways of adding end in add(), which also widens the extent, and pieces are drawn in the
 * order they came.
 */
#include "display/QuadBatch.h"

#include "display/Painter.h"

namespace veyra {

void QuadBatch::reset() {
    pieces_.clear();
    extent_ = {};
}

void QuadBatch::addQuadBatch(const QuadBatch& batch) {
    // By index and with a fixed count, because the batch may be this one.
    for (std::size_t i = 0, count = batch.pieces_.size(); i < count; ++i) {
        // The piece is passed by value, so it is copied before add() may move the list's memory.
        add(batch.pieces_[i], batch.matrix(), batch.alpha());
    }
}

void QuadBatch::addRegion(const TextureRegion& region, const Rect& area, std::uint32_t tint, const Matrix& matrix,
                          double alpha) {
    // An empty region takes up room and shows nothing.
    add({region.texture(), {cornersOf(area), region.source(), tint}}, matrix, region.texture() ? alpha : 0);
}

void QuadBatch::addPatch(const Rect& area, std::uint32_t color, const Matrix& matrix, double alpha) {
    add({nullptr, {.corners = cornersOf(area), .tint = color}}, matrix, alpha);
}

void QuadBatch::add(Piece piece, const Matrix& matrix, double alpha) {
    // Measured before the corners are changed, because boundsOf() applies the matrix itself.
    extent_ = enclose(extent_, boundsOf(piece.quad, matrix));
    for (Point& corner : piece.quad.corners) corner = matrix.apply(corner);
    piece.quad.alpha *= alpha;
    pieces_.push_back(std::move(piece));
}

Rect QuadBatch::boundsThrough(const Matrix& matrix) const {
    // The extent is exact only while nothing turns or skews. A 10 x 10 square added at 45 degrees
    // has an extent about 14.1 wide; turning that by another 45 degrees would report 20, though
    // the square is again 10 wide.
    if (matrix.b == 0 && matrix.c == 0) return matrix.apply(extent_);
    Rect bounds = matrix.apply(Rect{});
    for (const Piece& piece : pieces_) bounds = enclose(bounds, boundsOf(piece.quad, matrix));
    return bounds;
}

void QuadBatch::draw(Painter& painter, const Matrix& matrix, double alpha) const {
    for (const Piece& piece : pieces_) painter.draw(piece.texture, piece.quad, matrix, alpha);
}

}
