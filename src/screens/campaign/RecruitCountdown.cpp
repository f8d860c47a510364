/*
 * Shows a summoner's portrait over the remaining time, which it asks of PveWorld::getShowTime() at
 * each tick rather than counting by itself. PveWorld listens for its kComplete and then takes it
 * away.
 */
#include "screens/campaign/RecruitCountdown.h"

#include "model/DataLibrary.h"
#include "net/ServerTime.h"
#include "screens/campaign/PveWorld.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

constexpr double kPortraitScale = 0.8;
constexpr Rect kTimeBox{-58, 48, 130, 38};
constexpr double kRefreshInterval = 0.1;

}

void RecruitCountdown::init() {
    setName("recruitCountdown");
    addChild(summonerIcon(SummonerModel(summonerId_)))->setScale(kPortraitScale);
    timeLeft_ = addText("", kTimeBox, {.size = 30, .hAlign = HAlign::Left, .stroke = true});
    onTap(refOf(this), [] { openPanel(PanelRemark::ROLE_RECRUIT_PANEL); });

    refresh();
    runtimeClock().repeatCall(this, kRefreshInterval, 0, [this] { refresh(); });
}

void RecruitCountdown::refresh() {
    const double left = PveWorld::getShowTime();
    // Zero also stands for no offer at all, so an offer dropped elsewhere ends the countdown at
    // the next tick.
    if (left <= 0) return dispatchEventWith(kComplete);
    timeLeft_->setText(ServerTime::transformFormatDateTime(left));
}

}
