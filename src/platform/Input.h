#pragma once

#include <string>

#include "support/Geometry.h"
#include "support/Signal.h"

namespace veyra {

enum class TouchPhase { Began, Moved, Ended };

/// One step of the first finger, or of the mouse while its left button is down.
struct TouchInput {
    TouchPhase phase = TouchPhase::Began;
    Point position;  ///< In stage pixels.
};

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// What the player does. The window emits these between frames; a test emits them itself.
class Input {
public:
    static Input& instance();

    /// Every Began is followed by one Ended before the next.
    Signal<const TouchInput&> touched;
    /// Finished text, in UTF-8.
    Signal<const std::string&> textTyped;
    /// What an input method holds so far; empty when it has finished or given up.
    Signal<const std::string&> textComposed;
    Signal<EditKey> keyPressed;
};

}
