#pragma once

#include <string>
#include <vector>

#include "battle/BattlePresenter.h"

namespace veyra {

class FightStage;

/// Shows spell effects and projectiles on the stage on show. It keeps nothing: each of them ends by itself, or with
/// the stage. With no stage nothing is shown, but the sounds still play.
class FightEffectManager {
public:
    /// Shows the rows of "effect" with these ids, in order, and plays their sounds.
    static void showEffect(const std::vector<std::string>& ids, const FightItem& target, const FightItem& user);
    /// Sends a projectile on its way, with its sound and the skill's `dandaoEffect`.
    static void launch(const FightSkill& cast, const Flight& flight);
};

}
