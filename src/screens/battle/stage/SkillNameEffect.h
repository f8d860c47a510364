#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

class BoneContainer;

/// The name of a skill above its caster: for the name "a_b_c", that skeleton under the clip "a_b__". It is placed by
/// the clip's centre, and removes itself when both have played once.
class SkillNameEffect : public QMSprite {
public:
    explicit SkillNameEffect(std::string name) : name_(std::move(name)) {}

protected:
    void init() override;

private:
    /// The clip or the skeleton has played once and gone; the effect goes after both.
    void partDone();

    std::string name_;
    Ref<QMMovieClip> clip_;
    Ref<BoneContainer> skeleton_;
    /// How many of the two have played once, from 0 to 2.
    int finished_ = 0;
};

}
