#include "ui/popup/TipInfoPopup.h"

#include <algorithm>
#include <vector>

#include "config/GameData.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {
constexpr double kStartY = 450;
constexpr double kEndY = 100;
constexpr double kLineGap = 4;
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

// Lines that start close together would print over each other while they rise slowly at first, so each newcomer
// lifts the ones just above it until every line has a line's room of its own. The lift goes by the pivot, which
// leaves the rise itself as it is.
void TipInfoPopup::makeRoomBelow(double top) {
    std::vector<DisplayObject*> floating;
    for (int index = 0; index < numChildren(); ++index) floating.push_back(getChildAt(index).get());
    const auto drawnTop = [](const DisplayObject* line) { return line->bounds().y; };
    std::ranges::sort(floating, std::greater{}, drawnTop);
    for (auto* line : floating) {
        const double overlap = line->bounds().bottom() + kLineGap - top;
        if (overlap > 0) line->setPivotY(line->pivotY() + overlap);
        top = std::min(top, drawnTop(line));
    }
}

void TipInfoPopup::withdraw(const DisplayObject* display) {
    if (!display || display->parent() != this) return;
    QMGame::juggler().removeTweens(display);
    removeChild(display);
}

void TipInfoPopup::showContent(const Ref<DisplayObject>& display, double seconds) {
    if (!display) return;
    show();
    display->setY(kStartY);
    makeRoomBelow(display->bounds().y);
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
