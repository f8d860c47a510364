/*
 * Keeps a normal and a pressed set of pictures and swaps them in and out as children. onBegin()
 * and onEnded() carry the touch, and the phase decides which of them runs the callback. A button
 * that acts on press also starts a repeating job that puts the normal look back while the finger
 * is still down.
 */
#include "ui/buttons/QMGameButton.h"

#include "platform/Time.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr double kPopBackSeconds = 0.1;

}

QMGameButton::QMGameButton(std::string_view name, Callback<> callBack, const GameButtonOptions& options)
    : Button(options.caption.empty() ? name : options.caption, std::move(callBack)),
      phase(options.actsOnPress ? kPressPhase : kReleasePhase),
      isdown_(options.isdown) {
    const auto addPicture = [this](std::string prefix, std::string_view base) {
        return addImage(prefix.append(base), {}, {.isRePivot = true});
    };

    btnUp_ = addPicture("btn1_", name);
    // Without a pressed picture both states use "btn1_", so a press changes no body picture.
    btnDown_ = addPicture(options.isdown ? "btn2_" : "btn1_", name);
    btnUp_->setRotation(options.rotation);
    btnDown_->setRotation(options.rotation);
    if (!options.caption.empty()) {
        captionUp_ = addPicture("tf1_", options.caption);
        captionDown_ = addPicture("tf2_", options.caption);
    }
    if (!options.needProvit) setPivot({-btnUp_->width() / 2, -btnUp_->height() / 2});
    // addImage() has made the pictures of both states children; this leaves those of the normal
    // state.
    up();
}

void QMGameButton::changeBtnTexture(std::string_view name) {
    // The pictures keep their place and size: a button's pictures of one family are drawn alike.
    const auto repaint = [](QMImage& picture, std::string prefix, std::string_view base) {
        picture.setTexture(QMutils::getIMG(prefix.append(base))->texture());
    };
    repaint(*btnUp_, "btn1_", name);
    repaint(*btnDown_, isdown_ ? "btn2_" : "btn1_", name);
    up();
}

void QMGameButton::changeTextTexture(std::string_view caption) {
    for (auto* picture : {&captionUp_, &captionDown_}) {
        // Empties the member before the release, so an empty caption leaves none for showPressed()
        // to add.
        if (*picture) std::exchange(*picture, nullptr)->release();
    }
    if (!caption.empty()) {
        captionUp_ = addImage(std::string("tf1_").append(caption), {}, {.isRePivot = true});
        captionDown_ = addImage(std::string("tf2_").append(caption), {}, {.isRePivot = true});
    }
    up();
}

void QMGameButton::onTouch(const TouchEvent& touch) {
    if (touch.began()) onBegin();
    if (touch.ended()) onEnded();
}

void QMGameButton::onBegin() {
    showPressed(true);
    // Any phase other than kReleasePhase counts as acting on press.
    if (!actsOnPress() || !callBack_) return;
    // A second press without a lift would otherwise leave the earlier job ticking with no handle
    // to stop it.
    popBack_.cancel();
    // Ticks until the finger lifts; each tick shows the normal state.
    popBack_ = timerClock().repeatCall(this, kPopBackSeconds, 0, [this] { up(); });
    callBack_();
}

void QMGameButton::onEnded() {
    // The click sounds on the lift in both phases, even when the callback already ran on the
    // press.
    QMGame::gameSound().playSE(kClickSound);
    up();
    popBack_.cancel();
    if (!actsOnPress()) callBack_();
}

// Only the pictures of the state on show are children, so the button measures as they do.
void QMGameButton::showPressed(bool pressed) {
    removeChildren();
    // The caption goes on after the picture, so it lies on top of it.
    addChild(pressed ? btnDown_ : btnUp_);
    if (const auto& caption = pressed ? captionDown_ : captionUp_) addChild(caption);
}

}
