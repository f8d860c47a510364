/*
 * Queues, casts and cools down a summoner's skills, and rolls and casts the stage skills of a
 * wave. A pick goes through queue() into readySkills_. doAction() takes the front slot and either
 * passes it over or holds the step under id_ until finishCast(). In between, perform() waits for
 * the figure on the timeline, for some skills after an overlay, while castingSlot_ and cast_ carry
 * the cast across these waits. Stage skills bypass the queue: initStageSkill() fills their list,
 * and each checkStageSkill() takes the next one.
 */
#include "battle/Player.h"

#include <algorithm>
#include <utility>

#include "battle/Battlefield.h"
#include "config/GameData.h"
#include "model/fight/FightFormat.h"
#include "model/hero/FightHeroModel.h"
#include "model/item/ExcEquipModel.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr Point kPlaces[] = {{120, 320}, {520, 320}};

/// The heroes' stats are summed and divided by this, however many they are.
constexpr double kStatDivisor = 5;

// Three heroes with 1000 attack power each give 3000 / 5 = 600, so a side with fewer heroes has a
// weaker summoner.
BaseStats baseStatsOf(const HeroController& heroes, Team team) {
    const auto share = [&](UnitProperty property) {
        double sum = 0;
        heroes.forEach(team, [&](const FightHero& hero) { sum += hero.stats()[property]; });
        return sum / kStatDivisor;
    };
    return {.attackPower = toInt32(share(UnitProperty::AttackPower)),
            .magicPower = toInt32(share(UnitProperty::MagicPower)),
            .breakArmor = toInt32(share(UnitProperty::BreakArmor)),
            .dodge = toInt32(share(UnitProperty::Dodge)),
            .crit = toInt32(share(UnitProperty::Crit)),
            .critPower = share(UnitProperty::CritPower),
            .tenacity = toInt32(share(UnitProperty::Tenacity))};
}

/// The stats, taken in the summoner's first step, in which it also takes a number of the battle for its pending id.
/// Built as a unit, it then takes the unit's own number, which replaces that one.
BaseStats firstStepOf(const HeroController& heroes, Team team) {
    // The number is thrown away, but taking it keeps the numbers handed out afterwards in step.
    static_cast<void>(ActionController::getFightId("hero"));
    return baseStatsOf(heroes, team);
}

FigureData figureOf(const Value& summoner) {
    return FigureData(summoner["ava"].truthy() ? GameData::getItemConfig(summoner["ava"]) : Value());
}

/// The summoner's own hero, or else the first one.
FightHero& sumHeroOf(const HeroController::Side& side) {
    // Slots can be null. The second search has no check for an empty result: it relies on the side
    // having at least one hero.
    const auto own = std::ranges::find_if(side, [](const FightHero* hero) { return hero && hero->hero().isSumHero; });
    return own != side.end() ? **own : **std::ranges::find_if(side, [](const FightHero* hero) { return hero; });
}

}

// The stats are read while the base is being built, so the heroes must be on the field before
// this. units_ is a copy of the slots and is declared before sumHero_, which is picked from it.
Player::Player(Battlefield& field, Team team, const ItemRole& role, const std::vector<FightSide::Skill>& roleSkills,
               const std::vector<Value>& exEquips, const std::string& dragon)
    : FightItem(field, {team, 0, kPlaces[indexOf(team)]}, firstStepOf(field.heroController, team),
                figureOf(GameData::getItemConfig(role.sid))),
      config_(GameData::getItemConfig(role.sid)),
      units_(field.heroController.side(team)),
      sumHero_(sumHeroOf(units_)),
      id_(fightId()) {
    fillSlots(roleSkills, exEquips, dragon);
}

const RoleSkill* Player::skill(int slot) const {
    // An index out of range counts as an empty slot, so callers can pass any number here;
    // skillAt() needs a filled slot.
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return skills_[static_cast<std::size_t>(slot)].get();
}

const FightHeroModel& Player::hero() const {
    return sumHero_.hero();
}

const AbilityList& Player::abilities() const {
    return sumHero_.abilities();
}

