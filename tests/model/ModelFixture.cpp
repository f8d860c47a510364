/*
 * Sets up a client for the model tests: temporary storage, a fixed clock, a scripted server and
 * the small tables below. A test then calls login for the first load and change for later updates;
 * both turn JSON text into sections, prefix their names and hand them to the DataLibrary. The
 * state lives in singletons, which the destructor resets so that nothing passes to the next test.
 */
#include "tests/model/ModelFixture.h"

#include "config/GameData.h"
#include "platform/Directory.h"
#include "protocol/DataEvent.h"
#include "support/Json.h"

namespace veyra::testing {
namespace {

// The rows refer to one another by id, and tests count on their numbers, so a change here can move
// expected values elsewhere. Limits in the experience tables are running totals: level 2 of
// roleExp covers 100 to 299, a span of 200. The role levels jump from 3 to 6, so 600 experience
// leads straight to level 6.
constexpr std::string_view kTables = R"({
"sysoption": {
    "bookUp": [10, 30, 60], "gemUp": [5, 15, 30], "powRevert": [1, 360],
    "train_base_prop": {"0": "hp"}, "train_expert_prop": {"0": "crit"},
    "gemAddProperty": {"61001": {"attackPower": 10}, "61002": {"attackPower": 20, "skillCt": 1}},
    "fight_data_addition": {"arena": {"hp": 1.5, "attackPower": 1.25}},
    "monthCard_diamond": {"cost": 30}, "monthCard_treasure": {"cost": 60}, "actionAward": ["spring", "autumn"]},
"language": {"hours": "h ", "minutes": "m", "goldLess": "Need gold", "diamondLess": "Need diamonds", "不足": " is short"},
"roleExp": [
    {"id": 80001, "lv": 1, "limit": 100, "pow": 40},
    {"id": 80002, "lv": 2, "limit": 300, "pow": 45, "lvUpAwdAct": {"69001": 5}},
    {"id": 80003, "lv": 3, "limit": 600, "pow": 50},
    {"id": 80006, "lv": 6, "limit": 1000, "pow": 60, "lvUpAwd": [[69002, 20]], "lvUpAwdAct": {"69001": 9}}],
"heroExp": [{"id": 90001, "lv": 1, "limit": 100}, {"id": 90002, "lv": 2, "limit": 300}, {"id": 90003, "lv": 3, "limit": 600}],
"hero": [
    {"id": 40001, "type": 0, "initStar": 410000, "avaList": [120001, 120002], "spicallHorse": 1,
     "strongth": 20, "agility": 10, "intelligence": 8, "upStrongth": 5, "upAgility": 1.5,
     "hp": 500, "attackPower": 50, "defence": 30, "magicPower": 10, "magicDefence": 20, "breakArmor": 12,
     "dodge": 3, "crit": 5, "critPower": 150, "tenacity": 2, "speed": 10},
    {"id": 40002, "type": 1, "sound": "voice_2", "agility": 4, "dodge": 1, "crit": 1, "tenacity": 1, "attackPower": 5e9},
    {"id": 40003, "type": 2, "intelligence": 4, "dodge": 1, "crit": 1, "tenacity": 1}],
"heroAva": [
    {"id": 120001, "ava": "squire", "normalAtk": 110001, "skills": [110002]},
    {"id": 120002, "ava": "knight", "normalAtk": 110001, "skills": [110002, 119000]}],
"heroSkill": [
    {"id": 110001, "source": ["a", "b"], "bg": "c", "effect": [210001, 210002], "atkEffect": [210003]},
    {"id": 110002, "namePic": "cleave", "buffs": {"220002": 3, "220001": 0}},
    {"id": 119998}],
"effect": [{"id": 210001, "source": ["x"]}, {"id": 210002, "source": ["y"]}, {"id": 210003, "source": ["z"]}],
"evolve": [
    {"id": 410000, "star": 0, "next": 410001},
    {"id": 410001, "star": 1, "next": 410002, "propUp": {"hp": 40, "attackPower": 7.9, "critPower": 10, "growUp": 0.15}},
    {"id": 410002, "star": 2, "need": [[60001, 1], [60002, 1]]}],
"rareLv": [
    {"id": 420001, "avaIdx": 0, "hp": 10, "attackPower": 5, "defence": 0, "magicDefence": 0, "breakArmor": 0},
    {"id": 420002, "avaIdx": 1, "hp": 110, "attackPower": 25, "defence": 6, "magicDefence": 3, "breakArmor": 1}],
"item": [
    {"id": 60001, "name": "Fang", "rare": 2, "propUp": {"defence": 4}}, {"id": 60002, "rare": 1, "propUp": {"speed": 1}},
    {"id": 61001}, {"id": 61002}, {"id": 69001, "name": "Gold"}, {"id": 69004, "name": "Experience"}, {"id": 69010}],
"debris": [{"id": 380001, "comp": 40001, "compNeed": 10}],
"equip": [
    {"id": 70001, "rare": 1, "property": {"hp": 10.7, "attackPower": 100, "strongth": 2, "speed": 0},
     "skills": [290002, 290003, 290004], "hiddenProp": ["crit", "dodge"], "sell": [69001, 5]},
    {"id": 70002, "rare": 2, "position": 3, "ava": "horse", "property": {"hp": 5.6, "crit": 2}}],
"excEquip": [
    {"id": 580001, "roleId": 250001, "skillCt": 2, "property": {"attackPower": 100}, "gemProperty": [61001, 61002],
     "openCost": [{}, {"69013": 4}]}],
"ability": [
    {"id": 290001, "type": "pc", "changeProp": {"hp": 50, "rate_hp": 2.7, "rate_strongth": 4}},
    {"id": 290002, "lv": 1, "type": "a1"}, {"id": 290003, "lv": 2}, {"id": 290004, "lv": 3}],
"rolePropUp": [{"id": 400001, "ability": 290001}, {"id": 400002, "ability": 290003}],
"role": [{"id": 250001, "hero": 40003}, {"id": 250002}],
"vip": [{"id": 280000, "lv": 0, "score": 0}, {"id": 280001, "lv": 1, "score": 100}, {"id": 280002, "lv": 2, "score": 500}]
})";

}

