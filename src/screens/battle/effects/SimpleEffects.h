#pragma once

#include "screens/battle/effects/IEffect.h"

/// The effects that stand on their target, or with the "area" "all" on its side of the field.
namespace veyra {

/// Particles, for the row's "time". They are never mirrored.
class ParticleEffect : public IEffect {
public:
    using IEffect::IEffect;

private:
    void init() override;
    void show() override { releaseAfter(number("time")); }
    QMSprite& layer() const override { return *fightStage().dandaoContainer; }
};

/// A clip that plays once, or that loops while it travels.
class MCEffect : public IEffect {
public:
    using IEffect::IEffect;

protected:
    void show() override;
    virtual void onComplete() { release(); }

    /// Made by the show.
    Ref<QMMovieClip> clip_;

private:
    QMSprite& layer() const override { return groundOrEffectLayer(); }
};

/// A skeleton's animation "play".
class BoneEffect : public IEffect {
public:
    using IEffect::IEffect;

private:
    void show() override;
};

/// A clip that strikes where its target stands when the delay is over, not where it stood at the request. The strike
/// waits from the request until its clip's first pass; the clip, as every clip effect, from the show until that pass
/// or the end of its travel.
class Whosyourdaddy : public MCEffect {
public:
    Whosyourdaddy(EffectRequest request, const FightItem& target) : MCEffect(std::move(request)), target_(target) {}

    void onRelease() override;

private:
    void show() override;

    const FightItem& target_;
    StepHold clipHold_;
};

/// A clip that lets the step go on after its first pass, and loops until the battle ends.
class EsinNorth : public MCEffect {
public:
    using MCEffect::MCEffect;

private:
    /// Its end lets the step go on and stops listening; the clip stays and loops.
    void onComplete() override;
};

}
