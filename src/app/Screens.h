#pragma once

namespace veyra {

/// Gives the registries every feature's panels and worlds.
void registerScreens();

}
