#pragma once

#include <optional>

#include "battle/ActionController.h"
#include "battle/SkillValue.h"
#include "battle/Timing.h"
#include "support/Geometry.h"

namespace veyra {

struct Battlefield;
class FightHero;

/// How a hero takes the hits that are shown on it: hurt, knocked up, dying. It holds the step from the moment a hit
/// is computed until the hero has settled.
class HeroReaction {
public:
    /// How high a knock-up lifts the figure, and how far a dodge hops it back.
    static constexpr double kKnockUpHeight = 300;
    static constexpr double kDodgeDistance = 30;

    HeroReaction(Battlefield& field, FightHero& hero);

    bool died() const { return died_; }
    /// The hurt is playing.
    bool inAction() const { return pose_ == Pose::Hurt; }

    /// The hits computed against the hero that have not been shown yet.
    int hurtCount() const { return hurtCount_; }
    /// Never below 0; a count above 0 holds the step.
    void setHurtCount(int count);
    /// A hit has been computed and will be shown.
    void expectHit() { setHurtCount(hurtCount_ + 1); }
    /// It is shown now. Only a damaging one that wasn't dodged hurts.
    void takeHit(const SkillValue::Entry& entry, bool damaging);

    /// Leaves the clock and fades; the dispellable buffs go when the figure has. A unit dies only once.
    void doDied();
    void cancelDeath();

    /// Lets go of the step unless a hit waits, or the hurt or the death is still playing.
    void releaseIfSettled();
    /// How far a knock-up or a dodge hop has moved the figure off the hero's place at this moment of the battle.
    Point figureOffset() const;

private:
    enum class Pose { Standing, Hurt, Dying, Fading };

    void doHurt();
    void endHurt();
    void checkHurtCount();
    void fly();
    void land();
    /// A hop back and forward again, unless the hero is in the air. Nothing waits for it.
    void doDodge();
    void fadeOnceLanded();
    void vanish();

    /// Takes a pose, which voids the end that the previous one was waiting for.
    void strike(Pose pose);
    template <void (HeroReaction::*End)()>
    void strikeFor(Pose pose, Micros length);

    Battlefield& field_;
    FightHero& hero_;
    PendingId hurtId_;
    PendingId flyId_;
    /// The hits computed but not yet shown.
    int hurtCount_ = 0;
    Pose pose_ = Pose::Standing;
    int poses_ = 0;
    int flights_ = 0;
    bool inFlyIng_ = false;
    Micros flyStart_ = 0;
    /// The hop of the last dodge, from the figure's offset when it began. It ends by itself; a knock-up cuts it off.
    std::optional<Micros> hopStart_;
    double hopFrom_ = 0;
    /// What waits for the hero to land: the fade of a death that has played out in the air. A new pose voids it.
    void (HeroReaction::*flyCallback)() = nullptr;
    bool died_ = false;
};

}
