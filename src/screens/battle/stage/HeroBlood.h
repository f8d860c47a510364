#pragma once

#include <array>

#include "ui/primitives/QMSprite.h"

namespace veyra {

class ProgressClipBar;

/// A hero's hit-point bar, with its armour at the left end. Large hit points lie in layers, and a skull marks what is
/// beyond them all. It shows from a change until a second after it.
class HeroBlood : public QMSprite {
public:
    explicit HeroBlood(double maxHp) : maxHp_(maxHp) {}

    double hp() const { return hp_; }
    void setHp(double hp);
    /// Shows the bar and lets it run to that value.
    void setTargetHp(double hp);
    void setArmor(double defence, double baseDefence);
    /// The end of a change: the bar goes a second later, unless another change comes first.
    void changeEnd();

    /// The armour ring at the bar's left end, as a percentage of the hero's own defence.
    Ref<ProgressClipBar> shield;

protected:
    void init() override;

private:
    double maxHp_;
    double hp_ = 0;
    std::array<Ref<QMImage>, 6> layers_;
    Ref<QMImage> skull_;
    JobHandle hiding_;
};

}
