/*
 * One call takes both single quads and whole batches, told apart by their type at run time.
 */
#include "ui/primitives/QMQuadBatch.h"

namespace veyra {

void QMQuadBatch::addObject(const DisplayObject* object) {
    if (!object || !object->visible()) return;
    if (const auto* quad = dynamic_cast<const Quad*>(object)) return addQuad(*quad);
    if (const auto* batch = dynamic_cast<const QuadBatch*>(object)) addQuadBatch(*batch);
}

}
