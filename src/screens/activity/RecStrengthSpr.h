#pragma once

#include "model/activity/MealTimes.h"
#include "screens/common/ActSpr.h"
#include "ui/list/ActiveView.h"
#include "ui/list/Chooser.h"

namespace veyra {

/// One meal time on the stage: its picture and hours, placed by its slot. Only the one in front takes a tap.
class RecStrengthView : public ListRow<MealWindow> {
public:
    using ListRow::ListRow;

    /// Moves the icon and the hours over to another slot, as the stage turns.
    void moveToSlot(int slot, double seconds, const std::function<void()>& onStep, const std::function<void()>& onDone);

protected:
    Point initPos() const override { return {}; }
    void init() override;

private:
    Ref<QMImage> icon_;
    Ref<QMQuadText> time_;
};

/// The three meal times, the current one in front; a tap on it claims its stamina once.
class RecStrengthSpr : public ActSpr {
public:
    void onRelease() override;

protected:
    void init() override;

private:
    void build();
    void onTimeout();
    void rotate();
    void onReceive(const MealWindow& front);

    MealTimes meals_;
    Ref<Chooser<RecStrengthView>> list_;
    std::string shownFront_;
    bool rotating_ = false;
    JobHandle check_;
};

}
