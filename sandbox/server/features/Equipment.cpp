#include "protocol/ItemId.h"
#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

constexpr int kStepsPerRank = 6;
/// Past the mount there may be slots that only some pieces fit, so the slot list is bounded loosely.
constexpr int kMostSlots = 8;
/// The chance that an enchant attempt succeeds.
constexpr double kEnchantChance = 0.6;

const Value& ownedPiece(Call& call, const Value& id) {
    require(familyOf(id) == Family::Equip && call.role().record(id).isObject(), Refusal::NotOwned);
    return call.role().record(id);
}

/// Puts a free piece on a hero in its own slot, freeing the piece that was there; an empty piece takes the slot's
/// piece off.
Value wearEquipment(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    const auto& pieceId = call.param["equip"];
    const int slot = call.param["index"].toInt();
    require(role.ownsHero(heroId), Refusal::NotOwned);
    require(call.param["index"].isNumber() && slot >= 0 && slot < kMostSlots, Refusal::BadParameter);

    const auto old = role.record(heroId)["eq"][slot].toText();
    if (!pieceId.truthy()) {
        require(!old.empty(), Refusal::AlreadyDone);
        if (role.record(old).isObject()) role.editRecord(old).set("iu", "");
        role.editRecord(heroId).edit("eq").editItem(static_cast<std::size_t>(slot)) = "";
        return true;
    }

    const auto& piece = ownedPiece(call, pieceId);
    require(call.content.row(configIdOf(pieceId))["position"].toInt() == slot, Refusal::BadParameter);
    const auto wearer = piece["iu"].toText();
    if (wearer == heroId.toText() && old == pieceId.toText()) return true;
    require(wearer.empty(), Refusal::AlreadyDone);

    if (!old.empty() && role.record(old).isObject()) role.editRecord(old).set("iu", "");
    role.editRecord(pieceId).set("iu", heroId.toText());
    role.editRecord(heroId).edit("eq").editItem(static_cast<std::size_t>(slot)) = pieceId.toText();
    return true;
}

/// Raises a piece by some levels, never above the player's level, for (L + 1)^2 x 200 gold a level.
Value strengthenEquipment(Call& call) {
    auto& role = call.role();
    const auto& pieceId = call.param["eid"];
    const int count = call.param["ct"].toInt();
    const int level = ownedPiece(call, pieceId)["lv"].toInt();
    require(count >= 1, Refusal::BadParameter);
    require(level + count <= role.level(), Refusal::LevelTooLow);

    double cost = 0;
    for (int next = level + 1; next <= level + count; ++next) cost += 200.0 * next * next;
    role.charge(itemId::Gold, cost);
    role.editRecord(pieceId).set("lv", level + count);
    role.count("zbqh");
    return true;
}

/// Spends one stone on an attempt; a success adds a step. A piece stops at six steps for each of its skills.
Value enchantEquipment(Call& call) {
    auto& role = call.role();
    const auto& pieceId = call.param["eid"];
    const auto& piece = ownedPiece(call, pieceId);
    const auto skills = call.content.row(configIdOf(pieceId))["skills"].size();
    const int level = piece["mac"][0].toInt();
    const int lock = piece["mac"][1].toInt();
    require(skills > 0, Refusal::NotOpen);
    require(level < kStepsPerRank * static_cast<int>(skills), Refusal::LimitReached);
    role.charge(itemId::EnchantStones, 1);
    // An attempt counts, whether or not it succeeds: the stone is spent either way.
    role.count("zbfm");
    if (call.random() >= kEnchantChance) return 0;
    role.editRecord(pieceId).set("mac", Value::array({level + 1, lock}));
    return 1;
}

/// Opens a piece's seal: its lock value goes back to 0, and its enchant level stays. A piece that has no seal has
/// nothing to open.
Value openSeal(Call& call) {
    const auto& pieceId = call.param["eid"];
    const auto& enchant = ownedPiece(call, pieceId)["mac"];
    require(enchant[1].toInt() != 0, Refusal::AlreadyDone);
    const int level = enchant[0].toInt();
    call.role().editRecord(pieceId).set("mac", Value::array({level, 0}));
    return true;
}

}

Commands equipmentCommands() {
    return {{VeyraRpcTypes::ER_Type_Add, wearEquipment},
            {VeyraRpcTypes::ER_Type_Strengthen, strengthenEquipment},
            {VeyraRpcTypes::ER_Type_Enchant, enchantEquipment},
            {VeyraRpcTypes::ER_Type_OpenSeal, openSeal}};
}

}
