#pragma once

#include <string_view>

namespace veyra {

/// Takes the player from the mission panel to the world or panel where the counter of that tag is raised. A tag that
/// it doesn't know, or one of the arena while that is locked, leads nowhere.
void goToMission(std::string_view tag);

}
