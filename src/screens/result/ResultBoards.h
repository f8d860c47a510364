#pragma once

#include "model/ItemAmount.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The experience, the gold and the other things that a fight has won.
Ref<QMSprite> setPveWinSide(const ItemAmounts& awards);

/// The academy's fights win what campaign fights do, and show it on the same board.
Ref<QMSprite> setCollegeWinSide(const ItemAmounts& awards);

/// The player's tier and score after an arena fight, with what the fight has changed.
Ref<QMSprite> setPvpWinSide(const ItemAmounts& awards);

}
