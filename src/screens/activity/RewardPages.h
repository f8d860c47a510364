#pragma once

#include "screens/activity/ActSpr.h"
#include "screens/activity/AwardView.h"
#include "ui/list/ScrollList.h"

namespace veyra {

/// One reward for each day of logging in, claimed one a calendar date in order.
class DayLoginAwardsSpr : public ActSpr {
protected:
    void init() override;

private:
    void refresh();

    Ref<ScrollList<AwardView>> list_;
};

/// The rewards for reaching role levels that are not claimed yet, the first 18 of them.
class UpLevelRewardsSpr : public ActSpr {
protected:
    void init() override;

private:
    void refresh();

    Ref<ScrollList<AwardView>> list_;
};

}
