#pragma once

#include "ui/screen/WorldDispatcher.h"

namespace veyra {

/// A plain background, without bars or music, on which the team is edited.
class FormationWorld : public ActiveWorld {
public:
    FormationWorld() : ActiveWorld(WorldName::Formation) {}

    /// Makes the next show open the team's editing panel.
    void setHeroMainMode();
};

}
