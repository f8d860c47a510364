#pragma once

#include <array>

#include "model/fight/EquipInfo.h"
#include "model/fight/FormInfo.h"
#include "model/fight/ItemRole.h"
#include "model/hero/FightHeroModel.h"

namespace veyra {

/// Both line-ups of an arena match or a stored fight, for showing them before or after it.
class FightReadyModel {
public:
    static constexpr std::size_t kSeats = 6;
    /// Null for an empty seat.
    using Wave = std::array<Ref<FightHeroModel>, kSeats>;

    /// Takes fight data. Without formations in it, the model is not ready and holds nothing.
    explicit FightReadyModel(const Value& fight = {});

    bool isReady = false;
    Value data;         ///< The fight data, for a replay.
    FormInfo formInfo;  ///< Each side's waves of seats.
    RoleInfo roleInfo;
    EquipInfo equipInfo{Value()};  ///< Each side's pieces, which its heroes wear.
    std::vector<Wave> atkModels;
    std::vector<Wave> defModels;
    std::int64_t timeTemp = 0;  ///< When it was fought, in server seconds.
    int winTag = 1;             ///< 1 if the attacker won.
};

}
