/*
 * Drawing passes on the untransformed area with the caller's matrix, while copying into a batch
 * fixes the quad's present matrix and alpha.
 */
#include "display/Quad.h"

#include "display/Painter.h"
#include "display/QuadBatch.h"

namespace veyra {

void Quad::draw(Painter& painter, const Matrix& matrix, double alpha) const {
    painter.draw(nullptr, {.corners = cornersOf(area()), .tint = color_}, matrix, alpha);
}

void Quad::copyInto(QuadBatch& batch) const {
    batch.addPatch(area(), color_, matrix(), alpha());
}

}
