#include "screens/battle/stage/SkillBG.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr double kScale = 1.2;
constexpr double kUsualSeconds = 1.5;
constexpr double kFadeInSeconds = 0.2;
constexpr double kFadeOutSeconds = 0.3;

}

void SkillBG::init() {
    QMSprite::init();
    addImage(picture_, kDesignCenter, {.centered = true, .scale = kScale});
    setAlpha(0);
    tween(this, kFadeInSeconds).to(prop::alpha, 1);
    tween(this, kFadeOutSeconds)
        .to(prop::alpha, 0)
        .delay(seconds_ > 0 ? seconds_ : kUsualSeconds)
        .onComplete(this, [this] { release(); });
}

}
