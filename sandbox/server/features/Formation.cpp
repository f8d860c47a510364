#include <algorithm>
#include <set>

#include "protocol/VeyraRpcTypes.h"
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

/// How the mines mark one that the player holds.
constexpr int kHeldMine = 4;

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

bool defendsAMine(const Role& role, const std::string& summoner) {
    for (const auto& [id, mine] : role.get(section::Private, "mines").members()) {
        if (mine["type"].toInt() == kHeldMine && mine["sid"].toText() == summoner) return true;
    }
    return false;
}

/// A seat sent as null was never touched. It may not strip a piece from a summoner who defends a mine: that piece
/// stands with the garrison.
Value keepGarrisonPieces(const Role& role, std::string_view key, const Value& lists) {
    auto kept = lists;
    if (key != "oreWepon" || !lists.isObject()) return kept;
    for (const auto& [summoner, seats] : lists.members()) {
        if (!seats.isArray() || !defendsAMine(role, summoner)) continue;
        const auto& stored = role.get(section::Form, key)[summoner];
        for (std::int64_t seat = 0; seat < static_cast<std::int64_t>(seats.size()); ++seat) {
            if (seats[seat].isNull() && stored[seat].truthy())
                kept.edit(summoner).editItem(static_cast<std::size_t>(seat)) = stored[seat];
        }
    }
    return kept;
}

Value savePieces(Call& call) {
    const auto key = pieceListsOf(call.param["weponTag"].toText());
    const auto lists = keepGarrisonPieces(call.role(), key, call.param["weponForm"]);
    storeSeats(call.role(), key, lists, kPieceSeats);
    for (const auto& [summoner, seats] : lists.members()) {
        for (const auto& piece : seats.items()) {
            require(!piece.truthy() || call.content.row(piece)["roleId"].toText() == summoner, Refusal::BadParameter);
        }
    }
    return true;
}

}

Commands formationCommands() {
    return {{VeyraRpcTypes::GI_Type_SellectSummoner, selectSummoner},
            {VeyraRpcTypes::HR_Type_Multiple_Form, saveHeroes},
            {VeyraRpcTypes::OR_Type_PutOn, savePieces}};
}

}
