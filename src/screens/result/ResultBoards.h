#pragma once

#include <variant>

#include "model/ItemAmount.h"
#include "model/hero/HeroModel.h"
#include "model/item/EquipModel.h"
#include "model/item/ItemModel.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// What one cell of the campaign board shows: a hero, an item or fragment with its count, or a piece of equipment.
using AwardModel = std::variant<HeroModel, ItemModel, EquipModel>;
using AwardModels = std::vector<AwardModel>;

/// The awards that the campaign board shows as cells, in their order: the heroes first, the last one won leading, then
/// the items and pieces as they come. Experience and gold are numbers on the board, not cells.
AwardModels awardCells(const ItemAmounts& awards);

/// The experience and the gold that a fight has won, and the cells of the other things.
Ref<QMSprite> pveBoard(const ItemAmounts& awards, const AwardModels& cells);

/// The player's tier and score after an arena fight, with what the fight has changed.
Ref<QMSprite> pvpBoard(const ItemAmounts& awards);

}
