/*
 * Keeps the team-editing world in the dispatcher under one name and sets the panel and background
 * for its next show.
 */
#include "screens/formation/FormationWorld.h"

#include "screens/formation/TeamLayout.h"
#include "ui/Controls.h"

namespace veyra {

Ref<FormationWorld> FormationWorld::instance() {
    return WorldDispatcher::get<FormationWorld>(WorldName::Formation);
}

void FormationWorld::instance(Ref<FormationWorld> world) {
    WorldDispatcher::set(WorldName::Formation, std::move(world));
}

FormationWorld::FormationWorld()
    : ActiveWorld(WorldName::Formation),
      heroMainBg_(QMutils::getIMG(teamLayout::kBackground)),
      arenaBg_(QMutils::getIMG("arenaBg")) {}

// Call it before the world is shown: it sets state and opens nothing itself.
void FormationWorld::setHeroMainMode() {
    tempShowPanel = PanelRemark::HERO_FORM_PANEL;
    setBg({heroMainBg_});
}

}
