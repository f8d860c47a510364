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

Value saveGuideStep(Call& call) {
    const auto& row = guideRow(call, kChainFamily);
    call.role().edit(section::Guide, "step") = row["id"].toText();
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
    return {{{1, 97}, saveOptionalGuide}, {{1, 98}, saveGuideStep}};
}

}
