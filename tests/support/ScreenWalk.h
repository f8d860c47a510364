#pragma once

#include <functional>

#include "ui/list/BaseChooser.h"

namespace veyra::testing {

/// Visits the object and everything visible in it, from back to front. That takes in the rows of lists, which are not
/// on the display list; globalBounds() of a row or its elements is where they are drawn.
inline void forEachVisible(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
    if (!object.visible()) return;
    visit(object);
    if (const auto* container = dynamic_cast<DisplayContainer*>(&object)) {
        for (const auto& child : container->children()) forEachVisible(*child, visit);
    }
    if (const auto* chooser = dynamic_cast<BaseChooser*>(&object); chooser && chooser->layerCount() > 0) {
        for (const auto& row : chooser->views()) forEachVisible(*row, visit);
    }
}

}
