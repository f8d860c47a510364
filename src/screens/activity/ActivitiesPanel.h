#pragma once

#include "screens/common/ActSpr.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The icon of one page on the strip. Its entry is the page's name, which is also its picture.
class ActivitiesView : public ListRow<std::string> {
public:
    using ListRow::ListRow;

    /// The event that asks for its page, and that the tab raises on the strip when it is tapped: the name
    /// upper-cased, with "_TOUCH" after it.
    std::string touchType() const;
    /// Slides the strip so that this icon stands at its left edge. Nothing calls it.
    void setChooserLocation();

protected:
    Point initPos() const override { return {index() * itemWidth(), 0}; }
    void init() override;
};

/// The activity pages, one at a time above a strip of their tabs. The meal-time page has no tab, and shows only when
/// the panel is opened for it.
class ActivitiesPanel : public ActivePanel {
public:
    static constexpr std::string_view FIRSTPAY_TOUCH = "FIRSTPAY_TOUCH";
    static constexpr std::string_view CHECKIN_TOUCH = "CHECKIN_TOUCH";
    static constexpr std::string_view MONTHCARD_TOUCH = "MONTHCARD_TOUCH";
    static constexpr std::string_view UPLEVELREWARDS_TOUCH = "UPLEVELREWARDS_TOUCH";
    static constexpr std::string_view LOGINAWARDS_TOUCH = "LOGINAWARDS_TOUCH";
    static constexpr std::string_view RECSTRENGTH_TOUCH = "RECSTRENGTH_TOUCH";
    /// The six page events, which the panel hears on the strip.
    static constexpr std::string_view kPageEvents[] = {FIRSTPAY_TOUCH,       CHECKIN_TOUCH,     MONTHCARD_TOUCH,
                                                       UPLEVELREWARDS_TOUCH, LOGINAWARDS_TOUCH, RECSTRENGTH_TOUCH};

    /// The event of the first page; empty for the first-pay page.
    struct Parameters {
        std::string page;
    };

    explicit ActivitiesPanel(Parameters parameters = {});

    /// The page event of the page shown, and empty after an event that names no page.
    static std::string curSprType;

    void onRelease() override;
    void showPage(std::string_view event);

private:
    void init() override;
    void buildStrip();
    void startArrow(double step);
    void stepStrip(double step);

    std::string firstPage_;
    Ref<QMSprite> pages_;
    std::unique_ptr<ActPageHost> host_;
    Ref<ScrollList<ActivitiesView>> strip_;
    Ref<QMImage> leftArrow_;
    Ref<QMImage> rightArrow_;
    JobHandle arrow_;
};

}
