/*
 * Accepts missions by id and pays their awards once. Accepting only checks that the mission
 * exists, while the claim checks level, earlier missions and the counter named by the mission's
 * tag. The claim mark in `task` both stops a second claim and opens the missions that need this
 * one.
 */
#include <algorithm>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

bool isAccepted(const Role& role, const Value& id) {
    // Ids are stored as text, so the id is turned into text before it is compared.
    return std::ranges::count(role.get(section::Mission, "accept").items(), Value(id.toText())) > 0;
}

bool isClaimed(const Role& role, const Value& id) {
    return role.get(section::Mission, "task")[id.toText()].truthy();
}

/// An id that was left out would make the client ask for ever, so the conditions are checked at the claim.
Value acceptMissions(Call& call) {
    auto& role = call.role();
    for (const auto& id : call.param["mids"].items()) {
        require(familyOf(id) == Family::Mission && call.content.row(id).isObject(), Refusal::BadParameter);
        if (!isAccepted(role, id)) role.edit(section::Mission, "accept").push(id.toText());
    }
    return true;
}

Value claimMission(Call& call) {
    auto& role = call.role();
    const auto& mission = call.content.row(call.param["taId"]);
    require(isAccepted(role, mission["id"]), Refusal::NotOpen);
    require(!isClaimed(role, mission["id"]), Refusal::AlreadyDone);
    require(role.level() >= mission["lv"].toInt(), Refusal::LevelTooLow);
    for (const auto& earlier : mission["need"].items()) require(isClaimed(role, earlier), Refusal::NotOpen);
    // The claim does not lower the counter, so missions with the same tag share its progress: a
    // counter at 10 satisfies targets of 5 and 10.
    const double reached = role.get(section::Mission, "tagValue")[mission["tag"].toText()].toNumber();
    // A counter that never moved has reached nothing, whatever the target.
    require(reached != 0 && reached >= mission["value"].toNumber(), Refusal::NotOpen);

    role.edit(section::Mission, "task").set(mission["id"].toText(), 1);
    role.grantAll(mission["awd"]);
    return true;
}

}

Commands missionCommands() {
    return {{VeyraRpcTypes::GI_Type_MissionReceive, claimMission},
            {VeyraRpcTypes::GI_Type_AcceptMission, acceptMissions}};
}

}
