#include "screens/battle/stage/SkillNameEffect.h"

#include "support/Text.h"
#include "ui/Controls.h"
#include "ui/figure/BoneContainer.h"

namespace veyra {
namespace {

constexpr int kClipFps = 30;

std::string clipOf(std::string_view name) {
    auto parts = split(name, "_");
    if (parts.size() > 2) parts.resize(2);
    return join(parts, "_") + "__";
}

}

void SkillNameEffect::init() {
    QMSprite::init();
    auto* skeleton = addChild(make<BoneContainer>(name_)).get();
    skeleton->addEventListener(kComplete, this, [this, skeleton] {
        skeleton->release();
        releaseIfEmpty();
    });
    skeleton->gotoAndPlay("play", kPlayOnce);

    const auto clip = addClip(clipOf(name_), {}, {.fps = kClipFps});
    setPivot({clip->width() / 2, clip->height() / 2});
    clip->playOnce({this, [this] { releaseIfEmpty(); }});
}

void SkillNameEffect::releaseIfEmpty() {
    if (numChildren() == 0) release();
}

}
