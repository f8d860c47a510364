/*
 * Builds a hero from its model and applies what a change of its properties brings with it.
 * Property writes from buffs and rules go through set(), which limits the value and then stores it
 * or hands it to the pet or figure code. Computed hit points live in the stats, while the shown
 * ones are a separate number that the playback moves later. A pet is held by plain pointer, takes
 * part of its owner's damage and is checked for death before the owner.
 */
#include "battle/FightHero.h"

#include <algorithm>
#include <utility>

#include "battle/Battlefield.h"
#include "battle/PetItem.h"
#include "config/GameData.h"
#include "model/hero/FightHeroModel.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

/// The base stats, copied from the model; reals are truncated.
BaseStats initParam(const FightHeroModel& model) {
    return {.strongth = toInt32(model.props[Prop::Strongth]),
            .agility = toInt32(model.props[Prop::Agility]),
            .intelligence = toInt32(model.props[Prop::Intelligence]),
            .hp = toInt32(model.props[Prop::Hp]),
            .attackPower = toInt32(model.props[Prop::AttackPower]),
            .defence = toInt32(model.props[Prop::Defence]),
            .magicPower = toInt32(model.props[Prop::MagicPower]),
            .magicDefence = toInt32(model.props[Prop::MagicDefence]),
            .breakArmor = toInt32(model.props[Prop::BreakArmor]),
            .dodge = toInt32(model.props[Prop::Dodge]),
            .crit = toInt32(model.props[Prop::Crit]),
            .critPower = model.props[Prop::CritPower],
            .tenacity = toInt32(model.props[Prop::Tenacity]),
            .speed = toInt32(model.props[Prop::Speed]),
            .startSpeed = model.startSpeed,
            .mock = model.mock,
            .xixue = model.xixue(),
            .fenlie = model.fenlie(),
            .comboDamage = model.comboDamage(),
            .execute = toInt32(model.execute()),
            .dizzyTimesResistance = toInt32(model.dizzyTimesResistance()),
            .freezeTimesResistance = toInt32(model.freezeTimesResistance()),
            .silenceTimesResistance = toInt32(model.silenceTimesResistance()),
            .poisonDamageResistance = model.poisonDamageResistance(),
            .bloodDamageResistance = model.bloodDamageResistance(),
            .fireDamageResistance = model.fireDamageResistance(),
            .dizzyTimesStrengthen = model.dizzyTimesStrengthen(),
            .freezeTimeStrengthen = model.freezeTimeStrengthen(),
            .silenceTimesStrengthen = model.silenceTimesStrengthen(),
            .poisonDamageStrengthen = model.poisonDamageStrengthen(),
            .bloodDamageStrengthen = model.bloodDamageStrengthen(),
            .fireDamageStrengthen = model.fireDamageStrengthen()};
}

}

FightHero& FightHero::enlist(Battlefield& field, Ref<const FightHeroModel> model, Team team, int pos) {
    // Read before the model is moved from: arguments of one call are evaluated in no fixed order,
    // so this can't be done inside the call below.
    const BaseStats base = initParam(*model);
    auto& hero = field.create<FightHero>(std::move(model), Placement{team, pos, RuleBook::slotPlace(team, pos)}, base);
    hero.takeField();
    return hero;
}

// The base class reads the model before hero_ takes it over, and action_ uses hero_, so hero_ must
// stay declared ahead of action_.
FightHero::FightHero(Battlefield& field, Ref<const FightHeroModel> model, Placement placement, const BaseStats& base)
    : FightItem(field, placement, base, FigureData(model->avaConfig())),
      hero_(std::move(model)),
      buffs_(field, *this),
      action_(field, *this, *hero_),
      reaction_(field, *this) {
    stats_.set(UnitProperty::UpMock, RuleBook::slotTaunt(pos()));
    for (const auto& ability : hero_->getAbilitys()) abilities_.add(field.rules.ability(ability), ability.ct);
}

void FightHero::takeField() {
    // Comes first because these abilities can change the maximum from which both hit point counts
    // start.
    checkAbility(AbilityTrigger::PropertyChange);
    showHp_ = toInt32(std::max(0.0, stats_.maxHp()));
    targetHp_ = toInt32(stats_.maxHp());
}

void FightHero::addTargetHp(std::int32_t change) {
    // Added in double so that the sum can't overflow before it is converted.
    targetHp_ = toInt32(static_cast<double>(targetHp_) + change);
}

const FightHero* FightHero::pet() const {
    return summoningItem_;
}

FightHero* FightHero::pet() {
    return summoningItem_;
}

void FightHero::setAfk(bool afk) {
    afkMode_ = afk;
    field_.presenter->afkChanged(*this);
}

