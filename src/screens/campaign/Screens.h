/*
 * Declares the one call that registers the campaign's world and panels.
 */
#pragma once

namespace veyra::campaign {

void registerScreens();

}
