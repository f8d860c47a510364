/*
 * Declares the one call that registers the summoner panels by name.
 */
#pragma once

namespace veyra::summoner {

void registerScreens();

}
