#pragma once

#include "screens/campaign/stages/StageDetailsPanel.h"
#include "screens/dungeon/Dungeon.h"

namespace veyra {

/// The details of a dungeon stage. It can only be fought; the server checks the tries and the helper's price.
class DungeonDetailsPanel : public StageDetailsPanel {
public:
    DungeonDetailsPanel(const Dungeon& dungeon, std::string_view stageId)
        : StageDetailsPanel(stageId), dungeon_(dungeon) {}

protected:
    void init() override;

private:
    const Dungeon& dungeon_;
};

}
