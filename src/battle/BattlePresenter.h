#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "battle/SkillRules.h"
#include "battle/SkillValue.h"
#include "battle/Timing.h"
#include "support/Geometry.h"

namespace veyra {

class FightHero;
class FightItem;
class FightSkill;
class Player;

enum class Outcome : std::int32_t { Lost = -1, Won = 1 };

/// How a hero comes out of reserve.
enum class Entrance {
    Flash,   ///< The summon flash; as an action it takes timing::kFlashEntrance.
    Summon,  ///< The figure's "summon" with its sound, in timing::kSummonEntrance; summonLanded() follows.
    Drop,    ///< Falls from above in timing::kDrop; dropLanded() follows.
};

/// One projectile or beam. Its hit is shown when `length` has passed.
struct Flight {
    const ProjectileData& projectile;
    /// The caster, or the previous target of a chained beam.
    const FightItem& from;
    const FightHero& target;
    Point start;
    Point end;
    Micros length;
};

/// Is told what happens in a battle, at the moment that it is to be shown; as it stands it shows nothing. It gets
/// nothing that it could change, and the battle never waits for an animation to report: each takes the fixed time that
/// is named here, but for a beam, which lasts one pass of its clip as clipFrames() counts it. To keep a step open for
/// a number or an effect, take a Battle::holdStep(). Don't destroy the battle from inside a call.
///
/// Units stay at their addresses as long as the battle lives; a cast only until its step ends. A pet is a FightHero
/// with an owner(). A hero can die in mid-action, and the rest of its action is still announced.
class BattlePresenter {
public:
    virtual ~BattlePresenter() = default;

    // Waves.

    /// A wave's units exist. Nothing has been announced while they were built, so read their figures and pets and
    /// the summoners' skills from the battle. The defenders and their summoner are new in every wave; the focus is
    /// cleared and touches are allowed.
    virtual void waveStarted() {}
    /// Right after waveStarted(), once the tutorial has taken the heroes that sit this wave out of play.
    virtual void heroesPlaced() {}
    /// First wave only. That side's heroes go into reserve and flash in after timing::kSummonDelay.
    virtual void summonerAppeared(const Player&) {}
    /// Later waves: the living of both sides, pets and the attacking summoner walk in for timing::kWalkSpeed.
    virtual void walkInStarted() {}
    /// The arrival or the walk-in has begun, and with it the wave: the wave's number can be told.
    virtual void waveCounted() {}
    /// The arrival is over and the buff icons show.
    virtual void waveReady() {}
    /// Touches are covered from now on.
    virtual void waveEnded(Outcome) {}
    /// For each living attacker with a mount, timing::kMountCall before the walk-out.
    virtual void mountCalled(const FightHero&) {}
    /// The attackers walk out for timing::kWalkOut; then the next wave starts.
    virtual void walkOutStarted() {}
    virtual void summonerFailed(const Player&) {}
    /// Told once. Battle::defState() has the last defenders.
    virtual void fightEnded(Outcome) {}
    /// A guided cast replaces the background.
    virtual void changeFightMap(std::string_view /*mapId*/) {}
    /// The player's focus target, or null.
    virtual void focusChanged(const FightHero*) {}

    // A hero's action, in this order. One that can't act or finds no target has only the first and the last.

    /// Only for a combo that gets a banner.
    virtual void comboStarted(std::span<const FightHero* const> /*actors*/) {}
    virtual void actionStarted(const FightHero&) {}
    /// It casts a listed skill, not its normal attack, after timing::kSkillCharge.
    virtual void skillCharged(const FightHero&) {}
    /// The skill's row has `isSkill`: the moment for its name, before the attack starts.
    virtual void showSkillName(const FightHero&, const SkillModel&) {}
    /// The skill's row has `isSkill` and its attack has started, the pet's included: the moment for the hero's voice.
    virtual void voiceDue(const FightHero&, const SkillModel&) {}
    /// It moves to where it strikes, in timing::kMove. Not for a stand skill.
    virtual void approachStarted(const FightHero&, Point /*strikePlace*/) {}
    /// The routine takes lengthOf(routine).
    virtual void routineStarted(const FightHero&, Routine) {}
    /// The skill's `atkSE`, as the routine of its cast starts.
    virtual void playAtkSE(const SkillModel&) {}
    /// It moves back to its place, in timing::kMove. Not for a stand skill.
    virtual void returnStarted(const FightHero&) {}
    /// It stands in its place again and faces the enemy.
    virtual void attackEnded(const FightHero&) {}
    virtual void actionFinished(const FightHero&) {}

    // Reserve.

    /// A hero in reserve is hidden.
    virtual void afkChanged(const FightHero&) {}
    virtual void entranceStarted(const FightHero&, Entrance) {}
    /// A summoned hero has left the reserve: the stage shakes.
    virtual void summonLanded(const FightHero&) {}
    /// The figure plays "appear" for timing::kAppear and the stage shakes.
    virtual void dropLanded(const FightHero&) {}

