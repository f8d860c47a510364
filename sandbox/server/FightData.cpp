/*
 * Builds both sides of a fight as plain data for the client to simulate. Roles, stages and robots
 * each have their own builder, but all give the same layout: a list of waves, each a list of seats
 * in which 0 marks an empty one. `fightData` then joins two sides key by key. Heroes owned by the
 * role carry their saved records, and all others get made-up seats.
 */
#include "sandbox/server/FightData.h"

namespace veyra::sandbox {
namespace {

constexpr std::size_t kHiredSlot = 5;

/// A hero that nobody owns, knowing the skills that its rarity opens.
Value strangerSeat(const Content& content, const Value& id, int level, const Value& rare) {
    Value skills;
    // The bound is inclusive: a `skillIdx` of 2 opens three skills, each at level 1.
    for (int index = 0; index <= content.row(rare)["skillIdx"].toInt(); ++index) skills.push(1);
    return {{"id", id.toText()}, {"exp", experienceFor(content, "heroExp", level)}, {"rare", rare}, {"sk", skills}};
}

Value ownedSeat(const Role& role, const Value& globalId) {
    const auto& record = role.record(globalId);
    // An empty seat or a hero the role does not have becomes 0, so the heroes after it keep their
    // positions.
    if (!record.isObject()) return 0;
    Value seat{{"id", globalId}};
    for (const auto* key : {"exp", "rare", "sk", "eq", "bk"}) seat.set(key, record[key]);
    return seat;
}

Value summonerSkills(const Role& role, const std::string& summoner) {
    const auto& levels = role.get(section::Role, "summoner")[summoner]["sk"];
    auto skills = Value::object();
    // The role keeps skill levels by position, but the fight data wants them by skill id; the
    // position in the summoner's row links the two.
    for (const auto& [index, id] : role.content().row(summoner)["skills"].entries())
        skills.set(id.toText(), levels[index]);
    return skills;
}

}

FightSide roleSide(const Role& role, const Value& hiredHeroId) {
    return roleSide(role, hiredHeroId, {.summoner = "role_us", .heroes = "form", .pieces = "wepon"});
}

FightSide roleSide(const Role& role, const Value& hiredHeroId, const SideKeys& keys) {
    const auto summoner = role.get(section::Role, keys.summoner).toText();
    // Formations are kept per summoner, so the summoner has to be read first to find the heroes
    // that stand with it.
    return teamSide(role, summoner, role.get(section::Form, keys.heroes)[summoner], hiredHeroId, keys.pieces);
}

FightSide teamSide(const Role& role, const std::string& summoner, const Value& heroes, const Value& hiredHeroId,
                   std::string_view pieceLists) {
    const auto& content = role.content();
    auto seats = Value::array();
    auto worn = Value::object();
    for (const auto& hero : heroes.items()) {
        seats.push(ownedSeat(role, hero));
        // Seats name their equipment only by global id, so the full records are gathered here
        // under those ids. A hired hero adds none.
        for (const auto& piece : role.record(hero)["eq"].items()) {
            if (piece.truthy()) worn.set(piece.toText(), role.record(piece));
        }
    }
    if (hiredHeroId.truthy()) {
        // The index counts from 0. The hired hero takes this seat over from any hero already in
        // it, and gets the role's level.
        seats.editItem(kHiredSlot) =
            strangerSeat(content, hiredHeroId, role.level(), content.row(hiredHeroId)["initRare"]);
    }

    auto pieces = Value::array();
    auto pieceSkills = Value::object();
    for (const auto& piece : role.get(section::Form, pieceLists)[summoner].items()) {
        if (!piece.truthy()) continue;
        pieces.push(role.record(piece));
        // The skill comes from the piece's configuration row and always counts as level 1,
        // whatever the piece's own record says.
        pieceSkills.set(content.row(piece)["skillId"].toText(), 1);
    }

    // A role fights as a single wave, so its seats, summoner skills and piece skills are each
    // wrapped in a list of one.
    FightSide side{{"form", Value::array({seats})},
                   {"roleInfo",
                    {{"rid", role.get(section::Role, "roleId")},
                     {"name", role.get(section::Role, "name")},
                     {"exp", role.amount(itemId::Experience)},
                     {"sid", summoner},
                     {"propUp", role.get(section::Role, "propUp")}}},
                   {"roleSkill", Value::array({summonerSkills(role, summoner)})},
                   {"equip", worn},
                   {"exEq", pieces},
                   {"exSkills", Value::array({pieceSkills})}};
    const auto& dragon = content.rule("dragonSkill");
    if (role.level() >= dragon["fromLevel"].toInt()) side.set("dragon", dragon["id"]);
    return side;
}

FightSide stageSide(const Content& content, const Value& stage) {
    auto waves = Value::array();
    int highestLevel = 1;
    for (const auto& entry : stage["enemy"].items()) {
        // Each entry of the stage names its wave by the id nested at its start; level, rarity and
        // enemies all come from that wave's row.
        const auto& wave = content.row(entry[0][0]);
        const int level = wave["lv"].toInt();
        // Waves may differ in level, so the highest is kept. It starts at 1, which also covers a
        // stage without waves.
        highestLevel = std::max(highestLevel, level);
        auto seats = Value::array();
        for (const auto& id : wave["enemy"].items())
            seats.push(id.truthy() ? strangerSeat(content, id, level, wave["rare"]) : 0);
        waves.push(seats);
    }
    // A side's heroes are capped at the level of its role, so even monsters need one.
    return {{"form", waves}, {"roleInfo", {{"exp", experienceFor(content, "roleExp", highestLevel)}}}};
}

FightSide robotSide(const Content& content, const Value& robot) {
    const int level = robot["lv"].toInt();
    auto seats = Value::array();
    for (const auto& id : robot["hero"].items())
        seats.push(id.truthy() ? strangerSeat(content, id, level, robot["rare"]) : 0);
    auto skills = Value::object();
    // Robots have no saved skill levels, so every skill of the summoner is set to 1.
    for (const auto& id : content.row(robot["sid"])["skills"].items()) skills.set(id.toText(), 1);
    // A robot has no name of its own: the client makes one up for the rid "robot".
    return {{"form", Value::array({seats})},
            {"roleInfo",
             {{"rid", "robot"},
              {"name", ""},
              {"exp", experienceFor(content, "roleExp", level)},
              {"sid", robot["sid"].toText()},
              {"score", robot["score"].toText()}}},
            {"roleSkill", Value::array({skills})},
            {"equip", Value::object()}};
}

Value fightData(const FightSide& attacker, const FightSide& defender, const Value& stageId, double now) {
    Value data{{"vTag", now}, {"fightId", stageId.toText()}};
    // The nesting is turned inside out: each side's "form" ends up as {"form": {"atk": ..., "def":
    // ...}}. A key that only one side has, such as "exEq" against a robot, gets only that half.
    for (const auto& [key, value] : attacker.members()) data.edit(key).set("atk", value);
    for (const auto& [key, value] : defender.members()) data.edit(key).set("def", value);
    return data;
}

double experienceFor(const Content& content, std::string_view table, int level) {
    // Row 0 holds the limit that ends level 1, so level 2 begins there and level 5 begins at the
    // limit of row 3. Level 1 and below begin at 0, and levels past the table use its last row.
    return level <= 1 ? 0 : itemOrLast(content.table(table), level - 2)["limit"].toNumber();
}

}
