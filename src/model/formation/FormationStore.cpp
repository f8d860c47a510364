#include "model/formation/FormationStore.h"

namespace veyra {
namespace {

template <class Seats>
Seats seatsOf(const SeatsBySummoner<Seats>& lists, std::string_view summonerId, FormationStore::Fallback fallback) {
    for (const auto& [id, seats] : lists) {
        if (id == summonerId) return seats;
    }
    return fallback == FormationStore::Fallback::FirstList && !lists.empty() ? lists.front().second : Seats();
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

HeroSeats FormationStore::getFormById(std::string_view summonerId) const {
    return seatsOf(forms_, summonerId, fallback_);
}

EquipSeats FormationStore::getEquipById(std::string_view summonerId) const {
    return seatsOf(eForm_, summonerId, fallback_);
}

void FormationStore::setFormById(std::string_view summonerId, HeroSeats seats) {
    store(forms_, summonerId, std::move(seats));
}

void FormationStore::setEquipById(std::string_view summonerId, EquipSeats seats) {
    store(eForm_, summonerId, std::move(seats));
}

}
