/*
 * Forwards what screens report to the main guide's hooks. Each call holds its own Ref, so an
 * attach() made from inside it can't release the hooks midway; without hooks, updateCustoms()
 * answers false and requestFight() nullopt.
 */
#include "ui/guide/NewbeeManager.h"

#include "support/Singleton.h"

namespace veyra {

NewbeeManager& NewbeeManager::instance() {
    return singleton<NewbeeManager>();
}

std::optional<RequestData> NewbeeManager::requestFight(std::string_view eventId) {
    const auto hooks = hooks_;
    return hooks ? hooks->requestFight(eventId) : std::nullopt;
}

bool NewbeeManager::updateCustoms() {
    const auto hooks = hooks_;
    return hooks && hooks->updateCustoms();
}

void NewbeeManager::jjcEnd() {
    if (const auto hooks = hooks_) hooks->jjcEnd();
}

void NewbeeManager::setBuildWorldBg() {
    if (const auto hooks = hooks_) hooks->setBuildWorldBg();
}

}
