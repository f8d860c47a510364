#pragma once

#include "model/activity/TimeActModel.h"
#include "screens/common/ActSpr.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class QMMovieClip;

struct TimeActTouch : Event {
    Ref<TimeActModel> activity;
};

/// The icon of one time-limited activity on the strip, with a glow behind the one shown.
class TimeActView : public ListRow<Ref<TimeActModel>> {
public:
    using ListRow::ListRow;

    /// Slides the strip so that this icon stands at its left edge. Nothing calls it.
    void setChooserLocation();

protected:
    Point initPos() const override { return {index() * itemWidth(), 0}; }
    void init() override;

private:
    void keepGlowMoving(const Ref<QMMovieClip>& glow, int layer);
};

/// The time-limited activities: a strip of their icons, and the rewards of the one chosen.
class TimeActPanel : public ActivePanel {
public:
    /// Announced on the strip.
    static constexpr EventType<TimeActTouch> TIMEACT_TOUCH{"TIMEACT_TOUCH"};

    TimeActPanel() : ActivePanel({.pngs = {"roleChoose", "timeAct"}}) {}

    void onRelease() override;

private:
    void init() override;
    void showNotify() override;
    void hideNotify() override;
    void buildStrip();
    void choose(const TimeActTouch& touch);

    Ref<ScrollList<TimeActView>> strip_;
    ActPageHost host_{*this};
};

}
