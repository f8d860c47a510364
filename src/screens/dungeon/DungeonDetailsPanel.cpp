#include "screens/dungeon/DungeonDetailsPanel.h"

namespace veyra {

void DungeonDetailsPanel::init() {
    buildDetails({.dropPitch = 97, .helperPitch = 100, .titleStyle = Dungeon::kListTitleStyle},
                 dungeon_.bossIcon(stage_.bossId),
                 [this] { setForm(std::bind_front(dungeon_.startFight, stage_.id)); });
}

}
