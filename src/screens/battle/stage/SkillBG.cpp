/*
 * Shows a picture in the middle of the field, with both fades and the release set up at once.
 */
#include "screens/battle/stage/SkillBG.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr double kUsualSeconds = 1.5;
constexpr double kFadeInSeconds = 0.2;
constexpr double kFadeOutSeconds = 0.3;

}

SkillBG::SkillBG(std::string_view picture, double seconds)
    : QMImage(QMutils::getTexture(picture), picture), seconds_(seconds) {}

void SkillBG::init() {
    QMImage::init();
    QMutils::rePivot(*this);
    setPosition(kDesignCenter);
    setAlpha(0);
    QMSprite::tween(this, kFadeInSeconds).to(prop::alpha, 1);
    // The delay counts from the start, fade-in included: by default the picture begins to fade at
    // 1.5 s and is gone at 1.8 s.
    QMSprite::tween(this, kFadeOutSeconds)
        .to(prop::alpha, 0)
        .delay(seconds_ > 0 ? seconds_ : kUsualSeconds)
        .onComplete(this, [this] { release(); });
}

}
