#pragma once

#include <string>
#include <vector>

#include "model/fight/FightFormat.h"

namespace veyra {

/// All that must be loaded before a fight is shown, each name once, and what of it goes again afterwards.
class FightAssets {
public:
    /// `extraAtlases` are those that a guide asks for.
    FightAssets(const FightFormat& format, const std::vector<std::string>& extraAtlases);

    const std::vector<std::string>& atlases() const { return atlases_; }
    const std::vector<std::string>& skeletons() const { return skeletons_; }

    /// Drops the atlases of the defenders' skills, and every skeleton but those of the player's own heroes and those
    /// held before the fight: the listed ones, and those that its effects and changed shapes loaded as they came. The
    /// fight's other atlases go too, unless a screen still claims one or it is kept for the whole game: the next fight
    /// loads them again.
    void unload() const;

private:
    std::vector<std::string> atlases_;
    std::vector<std::string> skeletons_;
    std::vector<std::string> defenderAtlases_;
    /// What was held when the fight was made.
    std::vector<std::string> skeletonsBefore_;
};

}
