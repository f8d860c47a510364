/*
 * Keeps a skill's cooldown and, for an exclusive piece, its uses. Both reset() and delCD() go
 * through setCurCD(), where the guide can lengthen the maximum.
 */
#include "battle/HeroSkill.h"

#include <algorithm>
#include <utility>

#include "battle/BattleGuide.h"
#include "battle/BattlePresenter.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

/// A skill that the guide has pointed out is cast once and never gets ready again.
constexpr std::int32_t kGuidedCooldown = 9999;

}

HeroSkill::HeroSkill(const FightItem& user, const SkillRules& rules, std::int32_t level, BattleGuide& guide)
    : user_(&user), rules_(rules), guide_(guide), level_(level), maxCD_(rules.model.cd) {
    reset();
}

double HeroSkill::readiness() const {
    // Without a cooldown curCD_ is 0, so nothing is divided by 0. With 3 of 4 actions left this
    // gives 0.25.
    return ready() ? 1 : 1 - static_cast<double>(curCD_) / maxCD_;
}

void HeroSkill::delCD() {
    if (!ready()) setCurCD(curCD_ - 1);
}

void HeroSkill::setCurCD(std::int32_t actions) {
    curCD_ = std::max(actions, 0);
    if (guide_.checkSkillCD(*this)) maxCD_ = kGuidedCooldown;
}

// ct is declared before exEquip, so skillCt is read before the piece is moved from.
ExSkill::ExSkill(const FightItem& user, const SkillRules& rules, BattleGuide& guide, ExcEquipModel piece)
    : RoleSkill(user, rules, 1, guide), ct(piece.skillCt), exEquip(std::move(piece)) {}

void ExSkill::spendUse() {
    ct = toInt32(ct - 1.0);
}

void ExSkill::updateCount(BattlePresenter& buttons) const {
    if (roleButton) buttons.usesChanged(*roleButton, ct);
}

}
