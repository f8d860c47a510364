/*
 * Declares the call that registers the hub's worlds and panels.
 */
#pragma once

namespace veyra::hub {

void registerScreens();

}
