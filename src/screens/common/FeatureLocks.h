#pragma once

namespace veyra {

/// Has ButtonManager read its conditions and judge them by the player's level and campaign. Called at every login.
void initFeatureLocks();

}
