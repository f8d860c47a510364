#include <algorithm>
#include <set>

#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

/// What sits on one kind of seat, and how many of those seats a summoner has.
struct SeatKind {
    Family family;
    std::size_t count;
};

constexpr SeatKind kHeroSeats{Family::Hero, 5};
constexpr SeatKind kPieceSeats{Family::ExcEquip, 2};

/// A summoner's seats as they are stored: owned things of that kind, and the empty text for an empty seat.
Value checkedSeats(const Role& role, const Value& seats, SeatKind kind) {
    require(seats.isArray() && seats.size() == kind.count, Refusal::BadParameter);
    auto stored = Value::array();
    for (const auto& id : seats.items()) {
        if (id.truthy()) require(familyOf(id) == kind.family && role.record(id).isObject(), Refusal::NotOwned);
        stored.push(id.truthy() ? id.toText() : "");
    }
    return stored;
}

/// Replaces all the named lists before it looks for doubles, because a save may move a hero between two summoners.
void storeSeats(Role& role, std::string_view key, const Value& lists, SeatKind kind) {
    require(lists.isObject(), Refusal::BadParameter);
    for (const auto& [summoner, seats] : lists.members()) {
        require(role.ownsSummoner(summoner), Refusal::NotOwned);
        const auto stored = checkedSeats(role, seats, kind);
        role.edit(section::Form, key).set(summoner, stored);
    }

    std::set<std::string> seated;
    for (const auto& [summoner, seats] : role.get(section::Form, key).members()) {
        for (const auto& id : seats.items()) {
            require(!id.truthy() || seated.insert(id.toText()).second, Refusal::BadParameter);
        }
    }
}

Value selectSummoner(Call& call) {
    auto& role = call.role();
    require(role.ownsSummoner(call.param["sid"]), Refusal::NotOwned);
    role.edit(section::Role, call.param["tag"].toText() == "arena" ? "jjc_us" : "role_us") = call.param["sid"].toText();
    return true;
}

Value saveHeroes(Call& call) {
    auto& role = call.role();
    const auto& lists = call.param["form"];
    storeSeats(role, call.param["formTag"].toText() == "arena" ? "arenaForm" : "form", lists, kHeroSeats);
    for (const auto& [summoner, seats] : lists.members()) {
        const auto ownHero = role.heroOf(call.content.row(summoner)["hero"]);
        require(std::ranges::count(seats.items(), ownHero, &Value::toText) > 0, Refusal::OwnHeroStays);
    }
    return true;
}

std::string_view pieceListsOf(const std::string& tag) {
    if (tag == "arena") return "arenaWepon";
    if (tag == "ore") return "oreWepon";
    require(tag == "nor", Refusal::BadParameter);
    return "wepon";
}

Value savePieces(Call& call) {
    const auto& lists = call.param["weponForm"];
    storeSeats(call.role(), pieceListsOf(call.param["weponTag"].toText()), lists, kPieceSeats);
    for (const auto& [summoner, seats] : lists.members()) {
        for (const auto& piece : seats.items()) {
            require(!piece.truthy() || call.content.row(piece)["roleId"].toText() == summoner, Refusal::BadParameter);
        }
    }
    return true;
}

}

Commands formationCommands() {
    return {{{1, 1}, selectSummoner}, {{2, 5}, saveHeroes}, {{7, 4}, savePieces}};
}

}
