#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The base of the tips that show while a finger rests on something. A tip lies above everything and goes by itself
/// when the touch ends. It can be shown any number of times.
class BaseTip : public QMSprite {
public:
    /// Over a dimmer of the design area, which a tip that should neither dim nor block takes out again, making itself
    /// untouchable.
    BaseTip();

    void show();
    void remove() { removeFromParent(); }
    bool isShown() const { return parent() != nullptr; }

    /// Makes the object show this tip while it is held, with what the data says. A tip that takes no registrations
    /// ignores both.
    virtual void registTip(DisplayObject& /*target*/, const Value& /*data*/) {}
    virtual void unRegistTip(DisplayObject& /*target*/) {}
};

}
