/*
 * Stores seat lists by summoner and marks the heroes and pieces used in mine defence. One search
 * serves both the const and the changing lookups, and the store's fallback settles what an unknown
 * summoner gets. setDefAndForm works out the marks afresh from the stored lists at each call, so
 * it has to run again after these change.
 */
#include "model/formation/FormationStore.h"

#include <algorithm>

#include "model/StaticLibrary.h"
#include "model/mining/MiningAreaData.h"

namespace veyra {
namespace {

/// The stored list of the summoner, else the fallback's; null when there is none.
template <class Lists>
auto* storedSeats(Lists& lists, std::string_view summonerId, FormationStore::Fallback fallback) {
    // The pointer's type follows the constness of the lists, and must match the return in the loop
    // for auto to be deduced.
    decltype(&lists.front().second) found = nullptr;
    for (auto& [id, seats] : lists) {
        if (id == summonerId) return &seats;
    }
    // This is the first list itself, not a copy: with A and B stored, asking for C gives A's list,
    // and changes made through it are changes to A's.
    if (fallback == FormationStore::Fallback::FirstList && !lists.empty()) found = &lists.front().second;
    return found;
}

template <class Seats>
void store(SeatsBySummoner<Seats>& lists, std::string_view summonerId, Seats newSeats) {
    for (auto& [id, seats] : lists) {
        if (id != summonerId) continue;
        // Assigning in place keeps the list's address and order, so a reference taken earlier
        // shows the new seats.
        seats = std::move(newSeats);
        return;
    }
    lists.emplace_back(summonerId, std::move(newSeats));
}

}

HeroSeats& FormationStore::getFormById(std::string_view summonerId) {
    if (auto* seats = storedSeats(forms_, summonerId, fallback_)) return *seats;
    // An earlier caller may have put seats into it.
    noHeroes_.clear();
    return noHeroes_;
}

EquipSeats& FormationStore::getEquipById(std::string_view summonerId) {
    if (auto* seats = storedSeats(eForm_, summonerId, fallback_)) return *seats;
    noPieces_.clear();
    return noPieces_;
}

const HeroSeats& FormationStore::getFormById(std::string_view summonerId) const {
    static const HeroSeats none;
    const auto* seats = storedSeats(forms_, summonerId, fallback_);
    return seats ? *seats : none;
}

const EquipSeats& FormationStore::getEquipById(std::string_view summonerId) const {
    static const EquipSeats none;
    const auto* seats = storedSeats(eForm_, summonerId, fallback_);
    return seats ? *seats : none;
}

void FormationStore::setFormById(std::string_view summonerId, HeroSeats seats) {
    store(forms_, summonerId, std::move(seats));
}

void FormationStore::setEquipById(std::string_view summonerId, EquipSeats seats) {
    store(eForm_, summonerId, std::move(seats));
}

void MinFormModel::setDefAndForm(const std::vector<std::string>& defenderIds) {
    const auto& open = StaticLibrary::instance().MiningAreaPanel_CurMad;
    // Without an open mine or a summoner in it, the id stays empty.
    const auto openMineDefenderId = open && open->defInfo.summoner ? open->defInfo.summoner->id : std::string();
    // All marks are cleared first, because the loop below doesn't reach a hero who has left the
    // formations.
    for (const auto& hero : heroes_->models()) hero->minDef = hero->minDefForm = false;
    for (const auto& [summonerId, seats] : forms()) {
        if (!std::ranges::count(defenderIds, summonerId)) continue;
        // With A's mine open and A and B defending, A's heroes get minDef and B's get minDefForm.
        // A hero in both lists ends up with both.
        const auto flag = summonerId == openMineDefenderId ? &HeroModel::minDef : &HeroModel::minDefForm;
        for (const auto& seat : seats) {
            if (seat->hero) (*seat->hero).*flag = true;
        }
    }

    for (const auto& piece : pieces_->models()) piece->minDef = piece->minDefForm = false;
    for (const auto& [summonerId, seats] : eForm()) {
        for (const auto& seat : seats) {
            // An empty seat has no piece to mark.
            if (seat->equip) seat->equip->minDef = seat->equip->minDefForm = true;
        }
    }
}

}
