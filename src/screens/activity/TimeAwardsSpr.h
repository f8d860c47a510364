#pragma once

#include "model/activity/TimeActModel.h"
#include "screens/activity/AwardView.h"
#include "screens/common/ActSpr.h"
#include "ui/list/ScrollList.h"

namespace veyra {

/// The layer of the time-limited activities' pages, which adds nothing to a page.
class TimeActSpr : public ActSpr {};

/// The row of a time-limited reward: its rewards, its description, its progress and its claim.
class TimeAwardsView : public AwardView {
public:
    using AwardView::AwardView;
};

/// The rewards of one time-limited activity, under its time and description. It follows the mission counters.
class TimeAwardsSpr : public TimeActSpr {
public:
    /// Shows the activity now current, and goes back to the top of the list for another activity.
    void update();

protected:
    void init() override;

private:
    void placeLines();
    void claim(const Ref<TimeActChooserModel>& reward);
    AwardEntry entryOf(const Ref<TimeActChooserModel>& reward);

    /// Shared by the activity pages and made anew with each; shown while a reward is pressed.
    static Ref<GeneralTip> awardsTip;
    Ref<QMQuadText> timeLine_;
    Ref<QMQuadText> description_;
    Ref<ScrollList<TimeAwardsView>> list_;
    std::string curActId_;
};

}
