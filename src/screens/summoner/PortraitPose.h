#pragma once

#include "screens/common/LeaderManager.h"

namespace veyra {

/// Where a screen stands a summoner's portrait. From one screen to the next it glides between their poses.
struct PortraitPose {
    Point position;
    double scale = 1;
};

inline constexpr PortraitPose kHomePose{{340, 600}, 0.9};
inline constexpr PortraitPose kSkillsPose{{340, 450}, 1.2};
inline constexpr PortraitPose kExclusivePose{{340, 530}, 1.1};
inline constexpr double kPoseGlideSeconds = 0.8;

/// Never null: for a summoner without a portrait it is an invisible one, which still takes touches.
Ref<SummonerAva> posedPortrait(std::string_view longgu, const PortraitPose& pose);

void glidePortrait(SummonerAva& portrait, const PortraitPose& from, const PortraitPose& to, Callback<> onEnd = {});

}
