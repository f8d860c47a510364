#include <cmath>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

/// The record of an owned exclusive piece, which the parameter "idx" names. A copy, because charging the price
/// changes the role under a reference.
Value pieceOf(Call& call) {
    const auto& id = call.param["idx"];
    require(familyOf(id) == Family::ExcEquip, Refusal::BadParameter);
    const auto& piece = call.role().record(id);
    require(piece.isObject(), Refusal::NotOwned);
    return piece;
}

void setInlaid(Call& call, int groove, int count) {
    call.role().editRecord(call.param["idx"]).edit("stone").editItem(groove) = count;
}

/// The groove that the parameter "remark" names; refuses one that the piece doesn't have.
int grooveOf(const Call& call, const Value& piece) {
    const auto& remark = call.param["remark"];
    require(remark.isNumber() && remark.toNumber() == std::floor(remark.toNumber()), Refusal::BadParameter);
    const int groove = remark.toInt();
    require(groove >= 0 && groove < static_cast<int>(piece["stone"].size()), Refusal::BadParameter);
    return groove;
}

/// The number of thresholds that the inlaid count has reached.
int grooveLevel(const Content& content, int inlaid) {
    int level = 0;
    const auto thresholds = content.option("gemUp");
    for (const auto& threshold : thresholds.items()) {
        if (inlaid >= threshold.toInt()) ++level;
    }
    return level;
}

Value openGroove(Call& call) {
    const auto piece = pieceOf(call);
    const int groove = grooveOf(call, piece);
    require(piece["stone"][groove].toInt() < 0, Refusal::AlreadyDone);
    call.role().chargeAll(call.content.row(piece["id"])["openCost"][groove]);
    setInlaid(call, groove, 0);
    return true;
}

Value inlayGem(Call& call) {
    const auto piece = pieceOf(call);
    const int groove = grooveOf(call, piece);
    const int inlaid = piece["stone"][groove].toInt();
    require(inlaid >= 0, Refusal::NotOpen);
    require(grooveLevel(call.content, inlaid) < call.role().level(), Refusal::LevelTooLow);
    call.role().charge(call.content.row(piece["id"])["gemProperty"][groove], 1);
    setInlaid(call, groove, inlaid + 1);
    return true;
}

/// One universal gem adds one to every open groove that is below the player's level.
Value inlayUniversalGem(Call& call) {
    const auto piece = pieceOf(call);
    const int level = call.role().level();
    bool inlaid = false;
    for (std::size_t groove = 0; groove < piece["stone"].size(); ++groove) {
        const int count = piece["stone"][groove].toInt();
        if (count < 0 || grooveLevel(call.content, count) >= level) continue;
        setInlaid(call, static_cast<int>(groove), count + 1);
        inlaid = true;
    }
    require(inlaid, Refusal::LevelTooLow);
    call.role().charge(itemId::UniversalGem, 1);
    return true;
}

constexpr int kMilestone = 1;

int inlaidRunes(const Role& role) {
    int total = 0;
    for (const auto& [id, count] : role.get(section::Fuwen, "fuwen").members()) total += count.toInt();
    return total;
}

/// Takes one rune point for the next groove of a rune row that no unmet milestone holds back.
Value inlayRune(Call& call) {
    auto& role = call.role();
    const auto id = call.param["fid"].toText();
    const int inlaid = inlaidRunes(role);
    const Value* rune = nullptr;
    for (const auto& row : call.content.rows("fuwen")) {
        if (row["id"].toText() == id) {
            rune = &row;
            break;
        }
        require(row["type"].toInt() != kMilestone || inlaid >= row["openNeedFuwen"].toInt(), Refusal::NotOpen);
    }
    require(rune && (*rune)["type"].toInt() != kMilestone, Refusal::BadParameter);
    const int parted = role.get(section::Fuwen, "fuwen")[id].toInt();
    require(parted < (*rune)["part"].toInt(), Refusal::AlreadyDone);
    role.charge(itemId::RunePoints, 1);
    role.edit(section::Fuwen, "fuwen").set(id, parted + 1);
    role.count("fwxq");
    return true;
}

/// The points that were inlaid come back, so that a reset moves them rather than loses them.
Value resetRunes(Call& call) {
    auto& role = call.role();
    const int inlaid = inlaidRunes(role);
    require(inlaid > 0, Refusal::AlreadyDone);
    role.chargeAll(call.content.option("FuwenResetCost"));
    role.edit(section::Fuwen, "fuwen") = Value::object();
    role.grant(itemId::RunePoints, inlaid);
    return true;
}

}

Commands relicCommands() {
    return {{VeyraRpcTypes::FR_Type_Inlay, inlayRune},
            {VeyraRpcTypes::FR_Type_Reset, resetRunes},
            {VeyraRpcTypes::OR_Type_Slotting, openGroove},
            {VeyraRpcTypes::OR_Type_Processing, inlayGem},
            {VeyraRpcTypes::OR_Type_ProcessOrg, inlayUniversalGem}};
}

}