void Player::skillReady(int slot, bool automatic) {
    // The dragon's has no automatic press. The controls press the attacker's button of the picked slot whichever side
    // picked it, so a defender's pick queues the attacker's skill of that slot too, if that one can be queued.
    if (!queue(slot) || !automatic || slot >= kDragonSlot) return;
    field_.presenter->pressedByItself(slot);
    // This calls queue() and not skillReady(), so the press isn't reported to the screen a second
    // time.
    if (team() != Team::Attacker && field_.player) field_.player->queue(slot);
}

bool Player::queue(int slot) {
    // A slot being cast has already left the queue, but its cooldown restarts only in
    // finishCast(). Until then ready() is still true, and without castingSlot_ the skill could be
    // queued again.
    const bool waiting = slot == castingSlot_ || std::ranges::count(readySkills_, slot) > 0;
    if (!skill(slot) || !skill(slot)->ready() || waiting) return false;
    readySkills_.push_back(slot);
    buttons(slot).skillQueued(slot);
    return true;
}

// Lower slots go first, and the loop ends as soon as one is queued. If skillReady() refuses a
// slot, for example because it is cooling down, the next one is tried.
void Player::checkAutoSkill() {
    for (int slot = 0; slot < kSlotCount && readySkills_.empty(); ++slot) {
        const RoleSkill* candidate = skill(slot);
        // A skill that doesn't count its uses is treated as having one left.
        if (!candidate || passedOver_[static_cast<std::size_t>(slot)] || candidate->usesLeft().value_or(1) <= 0)
            continue;
        // A reviving skill is picked only while the side has someone to revive.
        if (!candidate->rules().revives() || !field_.ai.getRebarthTargets(team()).empty()) skillReady(slot, true);
    }
}

bool Player::doAction() {
    if (readySkills_.empty()) return false;
    const int slot = readySkills_.front();
    readySkills_.erase(readySkills_.begin());
    RoleSkill& skill = skillAt(slot);
    cast_ = fightSkills_[static_cast<std::size_t>(slot)].get();
    cast_->startSkill();
    // The use is taken when the cast starts, whether or not the cast then needs to act.
    skill.spendUse();
    skill.updateCount(buttons(slot));
    if (!cast_->needAction()) {
        // The cooldown hasn't restarted, so the skill is still ready. The mark keeps
        // checkAutoSkill() from picking it over and over until retryPassedOver() clears it;
        // queue() ignores the mark.
        passedOver_[static_cast<std::size_t>(slot)] = true;
        buttons(slot).skillRecovered(slot);
        return true;
    }

    castingSlot_ = slot;
    // From here the step is held. Both ways below lead through perform() to finishCast(), which
    // lets go of it.
    field_.actionController.addAction(id_);
    // The overlay is only for the summoner's own three skills, and only if its row has "texiao";
    // exclusive pieces and the dragon start at once.
    if (slot >= kFirstExclusiveSlot || !config_["texiao"].truthy()) {
        perform();
        return true;
    }
    field_.presenter->overlayStarted(*this, skill.model());
    field_.timeline.after(timing::kCastOverlay, [this] {
        field_.presenter->overlayEnded(*this);
        perform();
    });
    return true;
}

void Player::recoverSkill() {
    // The queue is emptied before the buttons are told. A skill already being cast isn't in it and
    // plays on.
    for (const int slot : std::exchange(readySkills_, {})) buttons(slot).skillRecovered(slot);
}

void Player::checkSkillCds() {
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        // Ready skills are skipped, so their buttons aren't told anything.
        if (!skill(slot) || skill(slot)->ready()) continue;
        skillAt(slot).delCD();
        buttons(slot).cooldownChanged(slot, skillAt(slot).readiness());
    }
}

void Player::appear() {
    field_.presenter->summonerAppeared(*this);
}

void Player::fail() {
    field_.presenter->summonerFailed(*this);
}

