#include "ui/screen/AnimationEngine.h"

#include <algorithm>

#include "ui/screen/ActivePanel.h"

namespace veyra {

void AnimationEngine::startShow(const Items& items, Callback<> onComplete) {
    begin(Run::Show, items, std::move(onComplete));
    // One share of the loading is the engine's own, so that no show starts before every item has been asked.
    loadsLeft_ = static_cast<int>(items.size()) + 1;
    for (const auto& item : items) item->commit({loads_, [this] { onLoaded(); }});
    onLoaded();
}

void AnimationEngine::startHide(const Items& items, Callback<> onComplete) {
    begin(Run::Hide, items, std::move(onComplete));
    notifyItems(&ActivePanel::hideNotify);
}

void AnimationEngine::itemShown(const ActivePanel& item) {
    if (run_ != Run::Show || loadsLeft_ > 0) return;
    strikeOff(item);
    countDown();
}

void AnimationEngine::itemHidden(const ActivePanel& item) {
    if (run_ != Run::Hide) return;
    strikeOff(item);
    countDown();
}

void AnimationEngine::withdraw(const ActivePanel& item) {
    if (strikeOff(item)) countDown();
}

void AnimationEngine::begin(Run run, const Items& items, Callback<> onComplete) {
    loads_.cancelCallbacks();
    run_ = run;
    silent_ = items;
    reportsLeft_ = static_cast<int>(items.size());
    onComplete_ = std::move(onComplete);
}

void AnimationEngine::onLoaded() {
    if (--loadsLeft_ == 0) notifyItems(&ActivePanel::showNotify);
}

void AnimationEngine::notifyItems(void (ActivePanel::*notify)()) {
    if (silent_.empty()) return countDown();
    for (const auto& item : Items(silent_)) {
        if (std::ranges::find(silent_, item) != silent_.end()) std::invoke(notify, *item);
    }
}

bool AnimationEngine::strikeOff(const ActivePanel& item) {
    return std::erase_if(silent_, [&](const auto& each) { return each.get() == &item; }) > 0;
}

void AnimationEngine::countDown() {
    if (run_ == Run::None || --reportsLeft_ > 0) return;
    run_ = Run::None;
    silent_.clear();
    loads_.cancelCallbacks();
    std::exchange(onComplete_, {})();
}

}
