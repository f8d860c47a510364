/*
 * Unpacks fight data into formations, roles and equipment, then builds both line-ups from those
 * three, which must therefore be read first.
 */
#include "model/arena/FightReadyModel.h"

#include <algorithm>

#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra {
namespace {

std::vector<FightReadyModel::Wave> lineUp(const std::vector<FormWave>& waves, const ItemRole& side,
                                          const Value& equips) {
    std::vector<FightReadyModel::Wave> lines;
    for (const auto& heroes : buildWaves(waves, side, equips)) {
        // A wave of four heroes fills seats 0 to 3 and leaves 4 and 5 null; heroes past the sixth
        // are left out, since the array has no room for them.
        std::copy_n(heroes.begin(), std::min(heroes.size(), FightReadyModel::kSeats), lines.emplace_back().begin());
    }
    return lines;
}

}

FightReadyModel::FightReadyModel(const Value& fight) : isReady(fight["form"].truthy()) {
    if (!isReady) return;
    data = fight;
    formInfo = FormInfo(fight["form"]);
    roleInfo = RoleInfo(fight["roleInfo"]);
    equipInfo = EquipInfo(fight["equip"]);
    // The time is the part before the first underscore, so "1500_7" gives 1500.
    timeTemp = toInt64(parseNumber(split(fight["vTag"].toText(), "_").front()));
    // Fight data without a result keeps the default of 1.
    if (!fight["win"].isNull()) winTag = fight["win"].toInt();

    // The heroes wear what the battle would put on them, so that a line-up shows the power it fights with.
    atkModels = lineUp(formInfo.atk, roleInfo.atk, equipInfo.atk);
    defModels = lineUp(formInfo.def, roleInfo.def, equipInfo.def);
}

}
