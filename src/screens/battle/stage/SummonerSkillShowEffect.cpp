/*
 * Builds a summoner's scene once and reuses it for each cast: show rewinds the clip and the slide,
 * swaps the name picture and adds the scene to a layer, and hide takes it out again.
 */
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
    if (team_ == Team::Defender) {
        // Mirrored about x = 0 and then moved right by the design width, the scene covers the
        // field again; a local x of 420 lands at the width less 420.
        setScaleX(-1);
        setX(kDesignArea.width);
    }
    addQuad(kDesignArea, 0x000000);
    clip_ = addClip("jinengshifang_", kClipCenter, {.isRePivot = true});
    clip_->stop();

    window_ = addChild(make<ClippedSprite>(kWindow), {-kSlideReach, 0});
    window_->addImage(summoner_, kSummonerCenter, {.isRePivot = true});
}

void SummonerSkillShowEffect::show(const std::string& skillName, QMSprite& layer) {
    clip_->setCurFrame(0);
    clip_->play();
    window_->setX(-kSlideReach);
    tween(window_, kSlideSeconds).to(prop::x, kSlideReach).transition(Transition::EaseInOut);
    // The last cast's name goes even when the new one is empty.
    if (name_) std::exchange(name_, nullptr)->release();
    if (!skillName.empty()) {
        name_ = addImage(skillName, kNameCenter, {.isRePivot = true, .isFlip = team_ == Team::Defender});
    }
    layer.addChild(refOf(this));
}

// Detaches the scene without releasing it, so that the next show can add it again.
void SummonerSkillShowEffect::hide() {
    clip_->stop();
    removeFromParent();
}

}
