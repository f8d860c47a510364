#pragma once

namespace veyra::dungeon {

/// Registers the town and the panels of its two weekday dungeons.
void registerScreens();

}
