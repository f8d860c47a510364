/*
 * Declares the call that registers the mining panels by name.
 */
#pragma once

namespace veyra::mining {

void registerScreens();

}
