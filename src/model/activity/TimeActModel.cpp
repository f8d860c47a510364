/*
 * Picks an activity's rewards out of the "actionAward" table once, when the model is built, and
 * works out their states only when the list to show is asked for. That list shares its reward
 * objects with the model, so a later call also changes the states in a list that was handed out
 * before.
 */
#include "model/activity/TimeActModel.h"

#include <algorithm>

#include "config/GameData.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/ValueReaders.h"
#include "net/LoginRecord.h"
#include "net/ServerTime.h"

namespace veyra {
namespace {

constexpr double kAlways = -1;

bool isOfferedHere(const TimeActChooserData& reward) {
    const auto& platform = LoginRecord::instance().platForm;
    // With both lists empty nothing is counted, and the reward is offered on every platform.
    if (!reward.whiteList.empty()) return std::ranges::count(reward.whiteList, platform) > 0;
    return std::ranges::count(reward.blackList, platform) == 0;
}

}

ItemAmounts TimeActChooserModel::awdIdSortList() const {
    return DataHelper::getItemIdSortListById(award);
}

void TimeActChooserModel::initState() {
    const double now = ServerTime::instance().serverTime();
    const auto [from, until] = openTime;
    // The start belongs to the window and the end does not: with {100, 200} the reward is open at
    // 100 and closed at 200. Both ends must be -1 to lift the limit.
    openState = (now >= from && now < until) || (from == kAlways && until == kAlways) ? 1 : 0;
    // Set before the early return below, so a reward that has closed or has no counter goes back
    // to NotYet.
    recState = RewardState::NotYet;

    const auto& missions = DataLibrary::instance().missionInfo;
    const auto* count = findIn(missions.progress, actTag);
    if (!openState || !count) return;
    curProgress = *count;
    if (curProgress >= actVal)
        recState = missions.completes.contains(id) ? RewardState::Claimed : RewardState::Claimable;
}

TimeActModel::TimeActModel(std::string_view activityId) : id(activityId) {
    for (const auto& row : GameData::getItems("actionAward")) {
        if (row["ui"].toText() != id) continue;
        auto reward = make<TimeActChooserModel>(row["id"].toText());
        if (isOfferedHere(*reward)) timeActChooserList.push_back(std::move(reward));
    }
}

std::vector<Ref<TimeActChooserModel>> TimeActModel::timeActChooserSSortList() {
    std::vector<Ref<TimeActChooserModel>> shown;
    for (const auto& reward : timeActChooserList) {
        reward->initState();
        // A reward without defaultShow appears once it can be claimed and drops out again when it
        // is claimed.
        if (reward->defaultShow == 1 || reward->recState == RewardState::Claimable) shown.push_back(reward);
    }
    return shown;
}

}
