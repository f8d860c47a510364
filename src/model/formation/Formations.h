#pragma once

#include "model/ModelMemoryPool.h"
#include "model/formation/FormationStore.h"

namespace veyra {

/// The player's three stores of formations, and the flags that tell on each hero and piece where it is seated.
class Formations {
public:
    Formations(const OwnedList<HeroModel>& heroes, const OwnedList<ExcEquipModel>& pieces)
        : minForm(heroes, pieces), heroes_(heroes), pieces_(pieces) {}

    /// Replaces the lists that the section names; the other summoners keep theirs.
    void update(const Value& section);
    /// Empties the three stores, as a load of the game data does before it fills them.
    void clear();

    /// These set the flags of one store from its seats, as an update does.
    void flagNormalSeats();
    void flagArenaSeats();

    /// Its seats hold only ids until DataHelper::getFormList or getEquipFormList has filled them in.
    RoleFormModel roleForm;
    ArenaModel arenaForm;
    MinFormModel minForm;

private:
    enum class Seated { IdsOnly, Models };

    bool readHeroSeats(FormationStore& store, const Value& lists, Seated seated);
    bool readEquipSeats(FormationStore& store, const Value& lists, Seated seated);

    const OwnedList<HeroModel>& heroes_;
    const OwnedList<ExcEquipModel>& pieces_;
};

}
