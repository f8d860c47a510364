#include "screens/dungeon/Screens.h"

#include "screens/dungeon/CityWorld.h"
#include "screens/dungeon/DungeonDetailsPanel.h"
#include "screens/dungeon/DungeonSitesPanel.h"
#include "screens/dungeon/DungeonStagesPanel.h"

namespace veyra::dungeon {
namespace {

/// The panel's parameter is the id of its site or stage.
template <class Panel>
void registerPanelOfId(std::string_view name, const Dungeon& dungeon) {
    PanelDispatcher::registerPanel(name, [name, &dungeon] {
        return make<Panel>(dungeon, PanelDispatcher::getPanelParameters<std::string>(name));
    });
}

void registerDungeon(const Dungeon& dungeon) {
    PanelDispatcher::registerPanel(dungeon.sitesPanel, [&dungeon] { return make<DungeonSitesPanel>(dungeon); });
    registerPanelOfId<DungeonStagesPanel>(dungeon.stagesPanel, dungeon);
    registerPanelOfId<DungeonDetailsPanel>(dungeon.detailsPanel, dungeon);
}

}

void registerScreens() {
    WorldDispatcher::registerWorld<CityWorld>(WorldName::City);
    registerDungeon(Dungeon::academy());
    registerDungeon(Dungeon::arsenal());
}

}
