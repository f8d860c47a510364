/*
 * Pays the rewards for checking in, logging in, reaching a level and meeting a timed activity's
 * target. Each claim finds its row in the content tables, checks it against the role's record,
 * then writes the new record and grants the goods. The checks come before the first edit, so a
 * refused claim leaves no half-made change. The monthly and daily resets that these records rely
 * on are made in Upkeep.
 */
#include <algorithm>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/Upkeep.h"
#include "support/Numbers.h"

namespace veyra::sandbox {
namespace {

constexpr int kCheckInDayStarts = 6;

// Compares calendar dates and ignores the hour. Year and month go first, since 1 February is later
// than 31 January though its day is smaller.
bool laterDate(const std::tm& now, const std::tm& last) {
    if (now.tm_year != last.tm_year) return now.tm_year > last.tm_year;
    if (now.tm_mon != last.tm_mon) return now.tm_mon > last.tm_mon;
    return now.tm_mday > last.tm_mday;
}

/// The row at that place of a table, or null past its end.
const Value& rowAt(std::span<const Value> rows, int index) {
    // The result is a reference, so the null it may refer to has to outlive the call.
    static const Value none;
    return index >= 0 && index < std::ssize(rows) ? rows[index] : none;
}

Value checkIn(Call& call) {
    auto& role = call.role();
    const auto& info = role.get(section::Activity, "checkInInfo");
    const double last = info["lastLogin"].toNumber();
    const auto now = localTime(call.now);
    const auto then = localTime(last);
    // Within one date a second check-in passes only across the six o'clock mark: after one at
    // 02:00 another is accepted at 06:00, but after one at 07:00 the next must wait for a later
    // date.
    const bool newDay = laterDate(now, then) || (now.tm_mday == then.tm_mday && then.tm_hour < kCheckInDayStarts &&
                                                 now.tm_hour >= kCheckInDayStarts);
    // The second half of newDay compares only the day of the month, so a clock set back by a month
    // could satisfy it without the test against last.
    require(call.now >= last && newDay, Refusal::AlreadyDone);

    // Days count from 00 within the rows of the month's parity.
    const char parity = info["month"].toInt() % 2 == 0 ? '0' : '1';
    // The count of check-ins made this month is also the number of the next day's row. In March
    // after four check-ins, the row sought has '1' as the third character of its id and ends in
    // 04.
    const int day = info["loginTimes"].toInt();
    const Value* reward = nullptr;
    for (const auto& row : call.content.rows("checkIn")) {
        const auto id = row["id"].toText();
        if (id.size() == 6 && id[2] == parity && parseNumber(id.substr(4)) == day) reward = &row;
    }
    require(reward != nullptr, Refusal::NotOpen);

    auto& record = role.edit(section::Activity, "checkInInfo");
    record.set("loginTimes", day + 1);
    record.set("lastLogin", call.now);
    role.grant((*reward)["itemId"], (*reward)["count"].toNumber());
    return true;
}

Value claimLoginAward(Call& call) {
    auto& role = call.role();
    const auto& info = role.get(section::Activity, "loginAwardsInfo");
    const double last = info["lastLogin"].toNumber();
    require(call.now >= last && laterDate(localTime(call.now), localTime(last)), Refusal::AlreadyDone);
    const int day = info["loginTimes"].toInt();
    // The count of awards taken is the index of the next one, so after two claims the third row is
    // due. Past the last row the claim is refused.
    const auto& row = rowAt(call.content.rows("dayLoginAwards"), day);
    require(row.isObject(), Refusal::NotOpen);
    // The client must name the award that is due; it cannot pick another.
    require(row["id"].toText() == call.param["itemId"].toText(), Refusal::BadParameter);

    auto& record = role.edit(section::Activity, "loginAwardsInfo");
    record.set("loginTimes", day + 1);
    record.set("lastLogin", call.now);
    role.grantAll(row["awd"]);
    return true;
}

Value claimLevelReward(Call& call) {
    auto& role = call.role();
    const auto& row = call.content.row(call.param["itemId"]);
    // The id is looked up without naming a table, so the count makes sure that the row belongs to
    // roleExp.
    require(row.isObject() && row["lvUpAwdAct"].truthy() && std::ranges::count(call.content.rows("roleExp"), row) > 0,
            Refusal::BadParameter);
    const auto id = row["id"].toText();
    require(!role.get(section::Activity, "levelAwardInfo")["record"][id].truthy(), Refusal::AlreadyDone);
    require(role.level() >= row["lv"].toInt(), Refusal::LevelTooLow);

    role.edit(section::Activity, "levelAwardInfo").edit("record").set(id, 1);
    role.grantAll(row["lvUpAwdAct"]);
    return true;
}

/// A row names the platforms it is offered on, or those it is not offered on when it names none.
bool offeredOn(const Value& row, const std::string& platform) {
    const auto named = [&](const Value& list) {
        return std::ranges::any_of(list.items(), [&](const Value& code) { return code.toText() == platform; });
    };
    // A white list with entries decides alone, and the black list is then not consulted.
    if (row["whiteList"].size() > 0) return named(row["whiteList"]);
    return !named(row["blackList"]);
}

/// A row of a time-limited activity pays once, on the platforms it is offered on, while its span is open and its
/// counter has reached the target.
Value claimTimedAward(Call& call) {
    auto& role = call.role();
    const auto& row = call.content.row(call.param["taId"]);
    require(row.isObject() && std::ranges::count(call.content.rows("actionAward"), row) > 0, Refusal::BadParameter);
    require(offeredOn(row, call.platform), Refusal::NotOpen);
    const double opens = row["openTime"][0].toNumber();
    const double closes = row["openTime"][1].toNumber();
    // Two values of -1 mean no time limit. Otherwise the closing moment is already outside: a span
    // of 100 to 200 accepts 199 and refuses 200.
    require((opens == -1 && closes == -1) || (call.now >= opens && call.now < closes), Refusal::NotOpen);
    const auto id = row["id"].toText();
    // The mark shares its map with the tasks that startNewDay clears, so a row flagged daily can
    // pay again on a later day, while others stay claimed.
    require(!role.get(section::Mission, "task")[id].truthy(), Refusal::AlreadyDone);
    const double reached = role.get(section::Mission, "tagValue")[row["actTag"].toText()].toNumber();
    require(reached >= row["actVal"].toNumber(), Refusal::NotOpen);

    role.edit(section::Mission, "task").set(id, 1);
    role.grantAll(row["award"]);
    return true;
}

}

Commands activityCommands() {
    return {{VeyraRpcTypes::GI_Type_ActRec, claimTimedAward},
            {VeyraRpcTypes::AR_Type_CheckIn, checkIn},
            {VeyraRpcTypes::AR_Type_RecUpLvRewards, claimLevelReward},
            {VeyraRpcTypes::AR_Type_DayLoginAwards, claimLoginAward}};
}

}
