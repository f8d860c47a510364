#pragma once

#include "model/BaseData.h"
#include "model/GlobalId.h"
#include "model/RewardState.h"

namespace veyra {

/// The table's reward for reaching a level.
class UpLevelRewardsData : public BaseData {
public:
    explicit UpLevelRewardsData(std::string_view levelId) : UpLevelRewardsData("UpLevelRewardsData", levelId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    UpLevelRewardsData(std::string_view recordName, std::string_view levelId) : BaseData(recordName, levelId) {}

public:
    std::string id = text("id");
    int lv = integer("lv");
    /// In the table's order, which the claim summary keeps.
    ItemAmounts lvUpAwdAct = amounts("lvUpAwdAct");
};

/// The reward for reaching a level. Once it is claimed it leaves its list.
class UpLevelRewardsModel : public UpLevelRewardsData {
public:
    explicit UpLevelRewardsModel(std::string_view levelId, RewardState levelState = RewardState::NotYet)
        : UpLevelRewardsData("UpLevelRewardsModel", levelId),
          globalId(GlobalId::ifIndexed(levelId)),
          state(levelState) {}

    void upDate(RewardState newState) { state = newState; }
    /// Claimable if a role of that level has reached this one.
    RewardState stateAt(int roleLevel) const { return lv <= roleLevel ? RewardState::Claimable : RewardState::NotYet; }
    /// The rewards in the order that the row shows them.
    ItemAmounts awdIdSortList() const;

    std::string globalId;  ///< Empty for a plain row id.
    RewardState state;
};

/// The table's reward for the player's first, second, third day.
class DayLoginAwardsData : public BaseData {
public:
    explicit DayLoginAwardsData(std::string_view dayId) : DayLoginAwardsData("DayLoginAwardsData", dayId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    DayLoginAwardsData(std::string_view recordName, std::string_view dayId) : BaseData(recordName, dayId) {}

public:
    std::string id = text("id");
    /// In the table's order, which the claim summary keeps.
    ItemAmounts awd = amounts("awd");
};

/// One day's login reward and whether it is claimed.
class DayLoginAwardsModel : public DayLoginAwardsData {
public:
    explicit DayLoginAwardsModel(std::string_view dayId, RewardState dayState = RewardState::Claimed)
        : DayLoginAwardsData("DayLoginAwardsModel", dayId), globalId(GlobalId::ifIndexed(dayId)), state(dayState) {}

    void upDate(RewardState newState) { state = newState; }
    /// The rewards in the order that the row shows them.
    ItemAmounts awdIdSortList() const;

    std::string globalId;  ///< Empty for a plain row id.
    RewardState state;
};

/// One day of the monthly check-in, as the table gives it.
class CheckInData : public BaseData {
public:
    explicit CheckInData(std::string_view dayId) : CheckInData("CheckInData", dayId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    CheckInData(std::string_view recordName, std::string_view dayId) : BaseData(recordName, dayId) {}

public:
    std::string id = text("id");
    std::string itemId = text("itemId");
    int count = integer("count");
};

/// One day of the monthly check-in and whether it is done.
class CheckInModel : public CheckInData {
public:
    explicit CheckInModel(std::string_view dayId, RewardState dayState = RewardState::NotYet)
        : CheckInData("CheckInModel", dayId), checkState(dayState) {}

    RewardState checkState;
};

}
