#include "ui/screen/ActiveWorld.h"

#include "ui/core/QMGameStage.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {
namespace {

constexpr std::string_view kLockRemark = "ActiveWorld";

}

void ActiveWorld::finishConstruction() {
    setName(worldName_);
    bgLayer_ = addSprite(kDesignCenter);
    bgLayer_->setPivot(kDesignCenter);
    panelLayer_ = addSprite();
    animationEngine_ = make<AnimationEngine>();
    listShow_ = make<ActiveSprite>();
    init();
}

QMGameStage& ActiveWorld::parentStage() const {
    const auto stage = parentStage_.lock();
    return stage ? *stage : QMGame::gameStage();
}

void ActiveWorld::setParentStage(QMGameStage& stage) {
    parentStage_ = refOf(&stage);
}

void ActiveWorld::setBg(const std::vector<Ref<DisplayObject>>& objects) {
    removeBg();
    for (const auto& object : objects) bgLayer_->addChild(object);
}

void ActiveWorld::setActivePanel(std::string_view target, SwitchOptions options) {
    if (target == currentPanelName_ && !options.refresh) return;
    if (showing_) return heldRequests_.push_back({std::string(target), options});
    if (isSwitching()) return;

    const auto self = refOf(this);
    const std::string name(target);
    phase_ = SwitchPhase::Loading;
    switchLock_ = TouchLock(kLockRemark);
    nextPanelName_ = name;
    prevPanelName_ = currentPanelName_;
    const auto panel = PanelDispatcher::getPanelByString(name);
    // The panel's own init() may have sent the player to another world, which ends this switch.
    if (phase_ != SwitchPhase::Loading) return panel->release();

    nextPanel_ = panel;
    panel->parentWorld_ = self;
    PanelDispatcher::setClear(options.clear);
    PanelDispatcher::setBackPanel(name, currentPanelName_, options.reference);
    panel->commit({panel, [this] { exchangePanels(); }});
}

void ActiveWorld::exchangePanels() {
    phase_ = SwitchPhase::Hiding;
    currentPanel_ ? hideAndRemoveCurrent() : showNextPanel();
}

void ActiveWorld::showNextPanel() {
    const auto panel = std::exchange(nextPanel_, nullptr);
    addPanel(panel, nextPanelName_);
    if (panel != currentPanel_) return endSwitch();
    phase_ = SwitchPhase::Showing;
    panel->addEventListener(WorldEvent::Show_Active_Panel_Complete, this, &ActiveWorld::endSwitch);
    panel->showNotify();
}

// Also ends a switch that is cut short: the panel that was on its way is dropped, and the lock comes back.
void ActiveWorld::endSwitch() {
    if (currentPanel_) currentPanel_->removeEventListener(WorldEvent::Show_Active_Panel_Complete, this);
    phase_ = SwitchPhase::Idle;
    nextPanelName_.clear();
    if (const auto dropped = std::exchange(nextPanel_, nullptr); dropped && !dropped->ended_) dropped->release();
    switchLock_.unlock();
}

void ActiveWorld::onBack() {
    if (isSwitching()) return;
    const auto back = currentPanel_ ? PanelDispatcher::getBackPanel(currentPanelName_) : std::string();
    const auto& target = back.empty() ? defaultPanel : back;
    target.empty() ? hideCurPanel() : setActivePanel(target, {.reference = false});
}

void ActiveWorld::hideCurPanel(bool clear) {
    // No lock: the panel takes no touches while it slides away, and the world under it takes them at once.
    if (currentPanel_) hideAndRemoveCurrent();
    PanelDispatcher::setClear(clear);
}

void ActiveWorld::closeToDefault() {
    defaultPanel.empty() ? hideCurPanel(true) : setActivePanel(defaultPanel, {.reference = false, .clear = true});
}

void ActiveWorld::hideAndRemoveCurrent() {
    const auto panel = currentPanel_;
    leaving_ = panel.get();
    panel->addEventListener(WorldEvent::Hide_Active_Panel_Complete, this, &ActiveWorld::onPanelHidden);
    panel->hideNotify();
}

void ActiveWorld::attachBar(const Ref<ActivePanel>& bar, DisplayContainer& layer) {
    bar->parentWorld_ = refOf(this);
    bar->isBar_ = true;
    layer.addChild(bar);
}

void ActiveWorld::addPanel(const Ref<ActivePanel>& panel, const std::string& name) {
    if (panel->parent() == panelLayer_.get()) return;
    currentPanel_ = panel;
    currentPanelName_ = name;
    panelLayer_->addChild(panel);
}

void ActiveWorld::removePanel(const ActivePanel* panel) {
    if (!panel || panel != currentPanel_.get()) return;
    const auto leaving = std::exchange(currentPanel_, nullptr);
    currentPanelName_.clear();
    // Leaving the stage releases a panel, but a world that is not on the stage cannot count on that.
    leaving->removeEventListener(kRemovedFromStage, leaving.get(), &ActivePanel::leaveStage);
    leaving->release();
}

