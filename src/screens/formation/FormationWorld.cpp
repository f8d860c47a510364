#include "screens/formation/FormationWorld.h"

#include "screens/formation/TeamLayout.h"
#include "ui/Controls.h"

namespace veyra {

void FormationWorld::setHeroMainMode() {
    tempShowPanel = PanelRemark::HERO_FORM_PANEL;
    setBg({QMutils::getIMG(teamLayout::kBackground)});
}

}
