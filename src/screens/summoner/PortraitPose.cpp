/*
 * Builds a summoner's portrait in a given pose, with a black quad of zero alpha where the role has
 * none, and glides a portrait between two poses.
 */
#include "screens/summoner/PortraitPose.h"

namespace veyra {
namespace {
constexpr Rect kBlankPortrait{-190, -260, 380, 520};
}

Ref<SummonerAva> posedPortrait(std::string_view longgu, const PortraitPose& pose) {
    auto portrait = LeaderManager::createRole(longgu);
    if (!portrait) {
        portrait = make<SummonerAva>();
        portrait->addQuad(kBlankPortrait, 0x000000, 0);
    }
    portrait->setPosition(pose.position);
    portrait->setScale(pose.scale);
    return portrait;
}

void glidePortrait(SummonerAva& portrait, const PortraitPose& from, const PortraitPose& to, Callback<> onEnd) {
    // Only y and scale are set and tweened: the three poses share x 340.
    portrait.setY(from.position.y);
    portrait.setScale(from.scale);
    QMSprite::tween(&portrait, kPoseGlideSeconds)
        .to(prop::y, to.position.y)
        .to(prop::scale, to.scale)
        .onComplete(&portrait, [onEnd] { onEnd(); });
}

}
