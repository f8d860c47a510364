#include "ui/popup/TipInfoPopup.h"

#include "config/GameData.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {
constexpr double kStartY = 450;
constexpr double kEndY = 100;
}

TipInfoPopup& TipInfoPopup::instance() {
    return singleton<TipInfoPopup>();
}

void TipInfoPopup::init() {
    setName("notices");
    setQuad();
    setTouchable(false);
}

void TipInfoPopup::addTip(std::string_view errorId) {
    const Value& name = GameData::getItemConfig(errorId)["name"];
    PromptPop::instance().showPromptPop(name.isNull() ? std::string(errorId) : name.toText());
}

void TipInfoPopup::withdraw(const DisplayObject* display) {
    if (!display || display->parent() != this) return;
    QMGame::juggler().removeTweens(display);
    removeChild(display);
}

// Each display floats on its own: callers that show several at once space them out in time.
void TipInfoPopup::showContent(const Ref<DisplayObject>& display, double seconds) {
    if (!display) return;
    show();
    addChild(display, {display->x(), kStartY});
    tween(display, seconds)
        .to(prop::alpha, 0)
        .to(prop::y, kEndY)
        .transition(Transition::EaseInOut)
        .onComplete(this, [this, risen = display.get()] {
            QMGame::juggler().removeTweens(risen);
            removeChild(risen);
        });
}

}
