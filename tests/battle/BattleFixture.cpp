/*
 * Builds small battles from terse JSON, runs them, and turns what they show into short strings
 * that tests compare. Rows gather in tables_ and the two sides in data; format() loads the tables
 * and options into shared singletons, and start() makes a battle that reports to the recorder.
 * Rows, abilities and waves therefore have to be added before start(). The destructor resets the
 * singletons, which keeps one test's tables out of the next.
 */
#include "tests/battle/BattleFixture.h"

#include <algorithm>
#include <utility>

#include "battle/FightSkill.h"
#include "config/GameData.h"
#include "config/SysOption.h"
#include "config/TableList.h"
#include "support/Json.h"
#include "support/Singleton.h"

namespace veyra::testing {
namespace {

// Both arguments are the inside of a JSON object, without its braces. A field replaces the default
// of the same name and the other defaults stay: 'a': 1, 'b': 2 under 'b': 3 gives a 1 and b 3.
Value over(const std::string& defaults, const std::string& fields) {
    Value row = json("{" + defaults + "}");
    for (const auto& [key, value] : json("{" + fields + "}").entries()) row.set(key, value);
    return row;
}

}

// The swap also changes an apostrophe inside a text, so texts can't contain one. Text that doesn't
// parse fails the test but doesn't stop it: the caller goes on with an empty value.
Value json(std::string text) {
    std::ranges::replace(text, '\'', '"');
    const auto parsed = parseJson(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? *parsed : Value();
}

std::string nameOf(const FightItem& unit) {
    const auto* hero = dynamic_cast<const FightHero*>(&unit);
    return (unit.team() == Team::Attacker ? "A" : "D") + std::to_string(unit.pos()) +
           (hero && hero->owner() ? " pet" : "");
}

// onCast runs first, so it can still set showAgain for this very cast. The flag is cleared before
// doSkill() is called, so a showing nested in this one finds it false and doesn't repeat without
// end.
void Recorder::castShown(const FightSkill& cast) {
    if (onCast) onCast(cast);
    // The battle hands its casts out read-only; only this check needs to call one again.
    if (std::exchange(showAgain, false)) const_cast<FightSkill&>(cast).doSkill();
}

void Recorder::routineStarted(const FightHero& hero, Routine routine) {
    note("strike", hero);
    routines.push_back(routine);
}

void Recorder::hitShown(const FightSkill&, const SkillValue::Entry& entry) {
    note("hit", entry.target(), entry.value);
    moments.push_back("hit " + nameOf(entry.target()));
    hits.push_back(entry);
}

void Recorder::projectileLaunched(const FightSkill&, const Flight& flight) {
    note("launch", flight.from);
    flights.push_back(flight.length);
}

std::vector<std::string> Recorder::only(std::string_view prefix) const {
    std::vector<std::string> found;
    std::ranges::copy_if(lines, std::back_inserter(found), [&](const auto& line) { return line.starts_with(prefix); });
    return found;
}

void Recorder::entranceStarted(const FightHero& hero, Entrance entrance) {
    note("enter", hero);
    // Indexed by the number of the enumerator, so the names must keep the order of Entrance, and a
    // new entrance needs a name here.
    constexpr const char* kNames[] = {"flash ", "summon ", "drop "};
    entrances.push_back(kNames[static_cast<int>(entrance)] + nameOf(hero));
}

// What counts is whether an amount was given, not its value: a hit for 0 still reads "hit D0 0".
void Recorder::note(std::string_view what, const FightItem& unit, std::optional<std::int32_t> amount) {
    lines.push_back(std::string(what) + " " + nameOf(unit) + (amount ? " " + std::to_string(*amount) : ""));
}

BattleFixture::BattleFixture()
    : options(json("{'fight_param_per_unit': {'crit': -1, 'dodge': -1}, 'bookUp': [10], 'fightpos': ["
                   "[[200,500],[200,400],[200,600],[100,400],[100,500],[100,600]],"
                   "[[520,500],[520,400],[520,600],[600,400],[600,500],[600,600]]]}")) {
    row("heroExp", json("{'lv': 1, 'limit': 100}"));
    row("roleExp", json("{'lv': 1, 'limit': 100}"));
    row("rareLv", Value::object());
    row("evolve", Value::object());
}

BattleFixture::~BattleFixture() {
    resetSingletons();
}

std::string BattleFixture::row(const std::string& table, Value fields) {
    // Each table has its own range of ids, which stay unique while it holds at most kIdsPerTable
    // rows. The first row of the table at position 2 gets 2 * kIdsPerTable + 1, the next one 2 *
    // kIdsPerTable + 2.
    const auto position = std::ranges::find(kTableNames, table) - kTableNames.begin();
    const auto id = position * kIdsPerTable + 1 + static_cast<int>(tables_[table].size());
    fields.set("id", id);
    tables_[table].push(std::move(fields));
    return std::to_string(id);
}

std::string BattleFixture::skill(const std::string& fields) {
    return row("heroSkill", over("'attack': 1, 'lvAttack': 0, 'defence': 1, 'atkTime': 1, 'valueType': -1, "
                                 "'standSkill': 1, 'atkMode': 'atk'",
                                 fields));
}

std::string BattleFixture::buff(const std::string& fields) {
    // The same fields go into both rows, so a test needn't know which of the two tables a field is
    // read from. The type's row comes first because the item has to name its id.
    Value both = over("'target': '2', 'dataTrigger': 99", fields);
    both.set("buffType", row("buffType", both));
    return row("buffItem", both);
}

Value BattleFixture::hero(const std::string& fields, const std::string& normalAttack,
                          const std::vector<std::string>& skills) {
    const Value figure{{"normalAtk", normalAttack.empty() ? skill() : normalAttack},
                       {"skills", Value::arrayOf(skills)},
                       {"atkDelay", 0.2},
                       {"skillDelay", 0.5}};
    Value base = over(
        "'hp': 10000, 'attackPower': 100, 'speed': 100, 'critPower': 150, 'defence': 0, 'strongth': 0, "
        "'agility': 0, 'intelligence': 0, 'magicPower': 0, 'magicDefence': 0, 'breakArmor': 0, "
        "'dodge': 0, 'crit': 0, 'tenacity': 0, 'initStar': '410001'",
        fields);
    // The hero's row names its figure, and the figure names the attacks, so the rows are made from
    // the inside out. The seat returned holds the id of the hero's row only.
    base.edit("avaList").push(row("heroAva", figure));
    return {{"id", row("hero", base)}, {"rare", "420001"}, {"sk", json("[1, 1, 1]")}};
}

Value BattleFixture::dummy(const std::string& fields) {
    // The caller's fields follow the default, so dummy("'speed': 150") hands over both speeds, its
    // own last.
    return hero("'speed': 1" + (fields.empty() ? "" : ", " + fields), skill("'skillType': 6"));
}

void BattleFixture::ability(const std::string& side, const std::string& fields, int count) {
    // Two rows are chained: the upgrade names the ability, and the side's propUp maps the
    // upgrade's id to the count.
    const std::string upgrade = row("rolePropUp", {{"ability", row("ability", over("'type': 'pc'", fields))}});
    data.edit("roleInfo").edit(side).edit("propUp").set(upgrade, count);
}

void BattleFixture::summoner(const std::string& side, const std::vector<std::string>& skills,
                             const std::string& fields) {
    Value role = over("", fields);
    role.set("skills", Value::arrayOf(skills));
    data.edit("roleInfo").edit(side).set("sid", row("role", role));
    for (const auto& id : skills) data.edit("roleSkill").edit(side).editItem(0).set(id, 2);
}

void BattleFixture::wave(const std::string& side, std::vector<Value> seats) {
    data.edit("form").edit(side).push(Value::array(std::move(seats)));
}

Ref<FightFormat> BattleFixture::format(bool isAuto) {
    // Rows and options reach the singletons only here, ahead of the format that is made from data.
    SysOption::loadSysoption(options);
    for (const auto& [name, rows] : tables_) GameData::loadTable(name, rows);
    return make<FightFormat>(data, FightType::FIGHTTYPE_PVP, isAuto);
}

Battle& BattleFixture::start(bool isAuto, BattleGuide* guide) {
    // This also drops clips, showAgain and onCast, so a test sets them after the start. With
    // startStepping() there is still time for that before the first step.
    shown = {};
    battle = std::make_unique<Battle>(format(isAuto), &shown, guide);
    battle->start();
    return *battle;
}

Battle& BattleFixture::startStepping(bool isAuto) {
    start(isAuto, &gate_).runToEnd();
    return *battle;
}

void BattleFixture::step(int count) {
    // Sets the allowance instead of adding to it, since the gate has counted below 0 by the time
    // it stops the battle. With 2 it lets two steps pass, at 2 and at 1, and stops the third at 0.
    gate_.stepsAllowed = count;
    battle->resume();
    battle->runToEnd();
}

}
