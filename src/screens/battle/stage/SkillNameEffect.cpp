/*
 * Plays a skeleton and a clip that share a skill's name, and releases the whole once both have
 * reported their end, in whichever order.
 */
#include "screens/battle/stage/SkillNameEffect.h"

#include <utility>

#include "support/Text.h"
#include "ui/Controls.h"
#include "ui/figure/BoneContainer.h"

namespace veyra {
namespace {

constexpr int kClipFps = 30;

std::string clipOf(std::string_view name) {
    auto parts = split(name, "_");
    // Names of one or two parts stay whole: "a" gives "a__".
    if (parts.size() > 2) parts.resize(2);
    return join(parts, "_") + "__";
}

}

void SkillNameEffect::init() {
    QMSprite::init();
    skeleton_ = addChild(make<BoneContainer>(name_));
    skeleton_->addEventListener(kComplete, this, [this] {
        std::exchange(skeleton_, nullptr)->release();
        partDone();
    });
    skeleton_->gotoAndPlay("play", kPlayOnce);

    clip_ = addClip(clipOf(name_), {}, {.fps = kClipFps});
    // Taken from the clip's size, so the clip has to be added first.
    setPivot({clip_->width() / 2, clip_->height() / 2});
    clip_->playOnce({this, [this] {
                         clip_ = nullptr;
                         partDone();
                     }});
}

void SkillNameEffect::partDone() {
    if (++finished_ == 2) release();
}

}
