/*
 * Declares the arena's one entry point for registering its panels.
 */
#pragma once

namespace veyra::arena {

void registerScreens();

}
