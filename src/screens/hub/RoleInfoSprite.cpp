/*
 * Shows the role's counters with a back button, and keeps them current through subscriptions held
 * by the surrounding world.
 */
#include "screens/hub/RoleInfoSprite.h"

#include "protocol/DataEvent.h"
#include "screens/hub/bars/RoleDisplay.h"
#include "ui/Controls.h"
#include "ui/screen/ActivePanel.h"
#include "ui/screen/ActiveWorld.h"

namespace veyra {
namespace {
constexpr Point kBackAt{52, 96};

void closePanel() {
    // Without a current world nothing closes, but the guide still learns that the step is done.
    if (const auto world = QMGame::gameStage().curWorld()) world->closeToDefault();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}
}

void RoleInfoSprite::init() {
    display_ = addChild(make<RoleDisplay>(), {0, RoleDisplay::kRestY});
    addButton("btn_hero_back", kBackAt, closePanel, {.enlarged = true});
    // A world drops its subscriptions when it hides, so each showing subscribes again.
    addEventListener(kAddedToStage, this, &RoleInfoSprite::follow);
    // The sprite may already be on the stage, and then the event for this showing has passed.
    if (stage()) follow();
}

void RoleInfoSprite::follow() {
    refresh();
    // Climbs to the nearest world and subscribes there. With no world above, the counters show
    // this moment's values and follow nothing.
    for (auto* above = parent(); above; above = above->parent()) {
        if (auto* world = dynamic_cast<ActiveWorld*>(above)) {
            for (const auto section : {DataEvent::On_RoleProp_Change, DataEvent::On_Vip_Change}) {
                world->registeDataEvent(section, this, &RoleInfoSprite::refresh);
            }
            return;
        }
    }
}

void RoleInfoSprite::refresh() {
    display_->refresh();
}

void addRoleInfoOutsideHome(ActivePanel& panel) {
    // The panel must already have its world, since the name is read from it.
    if (panel.parentWorld()->WORLD_NAME != WorldName::Build) panel.addChild(make<RoleInfoSprite>());
}

}
