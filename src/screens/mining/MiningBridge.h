#pragma once

#include <string>

#include "model/mining/MiningAreaData.h"

namespace veyra {

/// The steps that carry a mine from the server's mine map and the list to its opponent, its fight and its garrison.
class MiningBridge {
public:
    /// The mines of the server's mine map, in its order.
    static std::vector<Ref<MiningAreaData>> exchangeMads(const Value& mineMap);
    /// The heroes of the filled seats of a fight's formation, on the side of the role information.
    static std::vector<Ref<HeroModel>> getFormArray(const Value& seats, const Value& equipRecords,
                                                    const Value& roleInfo);
    /// Searches the mine for an opponent; a found one opens the attack formation. With needBack the mine list is
    /// opened again at once, and its mine map goes out in the same batch, after the search.
    static void researchEnemy(const std::string& mineId, bool needBack = false);
    /// Opens the panel of the mine's opponent: a player's, or the boss's.
    static void showFightPanel(const Ref<MiningAreaData>& mine);
    /// Collects the summoners that defend the mines, and marks their heroes and pieces.
    static void updateMinInfo();
    /// Opens the attack formation for the current mine.
    static void fight();
    /// Gives the current mine up and opens the list again, whatever the server says.
    static void giveupMining();
};

}
