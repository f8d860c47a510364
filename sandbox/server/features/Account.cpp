#include <algorithm>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Changes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/NewRole.h"
#include "sandbox/server/RecruitOffer.h"
#include "sandbox/server/RoleName.h"
#include "sandbox/server/Upkeep.h"
#include "support/Text.h"

namespace veyra::sandbox {
namespace {

Value createSession(Call& call) {
    return call.saves.openAccount(std::nullopt);
}

/// There is no channel here to ask, so a good token is one of the form "sandbox:<user>".
Value checkChannelToken(Call& call) {
    const auto token = call.param["tokenKey"].toText();
    if (!token.starts_with("sandbox:")) return {{"result", false}};
    return {{"result", true}, {"session", call.saves.openAccount(token)}};
}

/// Credits, once, the packs of the rule "storePack" that the store says it sold under the receipt. The quantity that
/// the client names is not taken on trust, and a receipt the store never issued buys nothing.
Value creditReceipt(Call& call) {
    const auto receipt = call.param["receipt"].toText();
    require(!receipt.empty(), Refusal::BadParameter);
    const auto sold = call.saves.soldQuantity(receipt);
    require(sold.has_value() && *sold >= 1, Refusal::UnverifiedReceipt);
    const int quantity = *sold;

    auto& role = call.role();
    const auto transactionId = std::to_string(StringHash()(receipt));
    if (call.saves.recordPayment(transactionId)) {
        for (int bought = 0; bought < quantity; ++bought) role.grantAll(call.content.rule("storePack"));
    }
    return {{"quantity", quantity}, {"transaction_id", transactionId}};
}

Value hasRole(Call& call) {
    require(call.account.has_value(), Refusal::UnknownSession);
    return call.loadedRole.has_value();
}

Value createRole(Call& call) {
    require(!hasRole(call).truthy(), Refusal::AlreadyDone);
    require(
        std::ranges::any_of(call.content.rows("server"), [&](const Value& row) { return row["tag"] == call.server; }),
        Refusal::BadParameter);

    const auto& name = call.param["name"];
    require(name.isText() && isAcceptableRoleName(name.toText(), call.content.nameFilter()), Refusal::BadName);

    const auto roleId = call.saves.reserveRole(*call.account, call.server, name.toText());
    require(roleId.has_value(), Refusal::NameTaken);
    call.loadedRole.emplace(call.content, newRole(call.content, *roleId, name.toText(), call.now).state());
    return true;
}

Value chooseCamp(Call& call) {
    const auto& camp = call.param["camp"];
    require(camp == 0 || camp == 1, Refusal::BadParameter);
    call.role().edit(section::Role, "camp") = camp;
    return true;
}

Value loadGame(Call& call) {
    auto& role = call.role();
    role.edit(section::Role, "lastLog") = call.now;
    dropOfferDialogue(role);
    refundUnfinishedStage(role);
    return fullGameData(role.state());
}

}

// Every kind of lookup gets the same public record: the name and the level of each role asked about that stands on
// the asker's server. An id that names none is left out.
Value lookUpUsers(Call& call) {
    require(call.account.has_value(), Refusal::UnknownSession);
    require(call.param["uid"].isText() && call.param["type"].isNumber(), Refusal::MalformedRequest);
    auto users = Value::object();
    for (const auto& id : split(call.param["uid"].toText(), ",")) {
        if (id.empty() || users.has(id)) continue;
        const auto state = call.saves.loadRoleById(id, call.server);
        if (!state.isObject()) continue;
        const Role user(call.content, state);
        users.set(id, {{"name", user.get(section::Role, "name")}, {"lv", user.level()}});
    }
    return users;
}

Commands accountCommands() {
    return {{VeyraRpcTypes::UR_Type_CreateRole, createSession},
            {VeyraRpcTypes::UR_Type_CheckPlatAccount, checkChannelToken},
            {VeyraRpcTypes::GI_Type_UserPurchase, creditReceipt},
            {VeyraRpcTypes::GI_Type_Initialize, loadGame},
            {VeyraRpcTypes::RR_Type_Check, hasRole},
            {VeyraRpcTypes::RR_Type_Create, createRole},
            {VeyraRpcTypes::RR_Type_SelectHero, chooseCamp}};
}

}