    // A summoner's cast.

    /// The overlay shows until overlayEnded(), timing::kCastOverlay later.
    virtual void overlayStarted(const Player&, const SkillModel&) {}
    virtual void overlayEnded(const Player&) {}
    /// Its figure plays the skill's `atkMode`, if it has such an action. Nothing waits for that.
    virtual void summonerCastStarted(const Player&, const SkillModel&) {}

    // The attacker's skill buttons, by Player's slots.

    /// The skill waits for its cast.
    virtual void skillQueued(int /*slot*/) {}
    /// A summoner, of either side, has queued the slot's skill by itself, which presses the attacker's button of that
    /// slot, 0 to 4. Such a press is sound only; the battle queues the attacker's skill itself.
    virtual void pressedByItself(int /*slot*/) {}
    /// The skill no longer waits: it has been cast, has found no target, or the wave has ended.
    virtual void skillRecovered(int /*slot*/) {}
    /// The skill has been cast; cooldownChanged() follows at once, and not before, so that the button of a skill
    /// without a cooldown covers itself and is then ready again.
    virtual void cooldownStarted(int /*slot*/) {}
    virtual void cooldownChanged(int /*slot*/, double /*readiness*/) {}
    virtual void usesChanged(int /*slot*/, std::int32_t /*usesLeft*/) {}

    // Any cast.

    /// The moment for the skill's `atkEffect` (at FightSkill::effectAnchor()) and its backdrop. The caster of a
    /// SkillType::SKILLTYPE_ALL_WUDIZHAN is hidden for FightSkill::showLength().
    virtual void castShown(const FightSkill&) {}
    /// The skill's `dandaoEffect` and the projectile's sound go with it.
    virtual void projectileLaunched(const FightSkill&, const Flight&) {}
    /// The number of frames of a beam's clip, which the battle needs for its length; 0 if there is no such clip.
    virtual int clipFrames(std::string_view /*clip*/) const { return 0; }
    /// A hit as it is shown: first the skill's `effect` at the target, then, once the target is revived and its shown
    /// hit points have changed, the numbers; `effectSE` and `strike` follow the target's reaction.
    virtual void hitStarted(const FightSkill&, const SkillValue::Entry&) {}
    virtual void hitShown(const FightSkill&, const SkillValue::Entry&) {}
    virtual void hitEnded(const FightSkill&, const SkillValue::Entry&) {}
    /// The life that a cast has stolen, after its last hit: first the effect on the caster, then, once the caster's
    /// shown hit points have risen, the number.
    virtual void lifeStealStarted(const FightItem& /*caster*/) {}
    virtual void lifeStolen(const FightItem& /*caster*/, std::int32_t /*amount*/) {}

    // What happens to a hero.

    /// FightHero::showHp() has been set: the bar shows. A pet has none.
    virtual void showHpChanged(const FightHero&) {}
    /// Its armour has been broken or mended: the bar's ring.
    virtual void armorChanged(const FightHero&) {}
    /// "hurt" plays until hurtEnded(), timing::kHurt later, unless the hero dies first.
    virtual void hurtStarted(const FightHero&) {}
    virtual void hurtEnded(const FightHero&) {}
    /// It is in the air until landed(), timing::kKnockUp later. Another knock-up starts the flight again.
    virtual void knockedUp(const FightHero&) {}
    virtual void landed(const FightHero&) {}
    /// It hops back. Nothing waits for that.
    virtual void dodged(const FightHero&) {}
    /// "dead" plays for timing::kDeath; when that is over and the hero has landed, it fades for timing::kFade and is
    /// gone. A revival can end this at any point.
    virtual void deathStarted(const FightHero&) {}
    virtual void fadeStarted(const FightHero&) {}
    /// Faded out, the figure stops moving and its icons hide; then the buffs that death ends go.
    virtual void vanished(const FightHero&) {}
    /// Those buffs have gone: the figure's clock stops, and it waits hidden on the hero's place.
    virtual void figureHidden(const FightHero&) {}
    /// The figure shows and stands again.
    virtual void doRebirth(const FightHero&) {}
    /// FightItem::figure() is another one, or the hero's own again (see FightHero::transformed()).
    virtual void figureChanged(const FightHero&) {}
    virtual void petSummoned(const FightHero& /*pet*/) {}

    /// Its icon and its `show` clip go on. Not told when a buff only stacks.
    virtual void buffAdded(const FightHero&, const BuffData&) {}
    /// Its `remove` clip comes off, before the buff's changes are undone.
    virtual void buffEnding(const FightHero&, const BuffData&) {}
    /// Its icon comes off, once the buff's changes are undone.
    virtual void buffRemoved(const FightHero&, const BuffData&) {}
    /// A buff has changed the hit points: a plain number.
    virtual void buffChangedHp(const FightHero&, std::int32_t /*amount*/) {}
};

}
