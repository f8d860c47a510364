#pragma once

#include "ui/screen/PanelDispatcher.h"
#include "ui/screen/WorldDispatcher.h"

/// The short ways from any screen, row or popup to another panel. They act on the current world, if there is one.
namespace veyra {

void openPanel(std::string_view name, SwitchOptions options = {});
/// Stores the panel's parameters, then opens it.
void openPanelWith(std::string_view name, std::any parameters, SwitchOptions options = {});
void goBack();
/// Empty if the current world has no panel.
std::string_view currentPanelName();

}
