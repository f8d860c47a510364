#pragma once

#include <cstdint>
#include <optional>

#include "battle/SkillRules.h"
#include "model/item/ExcEquipModel.h"

namespace veyra {

class BattleGuide;
class BattlePresenter;
class FightItem;

/// A skill as a unit holds it in a battle: at a level, and with a cooldown counted in actions that starts full.
class HeroSkill {
public:
    HeroSkill(const FightItem& user, const SkillRules& rules, std::int32_t level, BattleGuide& guide);
    HeroSkill(const HeroSkill&) = default;
    virtual ~HeroSkill() = default;

    /// The unit that holds the skill.
    const FightItem& user() const { return *user_; }
    const SkillRules& rules() const { return rules_; }
    const SkillModel& model() const { return rules_.model; }
    std::int32_t lv() const { return level_; }
    /// The factor on the caster's attack power at this level.
    double attack() const { return model().attack + model().lvAttack * level_; }
    virtual bool opens(const SkillRules::Buff&) const { return true; }

    /// The actions left until it is ready.
    std::int32_t curCD() const { return curCD_; }
    /// The actions from a cast until it is ready again: the row's, or for good once the guide has pointed it out.
    std::int32_t maxCD() const { return maxCD_; }
    bool ready() const { return curCD_ == 0; }
    /// From 0 when it has just been cast to 1 when it is ready.
    double readiness() const;
    void reset() { setCurCD(maxCD_); }
    void delCD();

private:
    void setCurCD(std::int32_t actions);

    const FightItem* user_;
    const SkillRules& rules_;
    BattleGuide& guide_;
    std::int32_t level_;
    std::int32_t maxCD_;
    std::int32_t curCD_ = 0;
};

/// A summoner's skill, whose buffs open level by level.
class RoleSkill : public HeroSkill {
public:
    using HeroSkill::HeroSkill;

    bool opens(const SkillRules::Buff& buff) const override { return lv() >= buff.openLevel; }

    /// The index of the battle screen's button that shows the skill, once its summoner has bound one. Only the
    /// attacker's skills get one.
    std::optional<int> roleButton;

    /// The uses left in this fight; only the skill of an exclusive piece counts them.
    virtual std::optional<std::int32_t> usesLeft() const { return std::nullopt; }
    /// Takes one use, if the skill counts them.
    virtual void spendUse() {}
    /// Shows the uses left on the bound button, if the skill counts them.
    virtual void updateCount(BattlePresenter& /*buttons*/) const {}
};

/// The skill of an exclusive piece, at level 1, with as many uses in a fight as the piece gives.
class ExSkill : public RoleSkill {
public:
    ExSkill(const FightItem& user, const SkillRules& rules, BattleGuide& guide, ExcEquipModel piece);

    std::optional<std::int32_t> usesLeft() const override { return ct; }
    void spendUse() override;
    void updateCount(BattlePresenter& buttons) const override;

    /// The uses left in this fight.
    std::int32_t ct = 0;
    /// The piece that the skill comes from.
    ExcEquipModel exEquip;
};

}
