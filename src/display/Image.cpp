/*
 * Shows a texture region either straight through the painter or as a copy in a batch. A region
 * without a texture is skipped by the first way, but still takes up room in the second.
 */
#include "display/Image.h"

#include "display/Painter.h"
#include "display/QuadBatch.h"

namespace veyra {

void Image::setTexture(Ref<TextureRegion> texture) {
    texture_ = std::move(texture);
    if (area().empty()) readjustSize();
}

void Image::draw(Painter& painter, const Matrix& matrix, double alpha) const {
    if (!texture_ || !texture_->texture()) return;
    painter.draw(texture_->texture(), {cornersOf(area()), texture_->source(), color()}, matrix, alpha);
}

void Image::copyInto(QuadBatch& batch) const {
    if (texture_) batch.addRegion(*texture_, area(), color(), matrix(), alpha());
}

}
