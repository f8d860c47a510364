/*
 * Passes each request to the game stage's current world; without one, requests do nothing and the
 * name is empty.
 */
#include "ui/screen/Navigation.h"

#include "ui/core/QMGame.h"
#include "ui/core/QMGameStage.h"

namespace veyra {

void openPanel(std::string_view name, SwitchOptions options) {
    if (const auto world = QMGame::gameStage().curWorld()) world->setActivePanel(name, options);
}

void openPanelWith(std::string_view name, std::any parameters, SwitchOptions options) {
    // Stored first, because a panel may be given its parameters as it is constructed.
    PanelDispatcher::setPanelParameters(name, std::move(parameters));
    openPanel(name, options);
}

void goBack() {
    if (const auto world = QMGame::gameStage().curWorld()) world->onBack();
}

std::string_view currentPanelName() {
    const auto& world = QMGame::gameStage().curWorld();
    return world ? std::string_view(world->currentPanelName()) : std::string_view();
}

}