void FightHero::zhaohuanEffect() {
    field_.presenter->entranceStarted(*this, Entrance::Flash);
    setAfk(false);
}

void FightHero::setShowHp(double hp) {
    // With a maximum of 1000, 1050 is shown as 1000 and -20 as 0.
    showHp_ = std::max(0, std::min(toInt32(hp), toInt32(stats_.maxHp())));
    field_.presenter->showHpChanged(*this);
}

void FightHero::set(UnitProperty property, double value) {
    // The limit is applied before the branches, so pets, figures and the guide get the limited
    // value too.
    value = stats_.limited(property, value);
    if (property == UnitProperty::Summoning) return setSummoning(value);
    if (property == UnitProperty::ChangeAvaId) return changeAva(value);
    // The guide has the last word on hit points; its answer is stored without being limited again.
    if (property == UnitProperty::UpHp) value = field_.guide.checkHeroHp(*this, toInt32(value));
    stats_.setUnlimited(property, value);

    if (property == UnitProperty::UpArmor) field_.presenter->armorChanged(*this);
    // A positive value acts at once: BuffClean ends the helpful buffs, DebuffClean the harmful
    // ones.
    if (property == UnitProperty::BuffClean && value > 0) buffs_.clearBuff(true);
    if (property == UnitProperty::DebuffClean && value > 0) buffs_.clearBuff(false);
}

void FightHero::checkAbility(AbilityTrigger trigger) {
    abilities_.rollProperties(trigger, *this, field_.calculator);
}

void FightHero::checkAbility(AbilityTrigger trigger, FightSkill& cast, const SkillValue& hit) const {
    abilities_.rollBuffs(trigger, cast, hit, field_.calculator);
}

// Damage comes in negative and healing passes unchanged. With a shield of 100, a change of -150
// leaves -50 for the pet or the hero, while -30 leaves 0 and a shield of 70.
double FightHero::checkAbsorb(double value) {
    if (value > 0) return value;
    if (const double shield = stats_[UnitProperty::Shield]; shield > 0) {
        stats_.set(UnitProperty::Shield, value + shield);
        value = std::min(0.0, value + shield);
    }
    return summoningItem_ ? summoningItem_->absorbeHp(value) : value;
}

void FightHero::checkHeroHp() {
    // The pet goes first, so it is settled while its owner still holds it.
    if (summoningItem_) summoningItem_->checkHeroHp();
    if (stats_.hp() <= 0) reaction_.doDied();
    reaction_.releaseIfSettled();
}

void FightHero::rebirth(double turn) {
    if (!died()) return;
    reaction_.cancelDeath();
    // UpHp counts from the maximum: with 1000 it becomes -999, which leaves one hit point. It is
    // written to the stats directly, past the guide's check.
    stats_.setUnlimited(UnitProperty::UpHp, 1 - stats_.maxHp());
    setShowHp(1);
    // The turn and the cleared surplus must be in place before the next turn is worked out from
    // them.
    stats_.set(UnitProperty::NextActionTurn, turn);
    stats_.set(UnitProperty::ExtraSpeed, 0);
    stats_.setNextActionTurn();
    field_.clock.addHero(*this);
}

void FightHero::setSummoning(double petId) {
    // Summoning again only heals the pet that is there.
    if (petId != 0 && summoningItem_) return summoningItem_->set(UnitProperty::UpHp, 0);
    // Reached with a pet only when the id is 0, which dismisses it; the pointer is cleared below.
    if (summoningItem_) summoningItem_->reaction().doDied();
    stats_.set(UnitProperty::Summoning, petId);
    summoningItem_ = petId != 0 ? PetItem::summon(field_, *this, numberText(petId)) : nullptr;
    if (summoningItem_) field_.presenter->petSummoned(*summoningItem_);
}

void FightHero::changeAva(double figureId) {
    // Asking for the figure that it already has turns the hero back, like 0.
    if (figureId == 0 || figure_.config["id"].toNumber() == figureId) return recoverAva();
    const Value row = GameData::getItemConfig(figureId);
    // The hero keeps its present figure when the row is missing.
    if (row.isNull()) return logWarning("The figure {} has no row", figureId);
    takeAva(row, true);
}

void FightHero::recoverAva() {
    const Value row = hero_->avaConfig();
    if (row.isNull()) return logWarning("The hero {} has no figure of its own to turn back into", hero_->hid);
    takeAva(row, false);
}

void FightHero::takeAva(const Value& row, bool transformed) {
    setHeroAva(FigureData(row));
    // Set before the presenter is told, so that it finds the new figure and the flag in agreement.
    transformed_ = transformed;
    field_.presenter->figureChanged(*this);
}

}
