#pragma once

#include <vector>

#include "display/DisplayObject.h"

namespace veyra {

/// Watches display objects for a finger that comes down on them, and says when that hold is over: the finger has
/// lifted, wherever it is, or the held object was forgotten or has left the stage. It keeps none of them alive.
class HoldWatcher : public Object {
public:
    /// `onLift`, when given, hears a finger that lifted in place of `onLetGo`.
    explicit HoldWatcher(std::function<void()> onLetGo, std::function<void()> onLift = {})
        : onLetGo_(std::move(onLetGo)), onLift_(std::move(onLift)) {}

    /// An object that is watched already gets the new action.
    void watch(DisplayObject& target, std::function<void()> onHold);
    bool watches(const DisplayObject& target) const;
    void forget(DisplayObject& target);

private:
    void letGo(bool lifted = false);

    std::function<void()> onLetGo_;
    std::function<void()> onLift_;
    std::vector<WeakRef<const DisplayObject>> targets_;
    WeakRef<const DisplayObject> held_;
};

}
