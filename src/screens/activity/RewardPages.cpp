/*
 * Builds two reward pages, one for login days and one for role levels, from the same row layout
 * and list size. Each page turns its models into AwardEntry values and hands the whole set to its
 * scroll list, and does so again on On_Activity_Change. A press on a row's button runs the entry's
 * onClaim, which leads to recRewards: it checks the state, sends the request and announces the
 * rewards when the reply is truthy. The static tip has to exist before the first refresh, since
 * the entries are given it there.
 */
#include "screens/activity/RewardPages.h"

#include <algorithm>

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "net/ServerTime.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/activity/ActivityDays.h"
#include "screens/common/GeneralTip.h"
#include "ui/Controls.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

constexpr Point kListAt{74, 230};
// Rows of 145 in a window of 462 show three whole rows (435) and 27 of the fourth.
constexpr ListLayout kListLayout{.size = {502, 462}, .item = {502, 145}};
constexpr std::size_t kMostLevels = 18;

// Where the pieces of a login day's row lie, which the rows of the level rewards follow.
const AwardLayout kDayLoginLayout{
    .background = "upLevelRewChooserBg",
    .firstIcon = {55, 85},
    .title = {22, 10, 250, 30},
    .titleStyle = {.size = 21, .hAlign = HAlign::Left},
    .button = {430, 86},
    .buttonBorder = "btn_border_107_62",
};
// A level's row stands as a login day's does.
const AwardLayout& kUpLevelLayout = kDayLoginLayout;

}

Ref<GeneralTip> DayLoginAwardsSpr::awardsTip;
Ref<GeneralTip> UpLevelRewardsSpr::rewardsTip;

void DayLoginAwardsSpr::init() {
    addImage("upLevelRewardsBg", {0, 10});
    addImage("dayLoginAwardsBg", {2, 140});
    awardsTip = make<GeneralTip>();
    list_ = addChild(make<ScrollList<DayLoginAwardsView>>(kListLayout), kListAt);
    followData(DataEvent::On_Activity_Change, [this] { refresh(); });
    // The lambda captures nothing and reads the static when it runs, so it removes the tip that is
    // current at that moment.
    followStageEnded([] { awardsTip->remove(); });
    refresh();
}

void DayLoginAwardsSpr::refresh() {
    std::vector<AwardEntry> entries;
    const auto& days = DataLibrary::instance().activities.dayLoginAwardsList;
    for (std::size_t index = 0; index < days.size(); ++index) {
        const auto& day = days[index];
        // Days count from 1 on screen, so index 0 is titled with 1. A day that can't be claimed
        // yet carries the same "receive" caption as a claimable one; recRewards tells them apart
        // on a press.
        AwardEntry entry{.layout = &kDayLoginLayout,
                         .rewards = day.awdIdSortList(),
                         .title = Language::fillText("loginAwardsTip", {{"num", index + 1}}),
                         .caption = day.state == RewardState::Claimed ? "outReceive" : "receive",
                         .tip = awardsTip};
        // Captures a copy of the day, because the reference points into the model's list, which
        // may have changed by the time of the press.
        entry.onClaim = [this, day] { recRewards(day); };
        entries.push_back(std::move(entry));
    }
    list_->setConfigs(std::move(entries));
}

bool DayLoginAwardsSpr::checkTime() {
    return ActivityDays::loginAwardAllowed(ServerTime::instance().serverTime(),
                                           DataLibrary::instance().activities.loginLastLogin);
}

void DayLoginAwardsSpr::recRewards(const DayLoginAwardsModel& day) {
    // A claimed day says so on its button; a later one, like today's before its date, says to come back later.
    if (day.state == RewardState::Claimed) return;
    // The state is tested first, so checkTime() matters just for a claimable day: it still gets
    // the prompt if the date hasn't turned since the last claim.
    if (day.state != RewardState::Claimable || !checkTime()) return showPrompt("noTime");
    // The rewards are copied into the callback, as the reply may come after the row that owns this
    // day has been replaced.
    send(VeyraRpcTypes::AR_Type_DayLoginAwards, {{"itemId", day.id}}, [rewards = day.awd](const Value& result) {
        if (result.truthy()) announceRewards(rewards);
    });
}

void UpLevelRewardsSpr::init() {
    rewardsTip = make<GeneralTip>();
    followData(DataEvent::On_Activity_Change, [this] { refresh(); });
    followStageEnded([] { rewardsTip->remove(); });
    // Works out each reward's state from the role's level as the page opens; recRewards relies on
    // that state when a row is pressed.
    const int level = GameConfig::instance().role.expData.lv;
    for (const auto& reward : DataLibrary::instance().activities.upLevelRewardsList())
        reward->upDate(reward->stateAt(level));
    addImage("upLevelRewardsBg", {0, 10});
    list_ = addChild(make<ScrollList<UpLevelRewardsView>>(kListLayout), kListAt);
    refresh();
}

void UpLevelRewardsSpr::refresh() {
    const auto& rewards = DataLibrary::instance().activities.upLevelRewardsList();
    std::vector<AwardEntry> entries;
    // The smaller bound wins: 5 rewards give 5 rows, 30 give 18.
    for (std::size_t index = 0; index < std::min(rewards.size(), kMostLevels); ++index) {
        const auto reward = rewards[index];
        AwardEntry entry{.layout = &kUpLevelLayout,
                         .rewards = reward->awdIdSortList(),
                         .title = std::to_string(reward->lv) + Language::getTextFromId("upLevelRewards"),
                         .tip = rewardsTip};
        entry.onClaim = [this, reward] { recRewards(reward); };
        entries.push_back(std::move(entry));
    }
    list_->setConfigs(std::move(entries));
}

void UpLevelRewardsSpr::recRewards(const Ref<UpLevelRewardsModel>& reward) {
    // A reward already claimed and one whose level isn't reached are both turned away here with
    // the same prompt, and no request goes out.
    if (reward->state != RewardState::Claimable) {
        return PromptPop::instance().showPromptPop(Language::getTextFromId("noLv") + "," +
                                                   Language::getTextFromId("noReceive"));
    }
    // Holding the reference keeps the model alive until the reply is handled.
    send(VeyraRpcTypes::AR_Type_RecUpLvRewards, {{"itemId", reward->id}}, [reward](const Value& result) {
        if (result.truthy()) announceRewards(reward->lvUpAwdAct);
    });
}

}
