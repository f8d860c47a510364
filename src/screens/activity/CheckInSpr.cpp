/*
 * Shows the month's check-in days and sends the claim for one of them. A tap on a day and the
 * button both lead to claim(), whose successful reply opens the reward dialog. The reply does not
 * touch the grid: marks, caption and month picture are drawn again from the shared activity data
 * when a change of it is announced.
 */
#include "screens/activity/CheckInSpr.h"

#include <fmt/core.h>

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "net/ServerTime.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/activity/ActivityDays.h"
#include "screens/activity/AwardView.h"
#include "screens/common/RowIcons.h"
#include "ui/Controls.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr Size kCell{85, 86};
constexpr Point kGridAt{64, 235};
constexpr Point kIconAt{40, 40};
constexpr Point kMarkAt{10, 20};
constexpr Point kMonthAt{465, 695};
constexpr Point kButtonAt{265, 710};

std::string monthPicture() {
    // The picture's number is one below nowMonth, so 5 gives Month_4.
    return fmt::format("Month_{}", DataLibrary::instance().activities.nowMonth - 1);
}

}

bool CheckInSpr::checkTime() {
    return ActivityDays::checkInAllowed(ServerTime::instance().serverTime(),
                                        DataLibrary::instance().activities.checkLastLogin);
}

void CheckInView::init() {
    addIcon(*this, ItemAmount{config.itemId, config.count}, kIconAt, {.scale = 0.9, .fontSize = 28});
    pushImage("checkChoose", kMarkAt)->setVisible(config.checkState == RewardState::Claimed);
    onRowTap([this] { dispatchClickEvent(); });
}

void CheckInSpr::init() {
    followData(DataEvent::On_Activity_Change, [this] { refresh(); });
    // The picture spans the screen around its window; the bars beside the window keep their taps.
    addImage("checkInBg")->setTouchable(false);
    grid_ = addChild(make<Chooser<CheckInView>>(kCell), kGridAt);
    grid_->onClick(this, [this](const CheckInModel& day) {
        // A claimed day wears its mark; a later one, like today's before its check-in day has come, says to wait.
        if (day.checkState == RewardState::Claimed) return;
        // The time is asked again at the tap, since the caption is only as fresh as the last
        // refresh().
        if (day.checkState == RewardState::Claimable && CheckInSpr::checkTime()) return claim(day);
        showPrompt("noTime");
    });
    month_ = addImage(monthPicture(), kMonthAt);
    button_ = addButton("btn_blue_88_45", kButtonAt, [this] { onCheckIn(); },
                        {.caption = "qiandao", .captionStyle = {.size = 25}});
    button_->setName("checkInButton");
    // The first fill comes last because refresh() uses the grid, the picture and the button.
    refresh();
}

void CheckInSpr::refresh() {
    const auto& activities = DataLibrary::instance().activities;
    button_->setCaption(Language::getTextFromId(CheckInSpr::checkTime() ? "qiandao" : "outQiandao"));
    month_->setPicture(monthPicture());
    grid_->setConfigs(activities.checkList);
}

// Looks for the listed day that the activity data names as the one to check in. If it is missing,
// not claimable or too early, the press does nothing, whereas a tap on such a day in the grid
// prompts.
void CheckInSpr::onCheckIn() {
    const auto& activities = DataLibrary::instance().activities;
    for (const auto& day : activities.checkList) {
        if (day.id == activities.checkInLoginId && day.checkState == RewardState::Claimable &&
            CheckInSpr::checkTime()) {
            return claim(day);
        }
    }
}

void CheckInSpr::claim(const CheckInModel& day) {
    // Kept before sending, because announce() reads it when the reply arrives. The request itself
    // carries no day.
    checkInModelId_ = day.id;
    send(VeyraRpcTypes::AR_Type_CheckIn, Value::object(), [this](const Value& result) {
        if (result.truthy()) announce();
    });
}

void CheckInSpr::announce() const {
    const auto& row = GameData::getItemConfig(checkInModelId_);
    // An id without a config row opens no dialog, although the claim went through.
    if (row.isObject()) announceRewards({{row["itemId"].toText(), row["count"].toInt()}});
}

}
