#include <set>

#include "sandbox/server/Features.h"
#include "sandbox/server/FightData.h"

namespace veyra::sandbox {
namespace {

// How the client reads a mine's type.
constexpr int kFree = 0;
constexpr int kSearched = 2;
constexpr int kHeld = 4;

constexpr int kMineTable = 44;
constexpr std::string_view kMineFight = "151001";
constexpr std::size_t kHeroSeats = 5;

const Value& mineRow(Call& call, const Value& id) {
    const auto& row = call.content.row(id);
    require(row.isObject() && configIdOf(id).starts_with(std::to_string(kMineTable)), Refusal::BadParameter);
    return row;
}

/// What the server knows of each mine that is not simply free.
const Value& minesOf(const Role& role) {
    return role.get(section::Private, "mines");
}

int typeOf(const Role& role, const std::string& mineId) {
    return minesOf(role)[mineId]["type"].toInt();
}

std::size_t heldCount(const Role& role) {
    std::size_t held = 0;
    for (const auto& [id, mine] : minesOf(role).members()) held += mine["type"].toInt() == kHeld;
    return held;
}

/// The mine whose fight has been won and that waits for its garrison, or the empty text.
std::string wonMine(const Role& role) {
    const auto& fight = role.get(section::Private, "mineFight");
    return fight["won"].truthy() ? fight["oreId"].toText() : std::string();
}

Value listMines(Call& call) {
    const auto& role = call.role();
    auto map = Value::object();
    int index = 0;
    for (const auto& row : call.content.rows("miningArea")) {
        const auto id = row["id"].toText();
        const auto& known = minesOf(role)[id];
        Value entry{{"kind", index++ % 2}, {"type", known["type"].toInt()}};
        for (const auto* key : {"fd", "defState", "sid", "hire", "holdTime"}) {
            if (known[key].truthy()) entry.set(key, known[key]);
        }
        map.set(id, entry);
    }
    return map;
}

/// Every search finds the mine's guards; no other player holds a mine of the sandbox.
Value searchMine(Call& call) {
    auto& role = call.role();
    const auto& row = mineRow(call, call.param["oreId"]);
    const auto id = row["id"].toText();
    require(role.level() >= row["needLv"].toInt(), Refusal::LevelTooLow);
    require(typeOf(role, id) != kHeld && wonMine(role) != id, Refusal::AlreadyDone);
    require(heldCount(role) < role.get(section::Role, "summoner").size(), Refusal::NotEnough);

    const auto guards = stageSide(call.content, call.content.row(kMineFight));
    Value mine{{"type", kSearched}, {"fd", fightData(Value::object(), guards, Value(kMineFight), call.now)}};
    role.edit(section::Private, "mines").set(id, mine);
    return true;
}

Value startMineFight(Call& call) {
    auto& role = call.role();
    require(call.param["pid"].toText() == kMineFight, Refusal::BadParameter);
    const auto id = mineRow(call, call.param["oreId"])["id"].toText();
    require(typeOf(role, id) == kSearched, Refusal::NotOpen);
    const auto& summoner = call.param["sid"];
    require(role.ownsSummoner(summoner), Refusal::NotOwned);
    const auto& heroes = call.param["hero"];
    require(heroes.isArray() && heroes.size() <= kHeroSeats, Refusal::BadParameter);
    std::set<std::string> seated;
    for (const auto& hero : heroes.items()) {
        if (!hero.truthy()) continue;
        require(familyOf(hero) == Family::Hero && role.record(hero).isObject(), Refusal::NotOwned);
        require(seated.insert(hero.toText()).second, Refusal::BadParameter);
    }
    require(!seated.empty(), Refusal::BadParameter);

    const auto& mine = minesOf(role)[id];
    auto guards = Value::object();
    for (const auto& [key, sides] : mine["fd"].members()) {
        if (sides.has("def")) guards.set(key, sides["def"]);
    }
    // Those who fell in an earlier attack stay fallen.
    const auto& hurt = mine["defState"]["hp"];
    auto& firstWave = guards.edit("form").editItem(0);
    for (std::size_t seat = 0; seat < firstWave.size() && seat < hurt.size(); ++seat) {
        if (hurt[seat].isNumber() && hurt[seat].toNumber() == 0) firstWave.editItem(seat) = 0;
    }
    role.edit(section::Private, "mineFight") = Value{{"oreId", id}, {"won", false}};
    return fightData(teamSide(role, summoner.toText(), heroes, {}, "oreWepon"), guards, Value(kMineFight), call.now);
}

/// The end names no mine: it is the one that the start remembered.
Value endMineFight(Call& call) {
    auto& role = call.role();
    const auto id = role.get(section::Private, "mineFight")["oreId"].toText();
    require(!id.empty() && typeOf(role, id) == kSearched, Refusal::NotOpen);
    if (call.param["win"].truthy()) {
        role.edit(section::Private, "mineFight").set("won", true);
    } else {
        role.edit(section::Private, "mines").edit(id).set("defState", call.param["defState"]);
        role.edit(section::Private, "mineFight") = Value::object();
    }
    return true;
}

Value defendMine(Call& call) {
    auto& role = call.role();
    const auto id = mineRow(call, call.param["oreId"])["id"].toText();
    const bool held = typeOf(role, id) == kHeld;
    require(held || wonMine(role) == id, Refusal::NotOpen);
    const auto& summoners = call.param["sid"];
    const auto& forms = call.param["form"];
    require(summoners.isArray() && summoners.size() > 0 && forms.isArray() && forms.size() == summoners.size(),
            Refusal::BadParameter);
    const auto defender = summoners[0].toText();
    for (const auto& [other, mine] : minesOf(role).members()) {
        require(other == id || mine["type"].toInt() != kHeld || mine["sid"].toText() != defender, Refusal::AlreadyDone);
    }

    std::set<std::string> seated;
    for (std::size_t index = 0; index < summoners.size(); ++index) {
        require(role.ownsSummoner(summoners[index]), Refusal::NotOwned);
        const auto& seats = forms[index];
        require(seats.isArray() && seats.size() == kHeroSeats, Refusal::BadParameter);
        auto stored = Value::array();
        for (const auto& hero : seats.items()) {
            if (hero.truthy()) {
                require(familyOf(hero) == Family::Hero && role.record(hero).isObject(), Refusal::NotOwned);
                require(seated.insert(hero.toText()).second, Refusal::BadParameter);
            }
            stored.push(hero.truthy() ? hero.toText() : "");
        }
        role.edit(section::Form, "oreForm").set(summoners[index].toText(), stored);
    }

    const auto holdTime = held ? minesOf(role)[id]["holdTime"] : Value(call.now);
    role.edit(section::Private, "mines").set(id, Value{{"type", kHeld}, {"sid", defender}, {"holdTime", holdTime}});
    if (!held) role.edit(section::Private, "mineFight") = Value::object();
    return true;
}

Value giveUpMine(Call& call) {
    auto& role = call.role();
    const auto id = mineRow(call, call.param["oreId"])["id"].toText();
    require(typeOf(role, id) == kHeld || wonMine(role) == id, Refusal::NotOpen);
    role.edit(section::Private, "mines").set(id, Value{{"type", kFree}});
    if (wonMine(role) == id) role.edit(section::Private, "mineFight") = Value::object();
    return true;
}

}

Commands miningCommands() {
    return {{{3, 30}, listMines},    {{3, 31}, searchMine}, {{3, 32}, startMineFight},
            {{3, 33}, endMineFight}, {{3, 34}, defendMine}, {{3, 36}, giveUpMine}};
}

}
