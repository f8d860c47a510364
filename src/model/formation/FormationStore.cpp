#include "model/formation/FormationStore.h"

namespace veyra {
namespace {

template <class Lists, class Seats>
Seats& seatsOf(Lists& lists, std::string_view summonerId, FormationStore::Fallback fallback, Seats& none) {
    for (auto& [id, seats] : lists) {
        if (id == summonerId) return seats;
    }
    if (fallback == FormationStore::Fallback::FirstList && !lists.empty()) return lists.front().second;
    return none;
}

template <class Seats>
void store(SeatsBySummoner<Seats>& lists, std::string_view summonerId, Seats newSeats) {
    for (auto& [id, seats] : lists) {
        if (id != summonerId) continue;
        seats = std::move(newSeats);
        return;
    }
    lists.emplace_back(summonerId, std::move(newSeats));
}

}

HeroSeats& FormationStore::getFormById(std::string_view summonerId) {
    noHeroes_.clear();
    return seatsOf(forms_, summonerId, fallback_, noHeroes_);
}

EquipSeats& FormationStore::getEquipById(std::string_view summonerId) {
    noPieces_.clear();
    return seatsOf(eForm_, summonerId, fallback_, noPieces_);
}

const HeroSeats& FormationStore::getFormById(std::string_view summonerId) const {
    static const HeroSeats none;
    return seatsOf(forms_, summonerId, fallback_, none);
}

const EquipSeats& FormationStore::getEquipById(std::string_view summonerId) const {
    static const EquipSeats none;
    return seatsOf(eForm_, summonerId, fallback_, none);
}

void FormationStore::setFormById(std::string_view summonerId, HeroSeats seats) {
    store(forms_, summonerId, std::move(seats));
}

void FormationStore::setEquipById(std::string_view summonerId, EquipSeats seats) {
    store(eForm_, summonerId, std::move(seats));
}

}
