#include "ui/popup/TipPop.h"

#include "ui/popup/HoldWatcher.h"
#include "ui/primitives/QMQuad.h"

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
    watcher_ = make<HoldWatcher>([this] {
        held_ = false;
        if (!least_.active()) remove();
    });
    onPress(quad(), [this] { remove(); });
}

void TipPop::registTip(DisplayObject* target, std::string text) {
    if (!target || watcher_->watches(*target)) return;
    watcher_->watch(*target, [this, text = std::move(text)] { showTip(text); });
}

void TipPop::unRegistTip(DisplayObject* target) {
    if (target) watcher_->forget(*target);
}

void TipPop::showTip(const std::string& text) {
    content_->releaseChildren();
    if (text.empty()) {
        content_->addImage("tip_unopen", kPictureCenter, {.centered = true});
    } else {
        content_->addText(text, kTextBox, kTextStyle);
    }
    held_ = true;
    least_.cancel();
    least_ = delayCall(kLeastShown, [this] {
        if (!held_) remove();
    });
    show();
}

void TipPop::remove() {
    least_.cancel();
    hide();
}

}
