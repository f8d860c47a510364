#pragma once

#include "screens/battle/stage/FightStage.h"

namespace veyra {

/// Shows a flight as particles, a clip or a beam, by its row of "dandao". This is only the look: the battle holds the
/// step meanwhile and shows the hit when the flight's length has passed, whatever becomes of the picture.
void flyProjectile(FightStage& stage, const Flight& flight);

}
