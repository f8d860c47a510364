#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

/// The client takes the last key for the newest chapter, so they are kept in the order of the chain.
Value commitChapter(Call& call) {
    auto& role = call.role();
    const auto achieved = role.get(section::Fight, "story").members();
    const auto& chapter = achieved.empty() ? call.content.table("storyline")[0]
                                           : call.content.row(call.content.row(achieved.back().key)["next"]);
    require(chapter.isObject() && chapter["id"].looselyEquals(call.param["propId"]), Refusal::NotOpen);

    role.chargeAll(chapter["need"]);
    role.edit(section::Fight, "story").set(chapter["id"].toText(), call.now);
    auto& upgrades = role.edit(section::Role, "propUp");
    for (const auto& id : chapter["boostId"].items()) upgrades.set(id.toText(), upgrades[id.toText()].toInt() + 1);
    return true;
}

}

Commands storyCommands() {
    return {{VeyraRpcTypes::BR_Type_Pve_StoryLine, commitChapter}};
}

}
