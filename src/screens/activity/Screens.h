/*
 * Declares the one call that registers the activity screens' panels.
 */
#pragma once

namespace veyra::activity {

void registerScreens();

}