void Player::initStageSkill() {
    abilitySkillInfo_.clear();
    stageSkillsCast_ = 0;
    field_.heroController.forEach(team(), [this](const FightHero& hero) {
        for (const auto& ability : hero.abilities().all()) {
            const SkillRules* granted = ability.rules->stageSkill;
            // The roll comes after the check for a granted skill, so abilities without one don't
            // use up a draw.
            if (!granted || !field_.calculator.judgeHit(ability.rules->hitRate)) continue;
            // The same skill is recognised by the address of its rules. Each further grant of a
            // hero stage skill raises the multiple, so three successful rolls make one cast with a
            // multiple of 3; other skills stay at 1.
            const auto known = std::ranges::find(abilitySkillInfo_, granted,
                                                 [](const StageSkill& stage) { return &stage.hs.rules(); });
            if (known == abilitySkillInfo_.end()) {
                abilitySkillInfo_.push_back({HeroSkill(*this, *granted, 1, field_.guide), 1});
            } else if (ability.rules->isHeroStageSkill()) {
                ++known->multiple;
            }
        }
    });
}

bool Player::checkStageSkill() {
    if (stageSkillsCast_ == abilitySkillInfo_.size()) return false;
    // The count moves on before the cast, so a skill that needs no action is used up too, and the
    // call still returns true.
    const StageSkill& stage = abilitySkillInfo_[stageSkillsCast_++];
    FightSkill& cast = field_.initSkill(sumHero_, stage.hs, stage.multiple);
    if (cast.needAction()) cast.doSkill();
    return true;
}

void Player::fillSlots(const std::vector<FightSide::Skill>& roleSkills, const std::vector<Value>& exEquips,
                       const std::string& dragon) {
    const auto fill = [this](std::size_t slot, const std::string& id, std::int32_t level) {
        skills_[slot] = std::make_unique<RoleSkill>(*this, field_.rules.skill(id), level, field_.guide);
    };
    for (std::size_t slot = 0; slot < roleSkills.size() && slot < kFirstExclusiveSlot; ++slot) {
        if (!roleSkills[slot].id.empty()) fill(slot, roleSkills[slot].id, roleSkills[slot].lv);
    }
    for (std::size_t index = 0; index < exEquips.size() && kFirstExclusiveSlot + index < kDragonSlot; ++index) {
        const Value& record = exEquips[index];
        // A record without an id leaves its slot empty; the pieces after it keep their own slots.
        if (!record["id"].truthy()) continue;
        ExcEquipModel piece(record["id"].toText());
        piece.upDate(record);
        const SkillRules& rules = field_.rules.skill(piece.skillId);
        skills_[kFirstExclusiveSlot + index] = std::make_unique<ExSkill>(*this, rules, field_.guide, std::move(piece));
    }
    if (!dragon.empty()) fill(kDragonSlot, dragon, 1);
    for (std::size_t slot = 0; slot < skills_.size(); ++slot) {
        if (!skills_[slot]) continue;
        // This runs after all the slots are filled, because each cast is built on the skill of its
        // slot.
        fightSkills_[slot] = std::make_unique<FightSkill>(field_, *this, *skills_[slot]);
        // Only the attacker has buttons, one for each slot.
        if (team() == Team::Attacker) skills_[slot]->roleButton = static_cast<int>(slot);
    }
}

void Player::perform() {
    field_.presenter->summonerCastStarted(*this, cast_->skill().model());
    field_.timeline.after(figure_.skillDelay, [this] { finishCast(); });
}

void Player::finishCast() {
    // Needs the slot that doAction() has set. Clearing it first means that the slot no longer
    // counts as being cast.
    const int slot = *std::exchange(castingSlot_, std::nullopt);
    cast_->doSkill();
    // The cooldown restarts after the skill has taken effect.
    skillAt(slot).reset();
    // The button is told the cooldown and then covered. A skill without a cooldown is ready again at once, so its
    // button is covered first: what it is told last must leave it ready, or it would refuse every tap.
    const double readiness = skillAt(slot).readiness();
    if (readiness < 1) {
        buttons(slot).cooldownChanged(slot, readiness);
        buttons(slot).cooldownStarted(slot);
    } else {
        buttons(slot).cooldownStarted(slot);
        buttons(slot).cooldownChanged(slot, readiness);
    }
    buttons(slot).skillRecovered(slot);
    // The step is let go last, once the cooldown and the button are up to date.
    field_.actionController.removeAction(id_);
}

/// A slot whose skill has no button bound, as every slot of the defender, reaches nobody.
BattlePresenter& Player::buttons(int slot) const {
    const RoleSkill* bound = skill(slot);
    return bound && bound->roleButton ? *field_.presenter : field_.noPresenter;
}

}
