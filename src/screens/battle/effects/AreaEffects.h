#pragma once

#include "screens/battle/effects/IEffect.h"

/// The scripted effects that cover one side of the field, wherever their target stands.
namespace veyra {

/// One falling piece of a blizzard, standing where it lands. As its clip leaves the impact frame the impact plays;
/// the piece announces kComplete once the impact is over, or at that frame when it has no impact.
class BlizzardItem : public QMSprite {
public:
    BlizzardItem(Point place, std::string falling, std::string impact, int impactFrame)
        : place_(place), falling_(std::move(falling)), impact_(std::move(impact)), impactFrame_(impactFrame) {}

protected:
    void init() override;

private:
    void showImpact();

    Point place_;
    std::string falling_;
    std::string impact_;
    int impactFrame_;
};

/// Six pieces fall on a ground circle. It ends with the fifth.
class Blizzard_Effect : public IEffect {
public:
    using IEffect::IEffect;

private:
    void show() override;
    void dropPiece(Point place);
    void pieceDone();

    Ref<QMImage> circle_;
    int piecesDone_ = 0;
};

/// A herd stampedes over the target's side.
class Wanshou : public IEffect {
public:
    using IEffect::IEffect;

private:
    void show() override;
};

/// An earthquake: the row's clip at each point of its "param", for its "time".
class DiZhen : public IEffect {
public:
    using IEffect::IEffect;

private:
    void show() override;
    QMSprite& layer() const override { return groundOrEffectLayer(); }
};

/// A void storm between two circles. It stands on the side opposite its target, so a skill aims it at the caster.
class XuKongFengbao : public IEffect {
public:
    using IEffect::IEffect;

protected:
    void init() override;

private:
    void show() override;
    double delay() const override;

    /// Laid on the ground with the request, unseen until the storm shows.
    Ref<QMImage> groundCircle_;
};

/// One streak of a healing rain: it falls from somewhere above the circle and stays where its fall ends.
class NingJingLine : public QMSprite {
protected:
    void init() override;
};

/// A healing rain over a ground circle. There is only one at a time.
class NingJing : public IEffect {
public:
    using IEffect::IEffect;

    /// While one shows, the battle asks for no other.
    static bool isShowing();
    void onRelease() override;

private:
    void show() override;
    void addStreaks();

    bool raining_ = false;
};

/// A volcano erupts once.
class HuoShan : public IEffect {
public:
    using IEffect::IEffect;

private:
    void show() override;
};

/// Three ice spikes on the side opposite their user.
class Shuangzhiaishang : public IEffect {
public:
    using IEffect::IEffect;

private:
    void show() override;
    Ref<QMMovieClip> addSpike(Point place, int depth);
};

}
