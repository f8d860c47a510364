/*
 * Runs stage fights from start to reward. A fight takes two calls: startFight checks the stage,
 * takes the price and notes the stage in the private section, and endFight takes that note back
 * and pays a win. A sweep skips the battle and pays several wins at once on a stage already won.
 * Both pay through rewardWin, which checks nothing itself, so requireOpen has to run before it.
 * Progress sits in the fight section under the stage's parent, then the stage.
 */
#include <algorithm>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/FightData.h"
#include "sandbox/server/RecruitOffer.h"
#include "sandbox/server/Upkeep.h"

namespace veyra::sandbox {
namespace {

constexpr int kMostSweeps = 10;
/// Sweeping more than one round at once is a privilege of this VIP level.
constexpr int kSweepTenVipLevel = 5;
// Other values of a dungeon's "day" are compared with tm_wday, where 0 is Sunday and 6 is
// Saturday.
constexpr int kEveryDay = -1;

const Value& stageOf(const Call& call, const Value& id) {
    const auto& stage = call.content.row(id);
    const auto family = familyOf(id);
    // A stage without a parent is refused because progress is filed under the parent's id.
    require((family == Family::Stage || family == Family::EliteStage) && stage["parentId"].truthy(),
            Refusal::BadParameter);
    return stage;
}

/// A stage's entry of "map" (won) or "mapCT" (fights today).
const Value& progress(const Role& role, std::string_view key, const Value& stage) {
    return role.get(section::Fight, key)[stage["parentId"].toText()][stage["id"].toText()];
}

Value& editProgress(Role& role, std::string_view key, const Value& stage) {
    return role.edit(section::Fight, key).edit(stage["parentId"].toText()).edit(stage["id"].toText());
}

bool isWon(const Role& role, const Value& stage) {
    return progress(role, "map", stage).truthy();
}

// Dungeon stages open by weekday and can be neither swept nor reset.
bool isInDungeon(const Value& stage) {
    return familyOf(stage["parentId"]) != Family::Site;
}

void requireOpen(Call& call, const Value& stage, int fights) {
    const auto& role = call.role();
    require(!stage["frontPoint"].truthy() || isWon(role, call.content.row(stage["frontPoint"])), Refusal::NotOpen);
    if (isInDungeon(stage)) {
        const int day = call.content.row(stage["parentId"])["day"].toInt();
        require(day == kEveryDay || day == localTime(call.now).tm_wday, Refusal::NotOpen);
    }
    // The whole batch must fit: with "ct" 3 and 2 used, one more fight passes, but a sweep of two
    // is refused.
    require(progress(role, "mapCT", stage).toInt() + fights <= stage["ct"].toInt(), Refusal::NoTriesLeft);
}

/// Counts a win, rolls the stage's "award" rows, [id, count, chance], and grants them.
Value rewardWin(Call& call, const Value& stage) {
    auto& role = call.role();
    const bool elite = familyOf(stage["id"]) == Family::EliteStage;
    // Only a win raises "mapCT", so a defeat costs its stamina but no try.
    const int wins = progress(role, "mapCT", stage).toInt() + 1;
    editProgress(role, "mapCT", stage) = wins;
    role.count(isInDungeon(stage) ? "tsbz" : elite ? "jyfb" : "fb");
    role.count((elite ? "jyfbpass_" : "fbpass_") + stage["id"].toText());

    Value award{{std::string(itemId::Experience), stage["exp"]}};
    for (const auto& drop : stage["award"].items()) {
        if (call.random() < drop[2].toNumber()) award.set(drop[0].toText(), drop[1]);
    }
    role.grantAll(award);

    // Each seated hero gets the full share, not a split of it: 60 experience at a factor of 0.5
    // gives 30 to every one. This part is not listed in "awd".
    const double experience = stage["exp"].toNumber() * call.content.rule("heroExperienceFactor").toNumber();
    const auto seats = role.get(section::Form, "form")[role.get(section::Role, "role_us").toText()];
    for (const auto& hero : seats.items()) {
        if (!hero.truthy()) continue;
        auto& record = role.editRecord(hero);
        record.set("exp", record["exp"].toNumber() + experience);
    }
    return {{"awd", award}};
}

Value startFight(Call& call) {
    auto& role = call.role();
    const auto& stage = stageOf(call, call.param["pid"]);
    requireOpen(call, stage, 1);
    role.charge(itemId::Stamina, stage["pow"].toNumber());
    Value paid{{std::string(itemId::Stamina), stage["pow"]}};

    const auto& hired = call.param["helper"];
    if (hired.truthy()) {
        require(std::ranges::count(stage["hireenemy"].items(), Value(hired.toText())) > 0, Refusal::BadParameter);
        if (const auto& cost = call.content.row(hired)["hireCost"]; cost[1].truthy()) {
            role.charge(cost[0], cost[1].toNumber());
            // Adds to what is there, since the helper may cost the same thing as the stage: 6
            // stamina and then 4 are noted as 10.
            paid.set(cost[0].toText(), paid[cost[0].toText()].toNumber() + cost[1].toNumber());
        }
    }
    role.edit(section::Private, "stageUnderWay") = stage["id"];
    role.edit(section::Private, "stagePaid") = std::move(paid);
    return fightData(roleSide(role, hired), stageSide(call.content, stage), stage["id"], call.now);
}

/// The client shows its result screen only for an object, so a defeat gets one too.
Value endFight(Call& call) {
    auto& role = call.role();
    // Reading the note also empties it, so one start pays at most one win. The stage comes from
    // this note, not from the client's report.
    const auto& stage = call.content.row(std::exchange(role.edit(section::Private, "stageUnderWay"), {}));
    role.edit(section::Private, "stagePaid") = Value();
    if (stage.isNull() || call.param["win"] != 1) return {{"awd", Value::object()}};
    editProgress(role, "map", stage) = {{"lv", 1}};
    offerRecruit(role, stage["id"], call.now);
    return rewardWin(call, stage);
}

Value sweep(Call& call) {
    auto& role = call.role();
    const auto& stage = stageOf(call, call.param["pid"]);
    const int rounds = call.param["ct"].toInt();
    require(isWon(role, stage) && !isInDungeon(stage), Refusal::NotOpen);
    // The clamp keeps a wild count out of the sum in requireOpen: 500 is checked as 10 and 0 as 1,
    // and the next check then refuses both.
    requireOpen(call, stage, std::clamp(rounds, 1, kMostSweeps));
    require(rounds >= 1 && rounds <= kMostSweeps, Refusal::BadParameter);
    require(rounds == 1 || role.vipRow()["lv"].toInt() >= kSweepTenVipLevel, Refusal::LevelTooLow);
    role.charge(itemId::Stamina, stage["pow"].toNumber() * rounds);
    role.charge(itemId::SweepTicket, rounds);

    Value results;
    // Every round rolls its own drops and adds its own win to "mapCT".
    for (int round = 0; round < rounds; ++round) results.push(rewardWin(call, stage));
    return results;
}

Value resetTries(Call& call) {
    auto& role = call.role();
    const auto& stage = stageOf(call, call.param["pid"]);
    // With no win counted there is nothing to reset. Only "mapCT" is cleared below; "map" stays,
    // so the stage can still be swept.
    require(progress(role, "mapCT", stage).truthy() && !isInDungeon(stage), Refusal::BadParameter);
    role.buyAllowance("resetPve", "reset_pve");
    editProgress(role, "mapCT", stage) = 0;
    return true;
}

}

Commands campaignCommands() {
    return {{VeyraRpcTypes::BR_Type_Pve_FightStart, startFight},
            {VeyraRpcTypes::BR_Type_Pve_FightEnd, endFight},
            {VeyraRpcTypes::BR_Type_Pve_RaidSweep, sweep},
            {VeyraRpcTypes::BR_Type_Pve_RefreshPve, resetTries}};
}

}
