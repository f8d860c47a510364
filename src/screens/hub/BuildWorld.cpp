/*
 * Assembles the home world from two bars made in the constructor and a door curtain made in
 * init(). The bars and the curtain each get a layer of their own, and are named as the items to
 * animate before the base class shows or hides the world.
 */
#include "screens/hub/BuildWorld.h"

#include "protocol/DataEvent.h"
#include "screens/hub/ForestagePanel.h"
#include "screens/hub/bars/BottomPanel.h"
#include "screens/hub/bars/HeadPanel.h"

namespace veyra {

Ref<BuildWorld> BuildWorld::instance() {
    return WorldDispatcher::get<BuildWorld>(WorldName::Build);
}

void BuildWorld::instance(Ref<BuildWorld> world) {
    WorldDispatcher::set(WorldName::Build, std::move(world));
}

BuildWorld::BuildWorld() : BarredWorld(WorldName::Build, PanelRemark::MAIN_PANEL) {
    WORLD_NAME = WorldName::Build;
    head_ = make<HeadPanel>();
    bottom_ = make<BottomPanel>();
}

void BuildWorld::init() {
    forestage_ = make<ForestagePanel>();
    // Open and still; the ways to and from the arena set the doors moving.
    forestage_->setAnimation({});
    headLayer_ = addSprite();
    bottomLayer_ = addSprite();
    doorLayer_ = addSprite();
    addBar(head_, headLayer_.get());
    addBar(bottom_, bottomLayer_.get());
    addBar(forestage_, doorLayer_.get());
}

void BuildWorld::reload() {
    head_->reload();
    bottom_->reload();
    // The cast relies on the constructor, which puts a HeadPanel into the more general head_.
    registeDataEvent(DataEvent::On_RoleProp_Change, this, [this] { static_cast<HeadPanel&>(*head_).updateData(); });
}

void BuildWorld::showNotify() {
    // Straight after the login the notice opens, unless a panel is already up or another one is
    // pending.
    if (QMGame::gameStage().prevWorldIs(WorldName::Login) && !currentPanel() && tempShowPanel.empty()) {
        tempShowPanel = PanelRemark::NOTICE_PANEL;
    }
    animationItems = {head_, bottom_, forestage_};
    ActiveWorld::showNotify();
    QMGame::gameSound().playBGM("main");
}

void BuildWorld::hideNotify() {
    animationItems = {head_, bottom_, forestage_};
    ActiveWorld::hideNotify();
}

}
