#include "model/formation/Formations.h"

#include "model/ValueReaders.h"

namespace veyra {
namespace {

/// With models, each filled seat also gets the pool's model of its id.
template <class Seat, class Model>
std::vector<Ref<Seat>> buildSeats(const Value& ids, bool withModels) {
    std::vector<Ref<Seat>> seats;
    for (const auto& id : readSlotIds(ids)) {
        auto model = withModels && !id.empty() ? ModelMemoryPool::poolOf<Model>().get(id) : nullptr;
        seats.push_back(make<Seat>(Seat{id, static_cast<int>(seats.size()), 0, std::move(model)}));
    }
    return seats;
}

template <class Model, class Flag>
void clearFlag(const OwnedList<Model>& owned, Flag flag) {
    for (const auto& model : owned.models()) (*model).*flag = false;
}

/// Goes through every stored list, because a change may name only one summoner.
template <class Model, class Seats, class Flag>
void flagSeated(const OwnedList<Model>& owned, const SeatsBySummoner<Seats>& lists, Flag flag) {
    clearFlag(owned, flag);
    for (const auto& [summonerId, seats] : lists) {
        for (const auto& seat : seats) {
            const auto model = ModelMemoryPool::poolOf<Model>().find(seat->hid);
            if (model && owned.contains(*model)) (*model).*flag = true;
        }
    }
}

/// As flagSeated, but every seat that names an id marks the pool's model of it, owned or not yet: an arena seat holds
/// that model from the moment the formation arrives.
template <class Model, class Seats, class Flag>
void flagSeatedModels(const OwnedList<Model>& owned, const SeatsBySummoner<Seats>& lists, Flag flag) {
    clearFlag(owned, flag);
    for (const auto& [summonerId, seats] : lists) {
        for (const auto& seat : seats) {
            if (!seat->hid.empty()) (*ModelMemoryPool::poolOf<Model>().get(seat->hid)).*flag = true;
        }
    }
}

}

void Formations::update(const Value& section) {
    if (readHeroSeats(roleForm, section["form"], Seated::IdsOnly)) {
        flagSeated(heroes_, roleForm.forms(), &HeroModel::onForm);
    }
    if (readEquipSeats(roleForm, section["wepon"], Seated::IdsOnly)) {
        flagSeated(pieces_, roleForm.eForm(), &ExcEquipModel::onForm);
    }
    // Who defends is known only from the mine map, so the mining screens set these flags again.
    if (readHeroSeats(minForm, section["oreForm"], Seated::Models)) clearFlag(heroes_, &HeroModel::minDef);
    if (readEquipSeats(minForm, section["oreWepon"], Seated::Models)) clearFlag(pieces_, &ExcEquipModel::minDef);
    if (readHeroSeats(arenaForm, section["arenaForm"], Seated::Models)) {
        flagSeatedModels(heroes_, arenaForm.forms(), &HeroModel::arenaForm);
    }
    if (readEquipSeats(arenaForm, section["arenaWepon"], Seated::Models)) {
        flagSeatedModels(pieces_, arenaForm.eForm(), &ExcEquipModel::onArenaForm);
    }
}

void Formations::clear() {
    roleForm = RoleFormModel();
    arenaForm = ArenaModel();
    minForm = MinFormModel(heroes_, pieces_);
}

void Formations::flagNormalSeats() {
    flagSeated(heroes_, roleForm.forms(), &HeroModel::onForm);
    flagSeated(pieces_, roleForm.eForm(), &ExcEquipModel::onForm);
}

void Formations::flagArenaSeats() {
    flagSeatedModels(heroes_, arenaForm.forms(), &HeroModel::arenaForm);
    flagSeatedModels(pieces_, arenaForm.eForm(), &ExcEquipModel::onArenaForm);
}

bool Formations::readHeroSeats(FormationStore& store, const Value& lists, Seated seated) {
    for (const auto& [summonerId, ids] : lists.members()) {
        if (ids.isArray())
            store.setFormById(summonerId, buildSeats<FormModel, HeroModel>(ids, seated == Seated::Models));
    }
    return isMap(lists);
}

bool Formations::readEquipSeats(FormationStore& store, const Value& lists, Seated seated) {
    for (const auto& [summonerId, ids] : lists.members()) {
        if (ids.isArray())
            store.setEquipById(summonerId, buildSeats<equipFormModel, ExcEquipModel>(ids, seated == Seated::Models));
    }
    return isMap(lists);
}

}
