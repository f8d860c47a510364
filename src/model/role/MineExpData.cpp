#include "model/role/MineExpData.h"

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/ModelHooks.h"
#include "model/campaign/MissionAdapter.h"

namespace veyra {
namespace {

constexpr int kFastBattleLevel = 6;

}

void MineExpData::upDate(int experience) {
    const int before = lv;
    ExpData::upDate(experience);
    if (lv > before && DataLibrary::instance().isInit()) {
        ModelHooks::instance().levelRose.emit();
        MissionAdapter::checkAcceptableTask();
    }
    // Last, after the reactions to a rise, as a fall sets it too.
    GameConfig::instance().role.speedSwitch = lv >= kFastBattleLevel;
}

}
