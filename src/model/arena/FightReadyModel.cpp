#include "model/arena/FightReadyModel.h"

#include <algorithm>

#include "model/fight/FormInfo.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra {
namespace {

std::vector<FightReadyModel::Wave> lineUp(const std::vector<FormWave>& waves, const ItemRole& side,
                                          const Value& equips) {
    std::vector<FightReadyModel::Wave> lines;
    for (const auto& heroes : buildWaves(waves, side, equips)) {
        std::copy_n(heroes.begin(), std::min(heroes.size(), FightReadyModel::kSeats), lines.emplace_back().begin());
    }
    return lines;
}

}

FightReadyModel::FightReadyModel(const Value& fight) : isReady(fight["form"].truthy()) {
    if (!isReady) return;
    data = fight;
    roleInfo = RoleInfo(fight["roleInfo"]);
    timeTemp = toUint32(parseNumber(split(fight["vTag"].toText(), "_").front()));
    if (!fight["win"].isNull()) winTag = fight["win"].toInt();

    const FormInfo form(fight["form"]);
    atkModels = lineUp(form.atk, roleInfo.atk, fight["equip"]["atk"]);
    defModels = lineUp(form.def, roleInfo.def, fight["equip"]["def"]);
}

}
