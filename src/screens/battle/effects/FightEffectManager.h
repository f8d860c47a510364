#pragma once

#include <string>
#include <vector>

#include "battle/BattlePresenter.h"

namespace veyra {

class FightStage;

/// Shows spell effects and projectiles on a stage. It keeps nothing: each of them ends by itself, or with the stage.
class FightEffectManager {
public:
    explicit FightEffectManager(FightStage& stage) : stage_(stage) {}

    /// Shows the rows of "effect" with these ids, in order, and plays their sounds.
    void showEffect(const std::vector<std::string>& ids, const FightItem& target, const FightItem& user) const;
    /// Sends a projectile on its way, with its sound and the skill's `dandaoEffect`.
    void launch(const FightSkill& cast, const Flight& flight) const;

private:
    FightStage& stage_;
};

}
