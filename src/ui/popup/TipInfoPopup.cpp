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
constexpr double kRetrySeconds = 0.05;
constexpr double kHighestLift = 280;
}

TipInfoPopup& TipInfoPopup::instanse() {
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
// lifts the ones just above it until every line has a line's room of its own. The lift goes by the pivot, which leaves
// the rise itself as it is. Lifted no higher than a few lines' height, so that a burst never climbs over the screen's
// title and bars: beyond that a line waits until the ones before it have risen clear.
bool TipInfoPopup::makeRoomFor(const DisplayObject& display) {
    std::vector<DisplayObject*> floating;
    for (int index = 0; index < numChildren(); ++index) floating.push_back(getChildAt(index).get());
    const auto drawnTop = [](const DisplayObject* line) { return line->bounds().y; };
    std::ranges::sort(floating, std::greater{}, drawnTop);
    std::vector<std::pair<DisplayObject*, double>> lifts;
    double top = drawnTop(&display);
    for (auto* line : floating) {
        const double overlap = line->bounds().bottom() + kLineGap - top;
        if (overlap > 0) {
            if (drawnTop(line) - overlap < kHighestLift) return false;
            lifts.emplace_back(line, overlap);
        }
        top = std::min(top, drawnTop(line) - std::max(overlap, 0.0));
    }
    for (const auto& [line, lift] : lifts) line->setPivotY(line->pivotY() + lift);
    return true;
}

void TipInfoPopup::showContent(const Ref<DisplayObject>& display, double seconds) {
    if (!display) return;
    show();
    waiting_.push_back({display, seconds});
    startWaiting();
}

void TipInfoPopup::startWaiting() {
    while (!waiting_.empty()) {
        const auto [display, seconds] = waiting_.front();
        display->setY(kStartY);
        if (!makeRoomFor(*display)) {
            if (!retry_.active()) retry_ = delayCall(kRetrySeconds, [this] { startWaiting(); });
            return;
        }
        waiting_.pop_front();
        rise(display, seconds);
    }
}

void TipInfoPopup::rise(const Ref<DisplayObject>& display, double seconds) {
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
