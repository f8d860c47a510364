#include "screens/formation/FormationWorld.h"

#include "screens/formation/TeamLayout.h"
#include "ui/Controls.h"

namespace veyra {

FormationWorld::FormationWorld()
    : ActiveWorld(WorldName::Formation),
      heroMainBg_(QMutils::getIMG(teamLayout::kBackground)),
      arenaBg_(QMutils::getIMG("arenaBg")) {}

void FormationWorld::setHeroMainMode() {
    tempShowPanel = PanelRemark::HERO_FORM_PANEL;
    setBg({heroMainBg_});
}

}
