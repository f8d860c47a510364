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

    /// Where a window stands on the stage, and how its icon looks there.
    struct Slot {
        double alpha;
        double scale;
        Point icon;
        Point hours;
    };
    /// Slot 0 is the current window, in front; 1 the previous one, upper right; 2 the next one, upper left.
    static const Slot& location(int slot);

    /// The icon and the hours text, which the stage moves as it turns.
    const Ref<QMImage>& icon() const { return icon_; }
    const Ref<QMQuadText>& time() const { return time_; }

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

    /// The current window at the last working out of the order, the current one at the working out before that, and
    /// the window of the last claim. Every page shares them for the whole run, so a page built later starts from what
    /// the one before it saw and does not turn at once.
    static std::string nowShowFoodType;
    static std::string preShowFoodType;
    static std::string preRecFoodType;

protected:
    void init() override;

private:
    /// The windows in their order at this hour, the current one first; the names above move on with it.
    std::optional<MealTimes::Order> recStrengthListSort();
    /// The window of the last claim; the one after the current window while there never was a claim.
    std::string getPreFoodType(const MealTimes::Order& order) const;
    void build();
    /// Lists the windows in the order last worked out.
    void showOrder();
    void onTimeout();
    void rotate();
    void onReceive(const MealWindow& front);

    MealTimes meals_;
    /// The order last worked out; none when the meal times are not three windows of hours.
    std::optional<MealTimes::Order> order_;
    Ref<Chooser<RecStrengthView>> list_;
    bool rotating_ = false;
    JobHandle check_;
};

}
