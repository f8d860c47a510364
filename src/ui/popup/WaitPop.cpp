/*
 * Calls to show() and remove() move a shared counter, and the alpha of the child animation follows
 * it. The last fade out ends by stopping the animation and taking the indicator off its parent.
 */
#include "ui/popup/WaitPop.h"

#include "ui/core/QMGameStage.h"
#include "ui/figure/BoneContainer.h"

namespace veyra {
namespace {
constexpr double kFadeSeconds = 0.4;
}

WaitPop& WaitPop::instance() {
    return singleton<WaitPop>();
}

void WaitPop::init() {
    setName("loadingIndicator");
    // It is still fading out when the touch lock has been given back.
    setTouchable(false);
    loading_ = addChild(make<BoneContainer>("loading"), kDesignCenter);
    loading_->gotoAndPlay("play");
    loading_->setAlpha(0);
}

void WaitPop::show() {
    ++showCount_;
    loading_->start();
    fadeTo(kNearlyOpaque);
    QMGame::gameStage().popupContainer().addChild(refOf(this));
}

void WaitPop::remove() {
    showCount_ = std::max(0, showCount_ - 1);
    if (showCount_ > 0) return;
    fadeTo(0).onComplete(this, [this] {
        QMGame::juggler().removeTweens(loading_);
        loading_->stop();
        removeFromParent();
    });
}

TweenOf<BoneContainer> WaitPop::fadeTo(double alpha) {
    // The earlier fade goes first: a show() during the fade out must also cancel the removal
    // waiting at its end.
    QMGame::juggler().removeTweens(loading_);
    return tween(loading_, kFadeSeconds).to(prop::alpha, alpha);
}

}
