/*
 * Declares the one call that registers this namespace's panels with PanelDispatcher.
 */
#pragma once

namespace veyra::relics {

void registerScreens();

}
