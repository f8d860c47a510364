#include "model/role/MineExpData.h"

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/ModelHooks.h"
#include "model/campaign/MissionAdapter.h"

namespace veyra {
namespace {

constexpr int kFastBattleLevel = 6;

}

void MineExpData::setLv(int experience) {
    const int before = lv;
    static_cast<ExpData&>(*this) = ExpData(experience);
    // Before the popup, so that it and whoever follows it see all that the new level allows.
    GameConfig::instance().role.speedSwitch = lv >= kFastBattleLevel;
    if (lv <= before || !DataLibrary::instance().isInit()) return;
    ModelHooks::instance().levelRose.emit();
    MissionAdapter::checkAcceptableTask();
}

}
