/*
 * Runs a show or a hide by counting. A show waits until the delayed loads have finished before it
 * notifies an item; a hide notifies at once. Each report or withdrawal then lowers one count, and
 * the last one announces the end. A new run passes through begin, which drops the old one without
 * announcing its end.
 */
#include "ui/screen/AnimationEngine.h"

#include <algorithm>

#include "support/Singleton.h"
#include "ui/screen/IAnimationAdapter.h"

namespace veyra {

AnimationEngine& AnimationEngine::instance() {
    return singleton<AnimationEngine>();
}

void AnimationEngine::startShow(const Items& items) {
    dispatchEventWith(Began_To_Show);
    begin(Run::Show, items);
    if (items.empty()) return countDown();

    // One share of the loading is the engine's own, so that no show starts before every item has been asked.
    loadsLeft_ = 1;
    addEventListener(Item_Load_Complete, this, &AnimationEngine::onLoaded);
    for (const auto& item : items) {
        if (!item->checkDelayResource()) continue;
        // Counted before the load starts, since it may finish inside the call. With two delayed
        // items the count can reach 3.
        ++loadsLeft_;
        item->loadDelayResource({loads_, [this] { dispatchEventWith(Item_Load_Complete); }});
    }
    dispatchEventWith(Item_Load_Complete);
}

void AnimationEngine::startHide(const Items& items) {
    dispatchEventWith(Began_To_Hide);
    begin(Run::Hide, items);
    if (items.empty()) return countDown();
    addEventListener(Item_Hide_Complete, this, &AnimationEngine::onItemDone);
    notifyItems(&IAnimationAdapter::hideNotify);
}

void AnimationEngine::withdraw(const IAnimationAdapter& item) {
    // An item that has reported is no longer in silent_, so its withdrawal is not counted a second
    // time.
    if (strikeOff(item)) countDown();
}

void AnimationEngine::begin(Run run, const Items& items) {
    stopListening();
    loads_.cancelCallbacks();
    run_ = run;
    silent_ = items;
    reportsLeft_ = static_cast<int>(items.size());
}

void AnimationEngine::onLoaded() {
    if (--loadsLeft_ > 0) return;
    removeEventListener(Item_Load_Complete, this);
    // Shows are counted from here: an item reports only once its show has begun.
    addEventListener(Item_Show_Complete, this, &AnimationEngine::onItemDone);
    notifyItems(&IAnimationAdapter::showNotify);
}

void AnimationEngine::onItemDone(const AnimationItemEvent& event) {
    if (event.item) strikeOff(*event.item);
    countDown();
}

void AnimationEngine::notifyItems(void (IAnimationAdapter::*notify)()) {
    if (silent_.empty()) return countDown();
    // The loop runs over a copy, because an item may report inside its own notify, which changes
    // silent_; the check skips those already struck off.
    for (const auto& item : Items(silent_)) {
        if (std::ranges::find(silent_, item) != silent_.end()) std::invoke(notify, *item);
    }
}

bool AnimationEngine::strikeOff(const IAnimationAdapter& item) {
    return std::erase_if(silent_, [&](const auto& each) { return each.get() == &item; }) > 0;
}

void AnimationEngine::countDown() {
    if (run_ == Run::None || --reportsLeft_ > 0) return;
    const bool shown = run_ == Run::Show;
    // The run is reset before the announcement, so that a listener can start the next one from
    // inside it.
    run_ = Run::None;
    silent_.clear();
    stopListening();
    loads_.cancelCallbacks();
    shown ? onShowComplete() : onHideComplete();
}

void AnimationEngine::stopListening() {
    removeEventListener(Item_Load_Complete, this);
    removeEventListener(Item_Show_Complete, this);
    removeEventListener(Item_Hide_Complete, this);
}

}
