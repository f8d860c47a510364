#include "screens/activity/ActivitiesPanel.h"

#include <algorithm>

#include "display/Stage.h"
#include "screens/activity/CheckInSpr.h"
#include "screens/activity/RecStrengthSpr.h"
#include "screens/activity/RewardPages.h"
#include "screens/common/ViewDesigner.h"
#include "screens/pay/FirstPayPanel.h"
#include "screens/pay/MonthCardPanel.h"
#include "support/Log.h"
#include "support/Text.h"
#include "ui/assets/PngLoader.h"
#include "ui/core/QMGameStage.h"
#include "ui/list/BaseChooser.h"

namespace veyra {
namespace {

constexpr Point kStripAt{44, 700};
constexpr ListLayout kStripLayout{.size = {555, 97}, .item = {111, 97}, .scroll = {.path = ScrollAxis::SCROLL_X}};
constexpr Point kIconAt{51, 47};
constexpr double kArrowStep = 2;
constexpr double kArrowSeconds = 0.01;

/// Where a page that was laid out for a panel of its own stands here, made smaller to stay between the bars and the
/// strip. Pages laid out for this panel stand at its origin.
struct Placing {
    std::string_view event;
    double scale;
    Point at;
};
constexpr Placing kPlacings[] = {
    {ActivitiesPanel::CHECKIN_TOUCH, 0.82, {58, 8}},
    {ActivitiesPanel::FIRSTPAY_TOUCH, 0.82, {58, 128}},
    {ActivitiesPanel::MONTHCARD_TOUCH, 0.88, {38, 128}},
};

const std::vector<std::string> kTabs{"firstPay", "checkIn", "monthCard", "upLevelRewards", "loginAwards"};

/// The page of an event; none for an event without one, or a page that this game does not build here.
Ref<ActSpr> pageOf(std::string_view event) {
    if (event == ActivitiesPanel::FIRSTPAY_TOUCH) return make<FirstPaySpr>();
    if (event == ActivitiesPanel::CHECKIN_TOUCH) return make<CheckInSpr>();
    if (event == ActivitiesPanel::MONTHCARD_TOUCH) return make<MonthCardSpr>();
    if (event == ActivitiesPanel::UPLEVELREWARDS_TOUCH) return make<UpLevelRewardsSpr>();
    if (event == ActivitiesPanel::LOGINAWARDS_TOUCH) return make<DayLoginAwardsSpr>();
    if (event == ActivitiesPanel::RECSTRENGTH_TOUCH) return make<RecStrengthSpr>();
    return nullptr;
}

}

std::string ActivitiesPanel::curSprType;

std::string ActivitiesView::touchType() const {
    std::string type = config;
    for (auto& letter : type) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return type + "_TOUCH";
}

void ActivitiesView::setChooserLocation() {
    if (const auto strip = parentChooser()) {
        ViewDesigner::setChooserLocation(*strip, initPos().x, kStripLayout.size.width);
    }
}

void ActivitiesView::init() {
    setViewBtn("activityTab", config, kIconAt, [this] {
        const auto event = std::ranges::find(ActivitiesPanel::kPageEvents, touchType());
        if (event == std::end(ActivitiesPanel::kPageEvents)) return logDebug("No page event for the tab {}", config);
        parentChooser()->dispatchEventWith(EventType<>{*event});
    });
}

ActivitiesPanel::ActivitiesPanel(Parameters parameters)
    : ActivePanel({.pngs = {"roleChoose", "checkInAct", "recStrengthAct", "upLevelRewardsAct"}}),
      firstPage_(parameters.page.empty() ? std::string(FIRSTPAY_TOUCH) : std::move(parameters.page)) {}

void ActivitiesPanel::init() {
    pages_ = addSprite();
    host_ = std::make_unique<ActPageHost>(*pages_);
    curSprType = firstPage_;
    addImage("actChooserBg", {0, 680});
    leftArrow_ = addImage("roleChoose_left", {-5, 715});
    rightArrow_ = addImage("roleChoose_right", {591, 715});
    onPress(leftArrow_, [this] { startArrow(kArrowStep); });
    onPress(rightArrow_, [this] { startArrow(-kArrowStep); });
    onStageEnded([this] { arrow_.cancel(); });
    PngLoader::load({"mc_fbBtnEffect"}, this, [this] { buildStrip(); });
}

void ActivitiesPanel::buildStrip() {
    strip_ = addChild(make<ScrollList<ActivitiesView>>(kStripLayout, kTabs), kStripAt);
    for (const auto event : kPageEvents) {
        strip_->chooser().addEventListener(EventType<>{event}, this, [this, event] { showPage(event); });
    }
    // The first page comes the way of a tab's tap; an event that names no page is heard by none, and shows none.
    const auto first = std::ranges::find(kPageEvents, curSprType);
    if (first == std::end(kPageEvents)) return showPage(curSprType);
    strip_->chooser().dispatchEventWith(EventType<>{*first});
}

void ActivitiesPanel::showPage(std::string_view event) {
    // The page shown goes before the next one is made.
    host_->clear();
    auto page = pageOf(event);
    if (!page) logDebug("No activity page for {}", event);
    const bool shown = page != nullptr;
    for (const auto& placing : kPlacings) {
        if (!page || placing.event != event) continue;
        page->setScale(placing.scale);
        page->setPosition(placing.at);
    }
    // The page stands in its container before it is named the one shown.
    host_->show(std::move(page));
    curSprType = shown ? std::string(event) : "";
    if (strip_) strip_->chooser().refresh();
}

void ActivitiesPanel::startArrow(double step) {
    if (arrow_.active()) return;
    arrow_ = runtimeClock().repeatCall(this, kArrowSeconds, 0, [this, step] { stepStrip(step); });
}

void ActivitiesPanel::stepStrip(double step) {
    if (!strip_) return;
    auto& chooser = strip_->chooser();
    const double x = chooser.x();
    if (step > 0 && x + step <= 0) chooser.setX(x + step);
    if (step < 0 && chooser.width() + x + step >= kStripLayout.size.width) chooser.setX(x + step);
}

void ActivitiesPanel::onRelease() {
    arrow_.cancel();
    // Nothing that the arrows or the tabs raise reaches the panel while its page goes.
    for (const auto& arrow : {leftArrow_, rightArrow_}) {
        if (arrow) arrow->removeEventListener(kTouch, this);
    }
    QMGame::stage().removeEventListener(QMGameStage::STAGE_ENDED, this);
    if (strip_) {
        for (const auto event : kPageEvents) strip_->chooser().removeEventListener(EventType<>{event}, this);
    }
    if (host_) host_->clear();
    ActivePanel::onRelease();
}

}
