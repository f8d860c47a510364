#pragma once

#include "screens/battle/effects/Effect.h"

/// The scripted effects that cover one side of the field, wherever their target stands.
namespace veyra {

/// Six pieces fall on a ground circle. It ends with the fifth.
class Blizzard_Effect : public Effect {
public:
    using Effect::Effect;

private:
    void show() override;
    void dropPiece(Point place);
    void showImpact(Point place);
    void pieceDone();

    Ref<QMImage> circle_;
    int piecesDone_ = 0;
};

/// A herd stampedes over the target's side.
class Wanshou : public Effect {
public:
    using Effect::Effect;

private:
    void show() override;
};

/// An earthquake: the row's clip at each point of its "param", for its "time".
class DiZhen : public Effect {
public:
    using Effect::Effect;

private:
    void show() override;
    QMSprite& layer() const override { return groundOrEffectLayer(); }
};

/// A void storm between two circles. It stands on the side opposite its target, so a skill aims it at the caster.
class XuKongFengbao : public Effect {
public:
    using Effect::Effect;

private:
    void show() override;
    double delay() const override;
};

/// A healing rain over a ground circle. There is only one at a time.
class NingJing : public Effect {
public:
    using Effect::Effect;

    static bool isShowing(const FightStage& stage);

private:
    void show() override;
    void addStreaks();
};

/// A volcano erupts once.
class HuoShan : public Effect {
public:
    using Effect::Effect;

private:
    void show() override;
};

/// Three ice spikes on the side opposite their user.
class Shuangzhiaishang : public Effect {
public:
    using Effect::Effect;

private:
    void show() override;
    Ref<QMMovieClip> addSpike(Point place, int depth);
};

}