// Every panel ends here, however it went, so nothing goes on waiting for an animation that will never end.
void ActiveWorld::onPanelGone(const ActivePanel& panel) {
    if (&panel == leaving_) leaving_ = nullptr;
    if (&panel == currentPanel_.get()) {
        currentPanel_ = nullptr;
        currentPanelName_.clear();
    }
    if (&panel == nextPanel_.get() || (!currentPanel_ && phase_ == SwitchPhase::Showing)) {
        endSwitch();
    } else if (!currentPanel_ && phase_ == SwitchPhase::Idle) {
        switchLock_.unlock();
    } else if (!currentPanel_ && nextPanel_ && phase_ == SwitchPhase::Hiding) {
        showNextPanel();
    }
    animationEngine_->withdraw(panel);
}

void ActiveWorld::unregisteDataEvent(std::string_view section, const Object* owner, MethodId method) {
    if (auto* subscribers = findIn(subscriptions_, section)) subscribers->disconnect(owner, method);
}

void ActiveWorld::unregisteDataEvents(const Object* owner) {
    for (auto& [section, subscribers] : subscriptions_) subscribers.disconnect(owner);
}

void ActiveWorld::excuteDataEvent(const std::vector<std::string>& sections) {
    const auto self = refOf(this);
    for (const auto& section : sections) {
        // A subscriber that comes while its section is announced hears of it too, after those before it. One that
        // leaves meanwhile is not called, and the others are called all the same: none of them misses the change.
        std::vector<std::shared_ptr<const void>> called;
        while (const auto* subscribers = findIn(subscriptions_, section)) {
            if (!subscribers->callNext(called, section)) break;
        }
    }
}

void ActiveWorld::show() {
    const auto self = refOf(this);
    reload();
    showNotify();
    showWorldEffect();
}

void ActiveWorld::showNotify() {
    showing_ = true;
    const auto name = tempShowPanel.empty() ? defaultPanel : std::exchange(tempShowPanel, {});
    if (!name.empty()) {
        // A panel that was opened before the world came on show makes way.
        endSwitch();
        removePanel(currentPanel_.get());

        const auto panel = PanelDispatcher::getPanelByString(name);
        panel->parentWorld_ = refOf(this);
        const auto attach = [this, opened = panel.get(), name] { addPanel(refOf(opened), name); };
        panel->inDelay() ? panel->addEventListener(PanelEvent::Init_Complete_Event, this, attach) : attach();
        if (!panel->ended_) animationItems.push_back(panel);
    }
    // Subscribed at each run, since a world that was released has cancelled what it owned.
    animationEngine_->addEventListener(AnimationEngine::Complete_To_Show, this, &ActiveWorld::onItemsShown);
    animationEngine_->startShow(std::exchange(animationItems, {}));
}

// The world joins the end of its effect itself, before anyone else hears of it: a world that cancels what it is owed
// when it is stowed still completes its next show.
void ActiveWorld::showWorldEffect() {
    const auto self = refOf(this);
    joinCompletion(effectDone_, &ActiveWorld::onShowComplete);
    dispatchEventWith(WorldEvent::Show_World_Effect_Complete);
}

void ActiveWorld::onShowComplete() {
    // This answers the lock of the last world's hide.
    parentStage().setTouchable(true, kLockRemark);
    showing_ = false;
    const auto held = std::exchange(heldRequests_, {});
    dispatchEventWith(WorldEvent::Show_World_Complete_Event);
    for (const auto& request : held) setActivePanel(request.target, request.options);
    parentStage().dispatchEventWith(WorldEvent::Show_World_Complete_Event);
}

void ActiveWorld::hideNotify() {
    const auto self = refOf(this);
    endSwitch();
    if (currentPanel_) animationItems.push_back(currentPanel_);
    parentStage().setTouchable(false, kLockRemark);
    animationEngine_->addEventListener(AnimationEngine::Complete_To_Hide, this, &ActiveWorld::onItemsHidden);
    animationEngine_->startHide(std::exchange(animationItems, {}));
    hideWorldEffect();
}

void ActiveWorld::hideWorldEffect() {
    const auto self = refOf(this);
    joinCompletion(effectDone_, &ActiveWorld::onHideComplete);
    dispatchEventWith(WorldEvent::Hide_World_Effect_Complete);
}

void ActiveWorld::onHideComplete() {
    endSwitch();
    removePanel(currentPanel_.get());
    stow();
    dispatchEventWith(WorldEvent::Hide_World_Complete_Event);
}

void ActiveWorld::stow() {
    const auto self = refOf(this);
    onStow();
    for (auto& [section, subscribers] : subscriptions_) subscribers.clear();
    giveBackTouchLocks();
}

void ActiveWorld::joinCompletion(bool& done, void (ActiveWorld::*complete)()) {
    done = true;
    if (!itemsDone_ || !effectDone_) return;
    itemsDone_ = effectDone_ = false;
    const auto self = refOf(this);
    std::invoke(complete, *this);
}

}
