#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class QMParticle;

/// The round picture of a summoner's skill, as its buttons show it.
std::string roleSkillPicture(std::string_view skillId);

/// A summoner's skill in its frame, placed by its centre, which glows while it is selected. Its owner handles taps.
class RoleSkillBtn : public QMSprite {
public:
    explicit RoleSkillBtn(std::string id) : skillId(std::move(id)) {}

    void setParticleVisible(bool visible);

    const std::string skillId;
    /// The skill's position among those of its summoner.
    int index = 0;

protected:
    void init() override;

private:
    Ref<QMParticle> glow_;
};

}
