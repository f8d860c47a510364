#include <set>

#include "protocol/RecordKey.h"
#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

/// The most that one command composes or sells of one thing, so that a wild count costs no time.
constexpr double kMostAtOnce = 9999;

bool isWholeCount(const Value& count) {
    const double number = count.toNumber();
    return count.isNumber() && number >= 1 && number <= kMostAtOnce && number == static_cast<int>(number);
}

std::set<std::string> globalIdsOf(const Role& role, std::string_view section, std::string_view key,
                                  const std::string& configId) {
    std::set<std::string> ids;
    for (const auto& record : role.get(section, key)[configId].members()) ids.insert(configId + '_' + record.key);
    return ids;
}

/// Makes what a fragment composes into, `ct` times, and names the new heroes or pieces.
Value composeFragments(Call& call) {
    auto& role = call.role();
    const auto& fragment = call.content.row(call.param["id"]);
    const auto family = familyOf(call.param["id"]);
    require((family == Family::Item || family == Family::Debris) && fragment.isObject(), Refusal::BadParameter);
    const int type = fragment["itemType"].toInt();
    require(type == 3 || type == 4, Refusal::BadParameter);
    const auto& made = fragment["comp"];
    require(call.content.row(made).isObject() && fragment["compNeed"].toNumber() > 0, Refusal::BadParameter);
    const Value count = call.param.has("ct") ? call.param["ct"] : Value(1);
    require(isWholeCount(count), Refusal::BadParameter);

    const auto configId = configIdOf(made);
    const bool hero = familyOf(made) == Family::Hero;
    require(!hero || (role.heroOf(made).empty() && count.toInt() == 1), Refusal::AlreadyDone);
    const auto section = hero ? section::Hero : section::Equip;
    const auto key = hero ? RecordKey::Heroes : RecordKey::Equips;
    const auto before = globalIdsOf(role, section, key, configId);

    role.charge(call.param["id"], fragment["compNeed"].toNumber() * count.toNumber());
    role.grant(made, count.toNumber());

    Value created = Value::object();
    for (const auto& id : globalIdsOf(role, section, key, configId)) {
        if (!before.contains(id)) created.set(id, 1);
    }
    return created;
}

bool hasPrice(const Value& row) {
    return row["sell"].size() > 1;
}

/// Buys unworn pieces and stacks at their price. Every entry is checked before any is sold. The client lets a prop
/// without a price be picked with the others: it stays in the bag, and the rest are sold.
Value sellThings(Call& call) {
    auto& role = call.role();
    const auto& sale = call.param["sell"];
    require(sale.isObject() && sale.size() > 0, Refusal::BadParameter);
    double gold = 0;
    bool priced = false;
    for (const auto& [globalId, count] : sale.members()) {
        const auto& row = call.content.row(globalId);
        require(row.isObject() && isWholeCount(count), Refusal::BadParameter);
        // Only props come without a price: the client never offers such a piece.
        require(hasPrice(row) || familyOf(globalId) != Family::Equip, Refusal::BadParameter);
        priced = priced || hasPrice(row);
        if (familyOf(globalId) == Family::Equip) {
            const auto& piece = role.record(globalId);
            require(piece.isObject(), Refusal::NotOwned);
            require(piece["iu"].toText().empty(), Refusal::NotOpen);
            require(count.toInt() == 1, Refusal::BadParameter);
        } else {
            require(familyOf(globalId) == Family::Item || familyOf(globalId) == Family::Debris, Refusal::BadParameter);
            require(role.amount(globalId) >= count.toNumber(), Refusal::NotEnough);
        }
        if (hasPrice(row)) gold += row["sell"][1].toNumber() * count.toNumber();
    }
    require(priced, Refusal::BadParameter);
    for (const auto& [globalId, count] : sale.members()) {
        if (!hasPrice(call.content.row(globalId))) continue;
        if (familyOf(globalId) != Family::Equip) {
            role.charge(globalId, count.toNumber());
            continue;
        }
        const auto text = globalId;
        const auto configId = configIdOf(Value(text));
        auto& pieces = role.edit(section::Equip, RecordKey::Equips).edit(configId);
        pieces.erase(text.substr(text.find('_') + 1));
        if (pieces.size() == 0) role.edit(section::Equip, RecordKey::Equips).erase(configId);
    }
    role.grant(itemId::Gold, gold);
    return true;
}

}

Commands bagCommands() {
    return {{VeyraRpcTypes::OR_Type_Comp, composeFragments}, {VeyraRpcTypes::OR_Type_Sold, sellThings}};
}

}
