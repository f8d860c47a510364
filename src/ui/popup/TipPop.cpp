#include "ui/popup/TipPop.h"

#include "display/Stage.h"
#include "ui/core/QMGameStage.h"
#include "ui/popup/HoldWatcher.h"

namespace veyra {
namespace {
constexpr Point kPictureCenter{320, 450};
constexpr Rect kTextBox{0, 450, 640, 35};
constexpr TextStyle kTextStyle{.size = 30, .color = 0xDA1414, .stroke = true};
/// A quick tap would show the tip for a frame: it stays at least this long, unless the next touch comes sooner.
constexpr double kLeastShown = 1.5;
}

TipPop& TipPop::instance() {
    return singleton<TipPop>();
}

void TipPop::init() {
    setName("lockTip");
    content_ = addSprite();
    // A held object that goes away takes its tip at once; a finger that lifts leaves it to be read a little longer.
    registList_ =
        make<HoldWatcher>([this] { remove(); },
                          [this] {
                              if (!least_.active()) return remove();
                              // Meanwhile the screen takes touches again, and the next one puts the tip away.
                              setTouchable(false);
                              QMGame::stage().addEventListener(QMGameStage::STAGE_BEGAN, this, [this] { remove(); });
                          });
}

void TipPop::registTip(DisplayObject* target, std::string text) {
    if (!target || registList_->watches(*target)) return;
    registList_->watch(*target, [this, text = std::move(text)] { showTip(text); });
}

void TipPop::unRegistTip(DisplayObject* target) {
    if (target) registList_->forget(*target);
}

void TipPop::showTip(const std::string& text) {
    content_->releaseChild();
    if (text.empty()) {
        content_->addImage("tip_unopen", kPictureCenter, {.isRePivot = true});
    } else {
        content_->addText(text, kTextBox, kTextStyle);
    }
    stopLingering();
    least_ = delayCall(kLeastShown, [this] {
        if (!touchable()) remove();
    });
    show();
}

void TipPop::stopLingering() {
    least_.cancel();
    QMGame::stage().removeEventListener(QMGameStage::STAGE_BEGAN, this);
    setTouchable(true);
}

void TipPop::remove() {
    stopLingering();
    hide();
}

}
