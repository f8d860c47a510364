#pragma once

#include "model/activity/RewardRows.h"
#include "screens/activity/AwardView.h"
#include "screens/common/ActSpr.h"
#include "ui/list/ScrollList.h"

namespace veyra {

/// The row of a login day: its rewards, the day's number and its claim.
class DayLoginAwardsView : public AwardView {
public:
    using AwardView::AwardView;
};

/// The row of a level's rewards, which stands as a login day's does.
class UpLevelRewardsView : public AwardView {
public:
    using AwardView::AwardView;
};

/// One reward for each day of logging in, claimed one a calendar date in order.
class DayLoginAwardsSpr : public ActSpr {
protected:
    void init() override;

private:
    void refresh();
    /// Whether a day's reward may be claimed now: a new calendar day since the last claim.
    static bool checkTime();
    void recRewards(const DayLoginAwardsModel& day);

    /// Shared by the login pages and made anew with each; shown while a reward is pressed.
    static Ref<GeneralTip> awardsTip;
    Ref<ScrollList<DayLoginAwardsView>> list_;
};

/// The rewards for reaching role levels that are not claimed yet, the first 18 of them.
class UpLevelRewardsSpr : public ActSpr {
protected:
    void init() override;

private:
    void refresh();
    void recRewards(const Ref<UpLevelRewardsModel>& reward);

    /// Shared by the level pages and made anew with each; shown while a reward is pressed.
    static Ref<GeneralTip> rewardsTip;
    Ref<ScrollList<UpLevelRewardsView>> list_;
};

}
