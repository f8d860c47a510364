#include <algorithm>

#include "sandbox/server/Changes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/NewRole.h"
#include "sandbox/server/RecruitOffer.h"
#include "sandbox/server/Upkeep.h"
#include "support/Text.h"

namespace veyra::sandbox {
namespace {

constexpr std::size_t kLongestName = 7;
constexpr int kMostBoughtAtOnce = 10;

Value createSession(Call& call) {
    return call.saves.openAccount(std::nullopt);
}

/// There is no channel here to ask, so a good token is one of the form "sandbox:<user>".
Value checkChannelToken(Call& call) {
    const auto token = call.param["tokenKey"].toText();
    if (!token.starts_with("sandbox:")) return {{"result", false}};
    return {{"result", true}, {"session", call.saves.openAccount(token)}};
}

/// Nor is there a store: every receipt buys the pack of the rule "storePack", once.
Value creditReceipt(Call& call) {
    const auto receipt = call.param["receipt"].toText();
    const int quantity = call.param["amt"].toInt();
    require(!receipt.empty() && quantity >= 1 && quantity <= kMostBoughtAtOnce, Refusal::BadParameter);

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

    const auto name = call.param["name"].toText();
    const auto characters = decodeUtf8(name);
    require(!characters.empty() && characters.size() <= kLongestName, Refusal::BadName);
    require(std::ranges::all_of(characters, [](char32_t character) { return character > ' '; }), Refusal::BadName);

    const auto roleId = call.saves.reserveRole(*call.account, call.server, name);
    require(roleId.has_value(), Refusal::NameTaken);
    call.loadedRole.emplace(call.content, newRole(call.content, *roleId, name, call.now).state());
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

Commands accountCommands() {
    return {{{0, 0}, createSession}, {{0, 5}, checkChannelToken}, {{0, 88}, creditReceipt}, {{1, 0}, loadGame},
            {{9, 0}, hasRole},       {{9, 1}, createRole},        {{9, 8}, chooseCamp}};
}

}
