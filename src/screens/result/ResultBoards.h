#pragma once

#include "model/ItemAmount.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The experience, the gold and the other things that a fight has won.
Ref<QMSprite> pveBoard(const ItemAmounts& awards);

/// The player's tier and score after an arena fight, with what the fight has changed.
Ref<QMSprite> pvpBoard(const ItemAmounts& awards);

}
