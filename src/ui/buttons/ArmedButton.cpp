/*
 * Runs the callback on a lift only if the press is still armed by then. onTouch() decides the
 * armed state, setArmed() keeps the picture in step with it, and the two button kinds add their
 * pictures and an invisible quad as touch area. The blink at the end is two fades that start each
 * other.
 */
#include "ui/buttons/ArmedButton.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Rect kCloseTouchArea{0, 0, 100, 100};
constexpr Point kCloseFrame{15, 15};
constexpr Point kClosePicture{25, 22};
constexpr double kBlinkSeconds = 1;
constexpr std::string_view kCloseUp = "btn1_red_Close";
constexpr std::string_view kCloseDown = "btn2_red_Close";

std::string prefixed(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(name);
}

}

const Ref<QMImage>& ArmedButton::addPicture(std::string_view normal, std::string_view pressed, Point position) {
    picture_ = addImage(normal, position);
    normal_ = picture_->texture();
    pressed_ = QMutils::getTexture(pressed);
    return picture_;
}

void ArmedButton::onTouch(const TouchEvent& touch) {
    if (touch.began()) return setArmed(true);
    if (touch.moved() && !hitTest(touch.positionIn(*this))) return setArmed(false);
    if (!touch.ended() || !armed_) return;
    // Disarms first, so that flag and picture are back to normal before the callback runs.
    setArmed(false);
    callBack_();
}

void ArmedButton::setArmed(bool armed) {
    armed_ = armed;
    picture_->setTexture(armed && pressed_ ? pressed_ : normal_);
}

BackBtn::BackBtn(Callback<> callBack) : ArmedButton("close", std::move(callBack)) {
    addQuad(kCloseTouchArea, 0x000000, 0);
    addImage("red_Closebtn_box", kCloseFrame);
    addPicture(kCloseUp, kCloseDown, kClosePicture);
}

ExpandBtn::ExpandBtn(std::string_view name, Callback<> callBack, double coefficient)
    : ArmedButton(name, std::move(callBack)) {
    const auto [width, height] = addPicture(prefixed("btn1_", name), prefixed("btn2_", name), {})->size();
    // Half the extra size goes to either side: a picture of 100 x 40 with coefficient 1.5 gives
    // margin 0.25 and a quad of 150 x 60 from (-25, -10).
    const double margin = (coefficient - 1) / 2;
    addQuad({-margin * width, -margin * height, coefficient * width, coefficient * height}, 0x000000, 0);
}

void Button::flash() {
    QMGame::juggler().removeTweens(this);
    tween(this, kBlinkSeconds).to(prop::alpha, 0).onComplete(this, [this] {
        QMGame::juggler().removeTweens(this);
        tween(this, kBlinkSeconds).to(prop::alpha, kNearlyOpaque).onComplete(this, [this] { flash(); });
    });
}

void Button::stopFlash() {
    QMGame::juggler().removeTweens(this);
    // The blink can be cut at any point of a fade, so the alpha is set outright.
    setAlpha(kNearlyOpaque);
}

}
