#pragma once

#include "model/ItemAmount.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The awards that the campaign board shows as cells, in their order: the heroes first, the last one won leading, then
/// the items and pieces as they come. Experience and gold are numbers on the board, not cells.
ItemAmounts awardCells(const ItemAmounts& awards);

/// The experience and the gold that a fight has won, and the cells of the other things.
Ref<QMSprite> pveBoard(const ItemAmounts& awards, const ItemAmounts& cells);

/// The player's tier and score after an arena fight, with what the fight has changed.
Ref<QMSprite> pvpBoard(const ItemAmounts& awards);

}
