/*
 * Works a cast out in full before any of it is shown. startSkill() settles the targets, then has
 * initValue() write at most one record per hit: damage or healing first, the skill's buffs next,
 * the abilities that answer the hit last. So a later hit is computed after the buffs and abilities
 * of the earlier ones have run. The records wait in skillValues_ until doSkill() starts the
 * playback.
 */
#include "battle/FightSkill.h"

#include "battle/Battlefield.h"
#include "battle/BuffEvent.h"

namespace veyra {
namespace {

/// Where a skill against many is aimed: this far into the enemy's half.
constexpr Point kFieldCentre{320, 500};
constexpr double kGroupDistance = 100;
/// How far short of its aim a caster stops.
constexpr double kStrikeDistance = 85;

// With a facing of 1, a skill against many aims at x = 320 + 100 = 420, and walkUp() then puts the
// caster at 420 - 85 = 335; with a facing of -1 these are 220 and 305.
Point aimOf(SkillType type, Team casterTeam, const FightHero& firstTarget) {
    if (type == SkillType::SKILLTYPE_ALL || type == SkillType::SKILLTYPE_RANDOMTARGET) {
        return {kFieldCentre.x + kGroupDistance * facing(casterTeam), kFieldCentre.y};
    }
    return type == SkillType::SKILLTYPE_COL ? Point{firstTarget.posX(), kFieldCentre.y} : firstTarget.place();
}

}

FightSkill::FightSkill(Battlefield& field, FightItem& user, const HeroSkill& skill, std::int32_t multiple)
    : field_(field), user_(user), skill_(&skill), multiple_(multiple), origin_(user.place()) {}

const FightItem& FightSkill::effectAnchor() const {
    const bool onTarget = rules().type == SkillType::SKILLTYPE_ALL && !skill_->model().config["selfAtkEffect"].truthy();
    // Also guards the front() calls below: a record can exist without entries.
    if (!onTarget || skillValues_.empty() || skillValues_.front().entries.empty()) return user_;
    return skillValues_.front().entries.front().target();
}

void FightSkill::startSkill() {
    // The last cast has been shown in full: its step could not end before.
    formula_.emplace(field_, user_, *skill_, multiple_);
    playback_.emplace(field_, *this, user_);
    needAction_ = false;
    done_ = false;
    origin_ = user_.place();
    const std::vector<FightHero*> targets = chooseTargets();
    if (targets.empty()) return;
    needAction_ = true;
    skillValues_.clear();
    playback_->holdStep();
    targetPos_ = aimOf(rules().type, user_.team(), *targets.front());

    const bool jumps =
        rules().type == SkillType::SKILLTYPE_RANDOMJUMP || rules().type == SkillType::SKILLTYPE_ALL_WUDIZHAN;
    for (std::size_t hit = 0; hit < static_cast<std::size_t>(rules().hits); ++hit) {
        // A random skill draws again for every hit; the targets chosen above only decide whether
        // it acts and where it aims.
        if (rules().type == SkillType::SKILLTYPE_RANDOM) {
            initValue(field_.ai.targetSellect(rules(), user_.team(), user_.pos()));
        } else if (!jumps) {
            initValue(targets);
        } else if (hit < targets.size()) {
            // A jumping skill gives each hit the next target in the list. With 5 hits and 3
            // targets only 3 records are made, and showLength() counts 3 intervals.
            initValue({&targets[hit], 1});
        }
    }
}

Point FightSkill::walkUp() {
    origin_ = {targetPos_.x - kStrikeDistance * facing(user_.team()), targetPos_.y};
    return origin_;
}

void FightSkill::playAtkSE() const {
    if (!skill_->model().atkSE.empty()) field_.presenter->playAtkSE(skill_->model());
}

void FightSkill::triggerBuff(const BuffData& buff, const SkillValue& hit) {
    switch (buff.receivers) {
        case BuffData::Receivers::Nobody: break;
        case BuffData::Receivers::Caster: offerBuff(buff, user_.asHero()); break;
        case BuffData::Receivers::Entries:
            for (const auto& entry : hit.entries) {
                if (!entry.dodged && !entry.invincible) offerBuff(buff, entry.unit);
            }
            break;
        case BuffData::Receivers::OwnSide:
            for (FightHero* hero : field_.ai.getAllTargets(user_.team(), true)) offerBuff(buff, hero);
            break;
        case BuffData::Receivers::EnemySide:
            // The first entry speaks for the whole hit: if it dodged, no enemy is offered the
            // buff, whatever the other entries did.
            if (!hit.entries.empty() && hit.entries.front().dodged) break;
            for (FightHero* hero : field_.ai.getAllTargets(user_.team())) offerBuff(buff, hero);
            break;
    }
}

std::vector<FightHero*> FightSkill::chooseTargets() {
    FightHero* hero = user_.asHero();
    auto forced = hero ? hero->action().takeForcedCast() : std::nullopt;
    if (!forced) return field_.ai.targetSellect(rules(), user_.team(), user_.pos());

    // A forced cast exists only if `hero` isn't null. The temporary invincibility has to go here,
    // before startSkill() computes the first hit.
    hero->setTempInvincible(false);
    for (FightHero* target : forced->priorTarget) target->setTempInvincible(false);
    if (!forced->skillMapId.empty()) field_.presenter->changeFightMap(forced->skillMapId);
    return std::move(forced->priorTarget);
}

const SkillValue* FightSkill::initValue(std::span<FightHero* const> targets) {
    targets_.assign(targets.begin(), targets.end());
    if (targets.empty()) return nullptr;
    // This reference, and the pointer returned, hold only until the next hit is added, since the
    // vector may then move its records.
    SkillValue& hit = skillValues_.emplace_back();
    hit.entries.reserve(targets.size());
    for (FightHero* target : targets) {
        if (rules().revives()) target->rebirth(user_.stats()[UnitProperty::NextActionTurn]);
        if (skill_->model().valueType > 0) {
            formula_->singleHeal(*target, hit);
        } else if (target->stats().hp() > 0) {
            // Units without health are passed over, so a record may have fewer entries than the
            // hit has targets, or none.
            formula_->singleDamage(*target, hit);
        }
    }
    for (const auto& buff : rules().buffs) {
        if (skill_->opens(buff)) triggerBuff(*buff.data, hit);
    }
    triggerAbility(hit);
    return &hit;
}

void FightSkill::offerBuff(const BuffData& buff, FightHero* receiver) {
    // The chance comes last, so nothing is rolled for a receiver that is null or can't be
    // selected.
    if (!receiver || !receiver->canSellect() || !field_.calculator.judgeHit(buff.hitRate)) return;
    receiver->buffs().initBuff(buff, skill_->lv(), user_, multiple_);
    receiver->buffs().checkBuff(BuffEvent::Trigger_AtOnce);
}

void FightSkill::triggerAbility(const SkillValue& hit) {
    bool attacked = false;
    bool critical = false;
    bool killed = false;
    // Each target answers for its own entry, while the caster answers once per hit: three units
    // struck, two of them critically, give one DoAttack and one DoCrit.
    for (const auto& entry : hit.entries) {
        if (entry.split) continue;
        if (entry.dodged) {
            entry.target().checkAbility(AbilityTrigger::DoDodge, *this, hit);
        } else if (skill_->model().valueType < 1) {
            attacked = true;
            critical = critical || entry.critical();
            entry.target().checkAbility(AbilityTrigger::BeAttacked, *this, hit);
        }
        if (entry.target().stats().hp() == 0) {
            killed = true;
            entry.target().checkAbility(AbilityTrigger::BeKilled, *this, hit);
        }
    }
    const FightHero* caster = user_.asHero();
    if (!caster) return;
    if (attacked) caster->checkAbility(AbilityTrigger::DoAttack, *this, hit);
    if (critical) caster->checkAbility(AbilityTrigger::DoCrit, *this, hit);
    if (killed) caster->checkAbility(AbilityTrigger::DoKill, *this, hit);
}

}
