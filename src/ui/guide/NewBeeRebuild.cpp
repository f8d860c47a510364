/*
 * Passes each call to the attached hooks through a local Ref, which keeps them alive if attach()
 * replaces them during the call.
 */
#include "ui/guide/NewBeeRebuild.h"

#include "support/Singleton.h"

namespace veyra {

NewBeeRebuild& NewBeeRebuild::instance() {
    return singleton<NewBeeRebuild>();
}

std::optional<RequestData> NewBeeRebuild::requestFight(std::string_view eventId) {
    const auto hooks = hooks_;
    return hooks ? hooks->requestFight(eventId) : std::nullopt;
}

void NewBeeRebuild::judgeData() {
    if (const auto hooks = hooks_) hooks->judgeData();
}

}
