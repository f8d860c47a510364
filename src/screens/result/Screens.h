/*
 * Declares the call that registers the fight result panel.
 */
#pragma once

namespace veyra::result {

void registerScreens();

}
