#pragma once

#include <string>

#include "model/mining/MiningAreaData.h"

/// The steps that carry a mine from the list to its opponent, its fight and its garrison.
namespace veyra::mining {

/// Searches the mine for an opponent; a found one opens the attack formation. With needBack the mine list is opened
/// again at once, and its mine map goes out in the same batch, after the search.
void researchEnemy(const std::string& mineId, bool needBack = false);
/// Opens the panel of the mine's opponent: a player's, or the boss's.
void showFightPanel(const Ref<MiningAreaData>& mine);
/// Opens the attack formation for the current mine.
void fight();
/// Gives the current mine up and opens the list again, whatever the server says.
void giveupMining();

}
