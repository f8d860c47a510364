#pragma once

#include "screens/battle/stage/FightStage.h"

namespace veyra {

/// Lets the player choose a focus target with a tap on a hero's slot, and clear it with a tap anywhere else.
class FocusPicker : public QMSprite {
public:
    FocusPicker(Battle& battle, FightStage& stage) : battle_(battle), stage_(stage) {}

    /// Lays the invisible tap boxes out for a new wave: "attacker0", "defender3" and so on.
    void reset();
    /// Puts the pulsing marker under the hero, or takes it away.
    void setChoosedMC(const FightHero* hero);
    /// The hero's tap box, over its slot.
    void setChooseQuad(const FightHero& hero);

private:
    Battle& battle_;
    FightStage& stage_;
};

}
