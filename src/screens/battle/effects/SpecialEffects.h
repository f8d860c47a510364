#pragma once

#include "screens/battle/effects/IEffect.h"

/// The effects that the battle doesn't wait for.
namespace veyra {

class HeroAva;

class PassingEffect : public IEffect {
public:
    using IEffect::IEffect;

private:
    bool holdsStep() const override { return false; }
};

/// Lights in the row's "color" flit over the whole screen.
class LightningEffect : public PassingEffect {
public:
    using PassingEffect::PassingEffect;

private:
    void show() override;
};

/// A dragon lands opposite its target, roars up a storm of lights and fades.
class DragonSkill : public PassingEffect {
public:
    using PassingEffect::PassingEffect;

private:
    void init() override;
    void show() override;
    void roar();
    void leave();

    Ref<HeroAva> dragon_;
};

/// Twenty of the row's clip fall around the target.
class ArrowRain : public PassingEffect {
public:
    using PassingEffect::PassingEffect;

private:
    void show() override;
    void shoot(const Ref<QMMovieClip>& arrow);
};

}
