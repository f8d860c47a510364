#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The name of a skill above its caster: for the name "a_b_c", that skeleton under the clip "a_b__". It is placed by
/// the clip's centre, and removes itself when both have played once.
class SkillNameEffect : public QMSprite {
public:
    explicit SkillNameEffect(std::string name) : name_(std::move(name)) {}

protected:
    void init() override;

private:
    void releaseIfEmpty();

    std::string name_;
};

}
