/*
 * Converts a touch from stage coordinates to those of one object.
 */
#include "display/Touch.h"

#include "display/DisplayObject.h"

namespace veyra {

Point TouchEvent::positionIn(const DisplayObject& object) const {
    return object.globalToLocal(position);
}

// Subtracting two converted points cancels the object's offset but keeps its scale and rotation.
Point TouchEvent::movementIn(const DisplayObject& object) const {
    return object.globalToLocal(position) - object.globalToLocal(position - movement);
}

}
