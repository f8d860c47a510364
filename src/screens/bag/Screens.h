/*
 * Declares the bag's entry point for registering panels and item popups.
 */
#pragma once

namespace veyra::bag {

void registerScreens();

}
