/*
 * Registers the equipment panels and the card popup; calling it again is allowed.
 */
#pragma once

namespace veyra::equipment {

void registerScreens();

}
