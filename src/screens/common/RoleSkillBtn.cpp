/*
 * Builds the skill button in two steps: the base makes `container` with the picture, and the
 * subclass adds a frame and a glow to it.
 */
#include "screens/common/RoleSkillBtn.h"

#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/particle/QMParticle.h"

namespace veyra {

std::string roleSkillPicture(std::string_view skillId) {
    return skillId.empty() ? "fightUi_operate_sk_null" : fmt::format("fightUi_operate_sk_{}_1", skillId);
}

void RoleSkillButton::init() {
    QMSprite::init();
    setTouchGroup(true);
    container = addSprite();
    container->addImage(roleSkillPicture(skillId), {}, {.isRePivot = true});
    if (onClick_) onTap(refOf(this), onClick_);
}

void RoleSkillBtn::init() {
    // Has to come first, since it creates `container`.
    RoleSkillButton::init();
    container->addImage("roleSkillIconBox_2", {}, {.isRePivot = true});
    glow_ = container->addChild(make<QMParticle>("mainPannel_card2"));
    glow_->setTouchable(false);
    setParticleVisible(false);
    // Leaving the stage releases the button, so an owner makes a new one instead of putting it
    // back.
    addEventListener(kRemovedFromStage, this, &RoleSkillBtn::release);
}

void RoleSkillBtn::setParticleVisible(bool visible) {
    glow_->setVisible(visible);
}

}
