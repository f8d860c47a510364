/*
 * Keeps the player's activity state by joining the server's records with rows of the game tables.
 * A load starts afresh from a whole section, while an update changes what is there; both end by
 * applying the records, which rebuilds a day list only if its record is present. The day lists
 * mark each row by its position against the count of days claimed. Level rewards are pooled models
 * that others may hold, so an update changes them in place and takes claimed ones out of both the
 * list and the pool.
 */
#include "model/activity/Activities.h"

#include <algorithm>
#include <cmath>

#include "config/GameData.h"
#include "config/SysOption.h"
#include "model/GameConfig.h"
#include "model/ValueReaders.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

// A card's place here is also its index in monthCardList and in the server's lists of end times
// and claimed flags, so the order must stay.
constexpr std::array<std::string_view, 2> kMonthCardOptions{"monthCard_diamond", "monthCard_treasure"};

// A check-in id such as "501007" holds the parity of its months and its day.
constexpr std::size_t kParityDigit = 2;
constexpr std::size_t kDayDigits = 4;

// Days count from 0 and are claimed in order, so with 3 claimed, days 0 to 2 are Claimed, day 3 is
// Claimable and day 4 is NotYet.
RewardState stateOfDay(std::ptrdiff_t day, int claimedDays) {
    if (day < claimedDays) return RewardState::Claimed;
    return day == claimedDays ? RewardState::Claimable : RewardState::NotYet;
}

}

// Starts from a fresh object that keeps only the pools; otherwise a second load would append its
// cards and activities to those of the first.
void Activities::load(const Value& section) {
    *this = Activities(*pools_);
    for (const auto option : kMonthCardOptions) monthCardList.push_back(make<MonthCardModel>(SysOption::sys(option)));
    for (const auto& id : readTexts(SysOption::sys("actionAward"))) {
        auto activity = make<TimeActModel>(id);
        if (!activity->timeActChooserList.empty()) timeActList.push_back(std::move(activity));
    }
    if (const auto& info = section["levelAwardInfo"]; isMap(info)) buildLevelRewards(info["record"]);
    applyRecords(section);
}

void Activities::update(const Value& changed, const Value& deleted) {
    if (changed.has("levelAwardInfo") || deleted.has("levelAwardInfo")) {
        // Claimed rewards leave first, so that new states are worked out only for those still
        // listed.
        dropClaimedLevelRewards(changed["levelAwardInfo"]);
        updateLevelRewards();
    }
    applyRecords(changed);
}

void Activities::applyRecords(const Value& section) {
    if (const auto& info = section["checkInInfo"]; isMap(info)) buildCheckIn(info);
    if (const auto& info = section["loginAwardsInfo"]; isMap(info)) buildLoginAwards(info);
    if (const auto& info = section["powerInfo"]; isMap(info)) {
        const double time = readFinite(info["time"]);
        // A time that is no number or has a fraction becomes 0, which reads as never claimed.
        recStrengthTime = info["time"].isNumber() && time == std::floor(time) ? toInt64(time) : 0;
    }
    updateMonthCards(section);
}

void Activities::buildCheckIn(const Value& info) {
    checkLastLogin = readFinite(info["lastLogin"]);
    // Must be set before the loop, because checkMonth() compares every row with it.
    nowMonth = info["month"].toInt();
    const int claimedDays = info["loginTimes"].toInt();

    checkList.clear();
    for (const auto& row : GameData::getItems("checkIn")) {
        const auto id = row["id"].toText();
        // The list's size before the append is the row's day, so rows of the other half of the
        // table do not shift the count.
        if (checkMonth(id, claimedDays)) checkList.emplace_back(id, stateOfDay(std::ssize(checkList), claimedDays));
    }
}

bool Activities::checkMonth(const std::string& id, int claimedDays) {
    // In month 3 the parity is '1', so "501007" belongs to it, and its digits "07" make it the
    // checkInLoginId once seven days are claimed.
    const char parity = nowMonth % 2 == 0 ? '0' : '1';
    if (id.size() <= kParityDigit || id[kParityDigit] != parity) return false;
    // A day without its two digits still belongs to the month; it is only never the next one to claim.
    if (id.size() > kDayDigits && parseNumber(id.substr(kDayDigits, 2)) == claimedDays) checkInLoginId = id;
    return true;
}

void Activities::buildLoginAwards(const Value& info) {
    loginLastLogin = readFinite(info["lastLogin"]);
    const int claimedDays = info["loginTimes"].toInt();
    dayLoginAwardsList.clear();
    for (const auto& row : GameData::getItems("dayLoginAwards")) {
        dayLoginAwardsList.emplace_back(row["id"].toText(), stateOfDay(std::ssize(dayLoginAwardsList), claimedDays));
    }
}

void Activities::buildLevelRewards(const Value& claimed) {
    for (const auto& row : GameData::getItems("roleExp")) {
        const auto id = row["id"].toText();
        if (!row["lvUpAwdAct"].truthy() || claimed.has(id)) continue;
        // The level comes from GameConfig, not from the section, so it must be current before this
        // runs.
        const auto reached = row["lv"].toInt() <= GameConfig::instance().role.expData.lv;
        const auto reward = pools_->getUpLevelRewards(id, reached ? RewardState::Claimable : RewardState::NotYet);
        if (!std::ranges::count(upLevelRewardsList_, reward)) upLevelRewardsList_.push_back(reward);
    }
}

void Activities::dropClaimedLevelRewards(const Value& info) {
    std::vector<std::string> claimedIds;
    // The ids lie one level down, inside each group: a record of {"12": 1} marks reward "12" as
    // claimed.
    for (const auto& group : info.entries()) {
        for (const auto& [id, claimed] : group.value.members()) {
            if (claimed.looselyEquals(1)) claimedIds.push_back(id);
        }
    }
    // Only a listed reward is claimed; the pool keeps whatever else it holds.
    std::vector<std::string> leaving;
    // The ids are gathered as the rewards leave the list, so the pool is told of exactly those.
    std::erase_if(upLevelRewardsList_, [&](const auto& reward) {
        if (!std::ranges::count(claimedIds, reward->id)) return false;
        leaving.push_back(reward->id);
        return true;
    });
    pools_->upLevelRewardsSynchronize(Value::arrayOf(leaving));
}

void Activities::updateLevelRewards() {
    const int level = GameConfig::instance().role.expData.lv;
    for (const auto& reward : upLevelRewardsList_) reward->upDate(reward->stateAt(level));
}

void Activities::updateMonthCards(const Value& section) {
    const auto& used = section["monthCardUsed"];
    // Every block of this section sets both claimed flags, and a flag it does not give is a day not yet claimed; a
    // part or a list of flags that is no list or map at all is left out.
    const bool readable = (section.isNull() || isMap(section)) && (!section.has("monthCardUsed") || isMap(used));
    for (int i = 0; i < std::ssize(monthCardList); ++i) {
        auto& card = *monthCardList[i];
        // An end of 0 leaves the card's earlier one in place, so an update without end times does
        // not wipe it.
        if (const double end = readFinite(section["monthCardEffectiveTime"][i]); end != 0)
            card.endTimeStamp = toInt64(end);
        if (readable) card.recState = used[i].truthy() ? 1 : 0;
    }
}

}
