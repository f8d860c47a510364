/*
 * Chooses the world that a guide leads to, by name or from where the player is now.
 */
#include "screens/guide/GuidePlaces.h"

#include "ui/core/QMGameStage.h"
#include "ui/screen/Navigation.h"

namespace veyra {

Ref<ActiveWorld> guideWorld(std::string_view name) {
    if (name == WorldName::Build || name == WorldName::Pve || name == WorldName::Formation) {
        return WorldDispatcher::get(name);
    }
    // MainGuide::setWorld() takes null as a sign to leave the player where he is.
    return nullptr;
}

Ref<ActiveWorld> worldToStayIn() {
    const auto& stage = QMGame::gameStage();
    const bool nowhere = !stage.curWorld() || stage.curWorldIs(WorldName::Preloader);
    return nowhere ? WorldDispatcher::get(WorldName::Build) : stage.curWorld();
}

}
