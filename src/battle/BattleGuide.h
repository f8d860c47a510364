#pragma once

#include <cstdint>

namespace veyra {

class FightHero;
class HeroSkill;

/// The hooks by which a guide scripts one battle. As it stands it does nothing, which is an unguided fight. A guide
/// acts through Battle (clockHeroes, setFightOver, resume) and FightHero (setAfk, forceCast, forceEntrance,
/// setTempInvincible, setShowHp).
class BattleGuide {
public:
    virtual ~BattleGuide() = default;

    /// Before the first step of every wave. True makes the battle wait for Battle::resume(), which may also be called
    /// from inside the hook.
    virtual bool playOpening() { return false; }
    /// Before every step, for a pending dialogue or overlay. True makes the battle wait likewise, and ask again.
    virtual bool interruptStep() { return false; }

    /// The wave's heroes stand and are on the clock: the moment to put some into reserve.
    virtual void checkIntoAfk() {}
    /// The clock is about to choose. Heroes that have been forced to act by then are its choice.
    virtual void checkDelayTurn() {}
    /// A hero's hit points are about to become its maximum plus `upHp`. Gives the difference to store.
    virtual std::int32_t checkHeroHp(FightHero& /*hero*/, std::int32_t upHp) { return upHp; }
    /// A skill's cooldown has been set. True means that after its next cast it never gets ready again.
    virtual bool checkSkillCD(const HeroSkill&) { return false; }
};

}
