#pragma once

#include <optional>

#include "model/campaign/StoryLineModel.h"

namespace veyra {

/// The story as it stands: the chapters achieved, and the one that the player is gathering items for.
struct RHModel {
    /// Reads the player's progress and counts the items that they hold now.
    static RHModel checkData();

    std::vector<StoryLineModel> achieved;
    std::optional<StoryLineModel> underway;
};

}
