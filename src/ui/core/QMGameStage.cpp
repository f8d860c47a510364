/*
 * Builds the layers of the game and switches between worlds. A switch hides the current world,
 * waits for its hide event, then adds and shows the next one, and isOperate_ stays set from the
 * request until the show event. Popups and tips go to layers of their own, touch locks are
 * counted, and touches on the stage are passed on as plain events.
 */
#include "ui/core/QMGameStage.h"

#include "display/Stage.h"
#include "ui/core/QMGame.h"
#include "ui/primitives/ClippedSprite.h"
#include "ui/screen/ActiveWorld.h"
#include "ui/screen/WorldDispatcher.h"

namespace veyra {

void QMGameStage::init() {
    // Registered before anything else, so that QMGame::gameStage() works for whatever the rest of
    // the start calls.
    setSingleton<QMGameStage>(refOf(this));
    setPosition(DesignSpace::current().offset);
    QMGame::stage().addEventListener(kTouch, this, &QMGameStage::relayTouch);
    QMGame::setParam();
    gameBG_ = addChild(make<QMSprite>());
    gameContainer_ = make<ClippedSprite>(kDesignArea);
    // The order is the stacking order: worlds at the bottom, tips on top.
    for (auto* layer : {&worldContainer_, &popupContainer_, &newbeeContainer_, &dialogueContainer_, &tipContainer_}) {
        *layer = gameContainer_->addSprite();
    }
    addChild(gameContainer_);
    QMGame::stage().addChild(refOf(this));
}

void QMGameStage::addPopup(const Ref<DisplayObject>& popup) {
    // One that is already there keeps its place in the layer.
    if (!popupContainer_->contains(popup)) popupContainer_->addChild(popup);
}

void QMGameStage::addTip(const Ref<DisplayObject>& tip) {
    if (!tipContainer_->contains(tip)) tipContainer_->addChild(tip);
}

void QMGameStage::setWorld(const Ref<ActiveWorld>& world) {
    if (!world) return;
    // A request made during a switch is dropped, not queued.
    if (isOperate_) return;
    isOperate_ = true;
    if (!curWorld_) {
        listenForShow(*world);
        return addWorld(Ref(world));
    }

    // The argument may be prevWorld() itself, so it is kept before that changes.
    nextWorld_ = world;
    prevWorld_ = curWorld_;
    // Notes the open panel for a later return, unless a panel is already noted.
    if (curWorld_->tempShowPanel.empty()) curWorld_->tempShowPanel = curWorld_->currentPanelName();
    // Kept in a local, since curWorld_ changes in onWorldHidden(). Both listeners are in place
    // before hideNotify(), so an event sent from within that call is heard too.
    const auto old = curWorld_;
    old->addEventListener(WorldEvent::Hide_World_Complete_Event, this, &QMGameStage::onWorldHidden);
    listenForShow(*nextWorld_);
    old->hideNotify();
}

void QMGameStage::listenForShow(ActiveWorld& world) {
    world.addEventListener(WorldEvent::Show_World_Complete_Event, this, &QMGameStage::onWorldShown);
}

void QMGameStage::setWorld(std::string_view worldName, std::string_view panelName) {
    const auto world = WorldDispatcher::get(worldName);
    if (world && !panelName.empty()) world->tempShowPanel = panelName;
    setWorld(world);
}

void QMGameStage::removeWorld(const ActiveWorld* world) {
    if (world) worldContainer_->removeChild(world);
}

void QMGameStage::dismissWorld() {
    // curWorld_ is emptied before the hiding starts, so onWorldHidden() finds another current
    // world, or none, and just takes this one off.
    if (curWorld_ && !isOperate_) startHiding(std::exchange(curWorld_, nullptr));
}

bool QMGameStage::curWorldIs(std::string_view worldName) const {
    return curWorld_ && curWorld_->worldName() == worldName;
}

bool QMGameStage::curWorldNamed(std::string_view worldName) const {
    return curWorld_ && curWorld_->WORLD_NAME == worldName;
}

bool QMGameStage::prevWorldIs(std::string_view worldName) const {
    return prevWorld_ && prevWorld_->worldName() == worldName;
}

void QMGameStage::setTouchable(bool touchable, std::string_view remark) {
    QMGame::debug("remark:", remark);
    QMGame::debug("setTouchable:", touchable);
    // Locks add up: from a count of 1, two locks give -1, the first unlock gives 0 and touch stays
    // off, and the second gives 1 and turns it on.
    touchableRemark_ += touchable ? 1 : -1;
    setTouchable(touchableRemark_ > 0);
    QMGame::debug(touchableRemark_);
}

void QMGameStage::hideWorld(Callback<> onHidden) {
    // With no world to hide, the callback runs at once.
    if (!curWorld_) return onHidden();
    curWorld_->addEventListener(WorldEvent::Hide_World_Complete_Event, this, [this, onHidden](const Event& event) {
        auto* world = static_cast<ActiveWorld*>(event.target);
        world->removeEventListener(WorldEvent::Hide_World_Complete_Event, this);
        worldContainer_->removeChild(world);
        onHidden();
    });
    curWorld_->hideNotify();
}

void QMGameStage::startHiding(const Ref<ActiveWorld>& world) {
    world->addEventListener(WorldEvent::Hide_World_Complete_Event, this, &QMGameStage::onWorldHidden);
    world->hideNotify();
}

void QMGameStage::onWorldHidden(const Event& event) {
    // Holds a reference, so the world outlives its removal from the container and can be added
    // again below.
    const auto world = refOf(static_cast<ActiveWorld*>(event.target));
    world->removeEventListeners(WorldEvent::Hide_World_Complete_Event);
    worldContainer_->removeChild(world);
    // Differs for a dismissed world, which has no successor to bring in unless another was set
    // meanwhile, and that one is already shown.
    if (world != curWorld_) return;
    if (nextWorld_) return addWorld(std::exchange(nextWorld_, nullptr));
    // A dismissed world that was asked for again while it was still going is shown now that it has gone.
    if (isOperate_) addWorld(world);
}

void QMGameStage::addWorld(const Ref<ActiveWorld>& world) {
    curWorld_ = world;
    // True when a dismissed world is asked for again before it has gone. It becomes current here
    // but is not shown yet; onWorldHidden() takes it off and calls this again, which then adds and
    // shows it.
    if (world->parent() == worldContainer_.get()) return;
    worldContainer_->addChild(world);
    world->show();
}

void QMGameStage::onWorldShown(const Event& event) {
    event.target->removeEventListener(WorldEvent::Show_World_Complete_Event, this);
    // From here on setWorld() and dismissWorld() take requests again.
    isOperate_ = false;
}

void QMGameStage::relayTouch(const TouchEvent& touch) {
    // The events carry no touch data, just the phase by their name.
    if (touch.began()) return QMGame::stage().dispatchEventWith(STAGE_BEGAN);
    if (touch.moved()) return QMGame::stage().dispatchEventWith(STAGE_MOVED);
    if (touch.ended()) QMGame::stage().dispatchEventWith(STAGE_ENDED);
}

}
