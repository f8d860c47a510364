#pragma once

#include "display/QuadBatch.h"
#include "ui/primitives/InDesignUnits.h"

namespace veyra {

/// A quad batch in design units.
class QMQuadBatch : public InDesignUnits<QuadBatch> {
public:
    /// Adds a copy of a visible image, quad or batch as it is now. Anything else is ignored.
    void addObject(const DisplayObject* object);
    void addObject(const Ref<const DisplayObject>& object) { addObject(object.get()); }
};

}
