#pragma once

#include "model/ModelMemoryPool.h"
#include "model/activity/MonthCardModel.h"
#include "model/activity/RewardRows.h"
#include "model/activity/TimeActModel.h"

namespace veyra {

/// The player's state in the activities, as lists of reward rows. Times are server seconds, and 0 for never.
class Activities {
public:
    /// The level rewards come from the pools.
    explicit Activities(ModelMemoryPool& pools) : pools_(&pools) {}

    void load(const Value& section);
    void update(const Value& changed, const Value& deleted);

    /// The level rewards that are not claimed yet.
    const std::vector<Ref<UpLevelRewardsModel>>& upLevelRewardsList() const { return upLevelRewardsList_; }

    std::vector<CheckInModel> checkList;  ///< The days of this month.
    int nowMonth = 0;                     ///< 1 to 12.
    std::string checkInLoginId;           ///< The day numbered by the count of days claimed: the next to claim.
    double checkLastLogin = 0;

    std::vector<DayLoginAwardsModel> dayLoginAwardsList;
    double loginLastLogin = 0;

    std::vector<Ref<MonthCardModel>> monthCardList;  ///< The diamond card, then the treasure card.
    std::vector<Ref<TimeActModel>> timeActList;      ///< Those that offer something on this platform.
    std::int64_t recStrengthTime = 0;                ///< The last claim of meal-time stamina.

    /// Whether the check-in day belongs to this month's half of the table. If its number is the count of days claimed,
    /// it becomes `checkInLoginId`.
    bool checkMonth(const std::string& id, int claimedDays);

private:
    void applyRecords(const Value& section);
    void buildCheckIn(const Value& info);
    void buildLoginAwards(const Value& info);
    void buildLevelRewards(const Value& claimed);
    void dropClaimedLevelRewards(const Value& info);
    void updateLevelRewards();
    void updateMonthCards(const Value& section);

    ModelMemoryPool* pools_;
    std::vector<Ref<UpLevelRewardsModel>> upLevelRewardsList_;
};

}
