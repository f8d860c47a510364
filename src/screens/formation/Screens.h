#pragma once

namespace veyra::formation {

/// Adds the formation world and the panels that show or edit a formation.
void registerScreens();

}
