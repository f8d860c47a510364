#pragma once

namespace veyra {

/// Where the player stands with the reward of a mission or an activity.
enum class RewardState { Claimed, Claimable, NotYet };

}
