#pragma once

#include "ui/buttons/Button.h"

namespace veyra {

/// A silent button of a normal and a pressed picture. A press arms it, a finger that slips off disarms it for good, and
/// it acts if it is still armed when the touch ends. It tells the guide nothing.
class ArmedButton : public Button {
protected:
    using Button::Button;

    const Ref<QMImage>& addPicture(std::string_view normal, std::string_view pressed, Point position);

private:
    void onTouch(const TouchEvent& touch) override;
    void setArmed(bool armed);

    Ref<QMImage> picture_;
    Ref<TextureRegion> normal_;
    Ref<TextureRegion> pressed_;
    bool armed_ = false;
};

/// The red close button of panels and popups, in a touch area of 100 x 100. It is named "close".
class BackBtn : public ArmedButton {
public:
    explicit BackBtn(Callback<> callBack);
};

/// A button of the pictures "btn1_" and "btn2_" followed by its name, whose touch area is `coefficient` times the size
/// of its picture, and which can blink.
class ExpandBtn : public ArmedButton {
public:
    ExpandBtn(std::string_view name, Callback<> callBack, double coefficient = 1);

    using Button::flash;
    using Button::stopFlash;
};

}
