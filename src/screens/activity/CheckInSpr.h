#pragma once

#include "model/activity/RewardRows.h"
#include "screens/common/ActSpr.h"
#include "ui/list/ActiveView.h"
#include "ui/list/Chooser.h"

namespace veyra {

/// One day of the month's check-in: its reward, and a mark once it is claimed. A tap on the day to claim checks in.
class CheckInView : public ListRow<CheckInModel> {
public:
    using ListRow::ListRow;

    static constexpr int kColumns = 6;

protected:
    Point initPos() const override { return {(index() % kColumns) * itemWidth(), (index() / kColumns) * itemHeight()}; }
    void init() override;
};

/// The month's check-in rewards on a grid, and the button that checks in once a check-in day.
class CheckInSpr : public ActSpr {
public:
    /// The day whose claim was sent last.
    const std::string& checkInModelId() const { return checkInModelId_; }
    /// Whether today is a check-in day: a new day since the last check-in, as the device's clock tells days.
    static bool checkTime();

protected:
    void init() override;

private:
    void refresh();
    void onCheckIn();
    void claim(const CheckInModel& day);
    void announce() const;

    Ref<Chooser<CheckInView>> grid_;
    Ref<QMImage> month_;
    Ref<QMButton> button_;
    std::string checkInModelId_;
};

}
