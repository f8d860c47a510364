#include "screens/battle/stage/SummonerSkillShowEffect.h"

#include "ui/Controls.h"
#include "ui/primitives/ClippedSprite.h"

namespace veyra {
namespace {

constexpr Point kClipCenter{320, 400};
constexpr Rect kWindow{-320, 0, 640, 500};
constexpr Point kSummonerCenter{0, 370};
constexpr Point kNameCenter{420, 390};
constexpr double kSlideReach = 200;
constexpr double kSlideSeconds = 0.3;

}

void SummonerSkillShowEffect::init() {
    QMSprite::init();
    const bool mirrored = team_ == Team::Defender;
    if (mirrored) {
        setScaleX(-1);
        setX(kDesignArea.width);
    }
    addQuad(kDesignArea, 0x000000);
    const auto clip = addClip("jinengshifang_", kClipCenter, {.centered = true});
    if (clip->width() > 0) clip->setScale(kDesignArea.width / clip->width());

    const auto window = addChild(make<ClippedSprite>(kWindow), {-kSlideReach, 0});
    window->addImage(summoner_, kSummonerCenter, {.centered = true});
    tween(window, kSlideSeconds).to(prop::x, kSlideReach).transition(Transition::EaseInOut);
    if (!skillName_.empty()) addImage(skillName_, kNameCenter, {.centered = true, .isFlip = mirrored});
}

}
