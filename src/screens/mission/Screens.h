/*
 * Declares the call that registers the mission panel by name.
 */
#pragma once

namespace veyra::mission {

void registerScreens();

}