// A parse error fails the test but lets it run on with an empty value. ADD_FAILURE is used because
// the fatal ASSERT macros return without a value and so cannot stand in a function that returns
// one.
Value json(std::string_view text) {
    const auto parsed = parseJson(text);
    if (!parsed) ADD_FAILURE() << parsed.error().message;
    return parsed.valueOr({});
}

// In seconds, while the virtual clock takes milliseconds, hence the factor of 1000 in the
// constructor. The number depends on the machine's time zone, so tests should work with distances
// from it rather than with a literal.
double ModelTest::startTime() {
    return LocalDate{.year = 2026, .month = 2, .day = 11, .hour = 10}.epochMs() / 1000;
}

ModelTest::ModelTest() {
    // Storage and clock are set before the server and the tables, so that whatever those steps
    // create already finds the temporary folder and the fixed time.
    setStorageDirectory(storage.path());
    setVirtualWallClock(startTime() * 1000);
    server = ScriptedServer::install();
    const auto tables = json(kTables);
    for (const auto& [name, rows] : tables.members()) GameData::loadTable(name, rows);
}

ModelTest::~ModelTest() {
    // The body of a destructor runs before the members are destroyed, so the singletons are reset
    // while the storage folder, the server reference and the lifetime still exist.
    resetSingletons();
}

void ModelTest::login(std::string_view sections) {
    auto data = json(sections);
    // The test is for the id and not for the section, so a Role section with other fields keeps
    // them and merely gains the id.
    if (!data["Role"].has("roleId")) data.edit("Role").set("roleId", "7");
    // 300 is the limit of level 2 in roleExp, which puts the role at the start of level 3. A
    // RoleProp section passed by the test is taken as it is: without 69004 in it, no experience is
    // filled in.
    if (!data.has("RoleProp")) data.set("RoleProp", json(R"({"prop": {"69004": {"0": {"ct": 300}}}})"));
    library().init(withPrefix(data));
}

// Adds no defaults, unlike login. The caller writes the "update" part inside a section itself.
void ModelTest::change(std::string_view sections) {
    library().update(withPrefix(json(sections)));
}

Value ModelTest::withPrefix(const Value& sections) {
    auto prefixed = Value::object();
    // Only the outermost names get the prefix; the contents of a section go over unchanged.
    for (const auto& [name, section] : sections.members())
        prefixed.set(std::string(DataEvent::kSectionPrefix) + name, section);
    return prefixed;
}

// Replaces the rows loaded under that name instead of adding to them, so a test must list again
// the fixture rows that it still needs.
void ModelTest::setTable(std::string_view name, std::string_view rows) {
    GameData::loadTable(name, json(rows));
}

}
