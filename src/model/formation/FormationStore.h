#pragma once

#include <deque>

#include "model/ModelMemoryPool.h"

namespace veyra {

/// One hero seat of a formation.
struct FormModel {
    static constexpr int kEmptyHeroType = 99999;

    /// The seated hero's main attribute, or 99999 for an empty seat, so that sorting by this, smallest first, puts
    /// the empty seats last.
    int heroType() const { return hero ? hero->heroType : kEmptyHeroType; }

    std::string hid;  ///< The hero's global id; empty for an empty seat.
    int index = 0;
    int lr = 0;
    Ref<HeroModel> hero;
    /// An empty seat whose hero was taken off, which some commands tell from one never filled.
    bool takenOff = false;
};

/// One seat of a formation's exclusive equipment.
struct equipFormModel {
    std::string hid;  ///< The piece's global id; empty for an empty seat.
    int index = 0;
    int lr = 0;
    Ref<ExcEquipModel> equip;
    bool takenOff = false;
};

/// A copy of a list shares its seats with the store.
using HeroSeats = std::vector<Ref<FormModel>>;
using EquipSeats = std::vector<Ref<equipFormModel>>;

/// Seat lists by summoner id, in the order in which the summoners first arrived. A list stays where it is while other
/// summoners are added, so whoever holds it holds the stored list.
template <class Seats>
using SeatsBySummoner = std::deque<std::pair<std::string, Seats>>;

/// The formations of every summoner for one purpose: normal fights, the arena or the defence of mines.
class FormationStore {
public:
    /// What a summoner without a list gets.
    enum class Fallback { Nothing, FirstList };

    explicit FormationStore(Fallback fallback = Fallback::Nothing) : fallback_(fallback) {}

    /// The stored list itself, which the caller may change; a summoner without one gets the store's fallback. The
    /// empty fallback is a list of no one's, emptied again at the next such call.
    HeroSeats& getFormById(std::string_view summonerId);
    EquipSeats& getEquipById(std::string_view summonerId);
    const HeroSeats& getFormById(std::string_view summonerId) const;
    const EquipSeats& getEquipById(std::string_view summonerId) const;
    void setFormById(std::string_view summonerId, HeroSeats seats);
    void setEquipById(std::string_view summonerId, EquipSeats seats);

    const SeatsBySummoner<HeroSeats>& forms() const { return forms_; }
    const SeatsBySummoner<EquipSeats>& eForm() const { return eForm_; }

private:
    Fallback fallback_;
    SeatsBySummoner<HeroSeats> forms_;
    SeatsBySummoner<EquipSeats> eForm_;
    HeroSeats noHeroes_;
    EquipSeats noPieces_;
};

/// The formations of normal fights. A summoner without one of its own is given the first that is stored.
class RoleFormModel : public FormationStore {
public:
    RoleFormModel() : FormationStore(Fallback::FirstList) {}
};

/// The formations of the arena.
class ArenaModel : public FormationStore {};

/// The formations that defend mines, and the marks that they leave on the player's heroes and pieces.
class MinFormModel : public FormationStore {
public:
    /// Marks the owned heroes and pieces of those lists.
    MinFormModel(const OwnedList<HeroModel>& heroes, const OwnedList<ExcEquipModel>& pieces)
        : heroes_(&heroes), pieces_(&pieces) {}

    /// Marks the heroes of the summoners that defend mines: `minDef` for the defender of the open mine
    /// (StaticLibrary::MiningAreaPanel_CurMad), `minDefForm` for the others'. Every piece in a mining formation gets
    /// both, whether or not its summoner defends.
    void setDefAndForm(const std::vector<std::string>& defenderIds);

private:
    const OwnedList<HeroModel>* heroes_;
    const OwnedList<ExcEquipModel>* pieces_;
};

}
