#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

constexpr int kChainFamily = 47;
constexpr int kOptionalFamily = 53;

/// Only a guide of the right table is put on record, so that a stray id cannot skip the chain or its lessons.
const Value& guideRow(Call& call, int family) {
    const auto& id = call.param["sid"];
    const auto& row = call.content.row(id);
    require(row.isObject() && row["id"].toInt() / 10000 == family, Refusal::BadParameter);
    return row;
}

/// The card lesson's draw is on the house, once: a hero that the player lacks, else a fragment. It is a draw in the
/// tavern all the same, for the missions that ask for one.
Value lessonDraw(Call& call) {
    auto& role = call.role();
    auto& drawn = role.edit(section::Guide, "cardLesson");
    if (drawn.truthy()) return true;
    drawn = true;
    role.count("kbkq");
    const auto& rules = call.content.rule("cardDraw");
    for (const auto& hero : rules["heroes"].items()) {
        if (!role.heroOf(hero).empty()) continue;
        joinDrawnHero(call, hero);
        return Value::array({Value::array({role.heroOf(hero)}), Value(), Value()});
    }
    const auto& fragments = rules["fragments"];
    require(fragments.size() > 0, Refusal::ServerFault);
    const double count = rules["fragmentCount"].numberOr(1);
    role.grant(fragments[0], count);
    return Value::array({Value::array({fragments[0].toInt()}), Value(), Value{{fragments[0].toText(), count}}});
}

/// The chain is walked in its order: a report names the guide on record again, or the one after it.
Value saveGuideStep(Call& call) {
    const auto& row = guideRow(call, kChainFamily);
    const auto recorded = call.role().get(section::Guide, "step");
    const auto id = row["id"].toText();
    require(id == recorded.toText() || id == call.content.row(recorded)["next"].toText(), Refusal::BadParameter);
    call.role().edit(section::Guide, "step") = row["id"].toText();
    if (row["start"].toText() == "CARD") return lessonDraw(call);
    return true;
}

Value saveOptionalGuide(Call& call) {
    const auto& row = guideRow(call, kOptionalFamily);
    auto& records = call.role().edit(section::Guide, "weakStepList");
    if (!records.isObject()) records = Value::object();
    records.set(row["id"].toText(), 1);
    return true;
}

}

Commands guideCommands() {
    return {{VeyraRpcTypes::UR_Type_Weak_Newbee, saveOptionalGuide}, {VeyraRpcTypes::UR_Type_Newbee, saveGuideStep}};
}

}
