#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/Object.h"
#include "support/Value.h"

namespace veyra {

class FightHeroModel;
struct ItemRole;

/// One seat of a formation in fight data.
struct ItemForm {
    explicit ItemForm(const Value& seat);

    /// Empty for a free seat.
    std::string id;
    std::string exp = "0";
    /// The rarity's row.
    std::string rare = "0";
    /// Skill levels, in the order of the hero's skills.
    Value sk = Value::array();
    /// The global ids of the worn pieces by slot, the empty text for none.
    Value eq = Value::array();
    /// The attribute books.
    Value bk = Value::object();
    /// The figure to show in place of the rarity's; below 0 for none.
    std::int32_t avaTest = -1;
    /// What a hero model is updated with. Only these keys are kept, so stars and training never reach a battle.
    Value record;
};

using FormWave = std::vector<ItemForm>;
/// By seat; a free seat is empty.
using HeroWave = std::vector<Ref<FightHeroModel>>;

/// The "form" of fight data: the waves of both sides.
struct FormInfo {
    FormInfo() = default;
    explicit FormInfo(const Value& form);

    std::vector<FormWave> atk;
    std::vector<FormWave> def;
};

/// The heroes of one side's waves. `equips` is the side's entry in the "equip" of the fight data.
std::vector<HeroWave> buildWaves(const std::vector<FormWave>& waves, const ItemRole& role, const Value& equips,
                                 std::string_view fightTag = {});

}
