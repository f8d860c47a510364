#pragma once

#include "platform/Input.h"
#include "support/EventDispatcher.h"
#include "support/Geometry.h"

namespace veyra {

class DisplayObject;

/// One phase of the one finger. It goes to the object that was under the finger when it came down, wherever it has
/// moved since, and then to each of that object's ancestors up to the stage.
struct TouchEvent : Event {
    TouchPhase phase = TouchPhase::Began;
    Point position;                    ///< On the stage, in device pixels.
    Point movement;                    ///< Since the last event, in device pixels.
    DisplayObject* touched = nullptr;  ///< The target, as a display object.

    bool began() const { return phase == TouchPhase::Began; }
    bool moved() const { return phase == TouchPhase::Moved; }
    bool ended() const { return phase == TouchPhase::Ended; }

    /// In an object's own coordinates, in device pixels.
    Point positionIn(const DisplayObject& object) const;
    Point movementIn(const DisplayObject& object) const;
};

inline constexpr EventType<TouchEvent> kTouch{"touch"};

}
