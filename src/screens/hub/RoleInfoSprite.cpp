#include "screens/hub/RoleInfoSprite.h"

#include "screens/hub/bars/RoleDisplay.h"
#include "ui/Controls.h"
#include "ui/screen/ActiveWorld.h"

namespace veyra {
namespace {
constexpr Point kBackAt{52, 96};

void closePanel() {
    if (const auto world = QMGame::gameStage().curWorld()) world->closeToDefault();
    NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
}
}

void RoleInfoSprite::init() {
    addChild(make<RoleDisplay>(), {0, RoleDisplay::kRestY});
    addButton("btn_hero_back", kBackAt, closePanel, {.enlarged = true});
}

}
