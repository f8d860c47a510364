#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class QMParticle;

/// The round picture of a summoner's skill, as its buttons show it.
std::string roleSkillPicture(std::string_view skillId);

/// A summoner's skill, placed by its centre, that takes touches as one piece. Its picture lies in `container`, which a
/// subclass dresses. A tap runs the click action it was built with; without one, its owner handles taps.
class RoleSkillButton : public QMSprite {
public:
    explicit RoleSkillButton(std::string id, Action onClick = {})
        : skillId(std::move(id)), onClick_(std::move(onClick)) {}

    const std::string skillId;
    /// The skill's position among those of its summoner.
    int index = 0;

protected:
    void init() override;

    Ref<QMSprite> container;

private:
    Action onClick_;
};

/// The skill in its frame, which glows while it is selected.
class RoleSkillBtn : public RoleSkillButton {
public:
    using RoleSkillButton::RoleSkillButton;

    void setParticleVisible(bool visible);

protected:
    void init() override;

private:
    Ref<QMParticle> glow_;
};

}
