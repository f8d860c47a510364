#pragma once

#include "model/role/VipModel.h"

namespace veyra {

/// The VIP levels and skills of the tables, and the choice of the player's own level.
class VipLevels {
public:
    /// Builds the lists and chooses the player's level.
    void load(const Value& section);
    /// Takes new counters. They replace the last record, so a counter that they leave out is 0 after the next choice.
    void update(const Value& section);
    /// Makes GameConfig::vip the last level that the player's score reaches, with the counters of the last record.
    void chooseLevel() const;

    /// A model of the starting row stands in for an unknown id.
    VipModel getVipModelFromId(std::string_view id) const;

    std::vector<VipModel> vipModelList;
    std::vector<VipSkillModel> vipSkillModelList;

private:
    Value lastRecord_;
};

}
