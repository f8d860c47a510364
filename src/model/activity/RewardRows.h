#pragma once

#include "model/BaseData.h"
#include "model/RewardState.h"

namespace veyra {

/// The reward for reaching a level. Once it is claimed it leaves its list.
class UpLevelRewardsModel : public BaseData {
public:
    explicit UpLevelRewardsModel(std::string_view levelId) : BaseData("UpLevelRewardsModel", levelId) {}

    /// Claimable if a role of that level has reached this one.
    void upDate(int roleLevel) { state = lv <= roleLevel ? RewardState::Claimable : RewardState::NotYet; }

    std::string id = text("id");
    int lv = integer("lv");
    /// In the table's order, which the claim summary keeps; the row shows them sorted.
    ItemAmounts lvUpAwdAct = amounts("lvUpAwdAct");
    RewardState state = RewardState::NotYet;
};

/// The reward for the player's first, second, third day.
class DayLoginAwardsModel : public BaseData {
public:
    DayLoginAwardsModel(std::string_view dayId, RewardState dayState)
        : BaseData("DayLoginAwardsModel", dayId), state(dayState) {}

    std::string id = text("id");
    /// In the table's order, which the claim summary keeps; the row shows them sorted.
    ItemAmounts awd = amounts("awd");
    RewardState state;
};

/// One day of the monthly check-in.
class CheckInModel : public BaseData {
public:
    CheckInModel(std::string_view dayId, RewardState dayState)
        : BaseData("CheckInModel", dayId), checkState(dayState) {}

    std::string id = text("id");
    std::string itemId = text("itemId");
    int count = integer("count");
    RewardState checkState;
};

}
