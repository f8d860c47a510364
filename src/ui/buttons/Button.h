#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// What all buttons share: a name, a callback, and being touched as one object.
class Button : public QMSprite {
public:
    /// Drops the callback too, which may be all that holds the button or its screen.
    void dispose() override {
        const auto dropped = std::exchange(callBack_, {});
        QMSprite::dispose();
    }

protected:
    Button(std::string_view name, Callback<> callBack) : callBack_(std::move(callBack)) {
        setName(std::string(name));
        setTouchGroup(true);
    }

    void init() override { addEventListener(kTouch, this, &Button::onTouch); }
    virtual void onTouch(const TouchEvent& touch) = 0;

    /// Blinks for good on the game clock: a second to nothing, a second back, and again.
    void flash();
    /// Ends the blinking, nearly opaque.
    void stopFlash();

    Callback<> callBack_;
};

}
