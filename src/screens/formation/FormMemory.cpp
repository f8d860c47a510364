/*
 * Keeps the edited seats per summoner, starting a list from the saved seats when it is first asked
 * for, and turns them into commands. A placement makes its checks, replaces a record, renumbers
 * the seats and then reports to the kind through edited(). The judge methods compare the memory
 * with the saved state at the time of the call, so no separate dirty flag is kept, and save() uses
 * them to pick the commands of the batch. A summoner whose seats were never asked for is neither
 * compared nor sent.
 */
#include "screens/formation/FormMemory.h"

#include <algorithm>

#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"

namespace veyra {
namespace {

// Reads the id of hero and equipment records alike. The explicit reference return avoids copying
// the string at each comparison.
constexpr auto kIdOf = [](const auto& seat) -> const std::string& { return seat->hid; };

template <class Seats>
using SavedSeats = Seats (FormKind::*)(std::string_view) const;

template <class Seats>
Seats& remember(SeatsBySummoner<Seats>& memory, std::string_view summonerId, const FormKind& kind,
                SavedSeats<Seats> saved) {
    // The first request for a summoner appends an entry; later ones return the same list with its
    // edits, even if the saved seats have changed since.
    for (auto& [id, seats] : memory) {
        if (id == summonerId) return seats;
    }
    return memory.emplace_back(summonerId, (kind.*saved)(summonerId)).second;
}

template <class Seats>
bool differs(const SeatsBySummoner<Seats>& memory, const FormKind& kind, SavedSeats<Seats> saved) {
    // Compares ids seat by seat, so order counts: saved a, b against remembered b, a differs,
    // though the same two are seated. Lists of unequal length differ as well.
    return std::ranges::any_of(memory, [&](const auto& entry) {
        return !std::ranges::equal(entry.second, (kind.*saved)(entry.first), {}, kIdOf, kIdOf);
    });
}

/// The flags alone can't tell, because a reply sets them from the saved seats while the edits live on.
template <class Seats>
bool holds(const SeatsBySummoner<Seats>& memory, const std::string& globalId) {
    return std::ranges::any_of(memory,
                               [&](const auto& entry) { return std::ranges::count(entry.second, globalId, kIdOf); });
}

template <class Seats>
auto firstEmpty(Seats& seats) {
    return std::ranges::find(seats, std::string(), kIdOf);
}

/// Every seat that holds someone learns its number again, after a placement has moved the seats about.
template <class Seats>
void renumber(Seats& seats) {
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        if (!seats[seat]->hid.empty()) seats[seat]->index = static_cast<int>(seat);
    }
}

template <class Seats>
Value idsOf(const SeatsBySummoner<Seats>& memory) {
    auto lists = Value::object();
    for (const auto& [summonerId, seats] : memory) {
        auto ids = Value::array();
        // Empty seats go in with their empty id, which keeps the place of an id in the array equal
        // to its seat number.
        for (const auto& seat : seats) ids.push(seat->hid);
        lists.set(summonerId, std::move(ids));
    }
    return lists;
}

/// The normal formation is the one that goes without a tag.
Value tagged(Value param, std::string_view key, const FormKind& kind) {
    if (kind.formTag() != FormKind::FORMATION_TAG_NOR) param.set(key, kind.formTag());
    return param;
}

}

HeroSeats& FormMemory::getFormMemory(std::string_view summonerId) {
    return remember(formChange_, summonerId, *kind_, &FormKind::savedHeroes);
}

EquipSeats& FormMemory::getEquipFormMemory(std::string_view summonerId) {
    return remember(equipChange_, summonerId, *kind_, &FormKind::savedPieces);
}

void FormMemory::setFormMemory(std::string_view summonerId, std::size_t seat, Ref<FormModel> record) {
    getFormMemory(summonerId).at(seat) = std::move(record);
}

void FormMemory::setEquipFormMemory(std::string_view summonerId, std::size_t seat, Ref<equipFormModel> record) {
    getEquipFormMemory(summonerId).at(seat) = std::move(record);
}

bool FormMemory::placeHero(const Ref<HeroModel>& hero) {
    auto& seats = formList();
    const auto seat = firstEmpty(seats);
    // The checks come before the first change, so a refusal leaves the seats as they were. holds()
    // looks through the lists of all remembered summoners, not just the shown one.
    if (seat == seats.end() || refusedByMark(*hero) || holds(formChange_, hero->globalId)) return false;

    setFormMemory(formId, static_cast<std::size_t>(seat - seats.begin()),
                  make<FormModel>(FormModel{.hid = hero->globalId, .hero = hero}));
    // Higher heroType comes first and equal ones keep their order: types 3 and 1 with a new 2 in
    // the last of three seats become 3, 2, 1. The new record was made without an index, which
    // renumber() supplies.
    std::ranges::stable_sort(seats, std::greater(), &FormModel::heroType);
    renumber(seats);
    kind_->edited(formId, seats, equipFormList());
    return true;
}

template <class Model>
bool FormMemory::refusedByMark(const Model& model) const {
    // Where the list's cells refuse what is marked, the placement leaves the marks to them.
    return !kind_->refusesMarked() && kind_->isPlaced(model);
}

bool FormMemory::hasEmptyHeroSeat() {
    auto& seats = formList();
    return firstEmpty(seats) != seats.end();
}

bool FormMemory::seatsHero(const std::string& globalId) {
    return std::ranges::count(formList(), globalId, kIdOf) > 0;
}

bool FormMemory::placePiece(const Ref<ExcEquipModel>& piece) {
    auto& seats = equipFormList();
    const auto seat = firstEmpty(seats);
    // A piece is seated only if its roleId is the shown summoner. No sort follows, so it stays on
    // the seat found here.
    if (seat == seats.end() || piece->roleId != formId) return false;
    if (refusedByMark(*piece) || holds(equipChange_, piece->globalId)) return false;

    setEquipFormMemory(formId, static_cast<std::size_t>(seat - seats.begin()),
                       make<equipFormModel>(equipFormModel{.hid = piece->globalId, .equip = piece}));
    renumber(seats);
    kind_->edited(formId, formList(), seats);
    return true;
}

bool FormMemory::removeHero(std::size_t seat, const std::function<void()>& freed) {
    // This refers to the slot itself, so the flag is cleared and freed runs while it still names
    // the hero; after setFormMemory() the slot holds the empty record.
    const auto& record = formList().at(seat);
    if (!record->hero || record->hero->isSumHero) return false;
    kind_->setPlaced(*record->hero, false);
    if (freed) freed();
    setFormMemory(formId, seat, make<FormModel>(FormModel{.index = static_cast<int>(seat), .takenOff = true}));
    kind_->edited(formId, formList(), equipFormList());
    return true;
}

void FormMemory::removePiece(std::size_t seat, const std::function<void()>& freed) {
    const auto& record = equipFormList().at(seat);
    // An empty seat is accepted here: there is no flag to clear, but freed still runs and the seat
    // gets a new empty record.
    if (record->equip) kind_->setPlaced(*record->equip, false);
    if (freed) freed();
    setEquipFormMemory(formId, seat,
                       make<equipFormModel>(equipFormModel{.index = static_cast<int>(seat), .takenOff = true}));
    kind_->edited(formId, formList(), equipFormList());
}

void FormMemory::swapHeroes(std::size_t seat, std::size_t otherSeat) {
    auto& seats = formList();
    std::swap(seats.at(seat), seats.at(otherSeat));
    // Each record takes the number of the seat it now stands on, the empty one too.
    seats[seat]->index = static_cast<int>(seat);
    seats[otherSeat]->index = static_cast<int>(otherSeat);
}

bool FormMemory::judgeFormUpdate() const {
    return differs(formChange_, *kind_, &FormKind::savedHeroes);
}

bool FormMemory::judgeEquipFormUpdate() const {
    return differs(equipChange_, *kind_, &FormKind::savedPieces);
}

Value FormMemory::commitChangeForm() const {
    return tagged({{"sid", formId}}, "tag", *kind_);
}

Value FormMemory::commitUpdateForm() const {
    return tagged({{"form", idsOf(formChange_)}}, "formTag", *kind_);
}

Value FormMemory::commitUpdateEquipForm() const {
    // The tag goes out for the normal kind too, unlike in the two commands that pass through
    // tagged().
    return {{"weponTag", kind_->formTag()}, {"weponForm", idsOf(equipChange_)}};
}

void FormMemory::save(std::function<void(const Value&)> completion) const {
    std::vector<std::pair<Command, Value>> batch;
    if (judgeFormChange()) batch.emplace_back(VeyraRpcTypes::GI_Type_SellectSummoner, commitChangeForm());
    if (judgeFormUpdate()) batch.emplace_back(VeyraRpcTypes::HR_Type_Multiple_Form, commitUpdateForm());
    if (judgeEquipFormUpdate()) batch.emplace_back(VeyraRpcTypes::OR_Type_PutOn, commitUpdateEquipForm());

    const auto complete = [completion = std::move(completion)](const Value& result = {}) {
        if (completion) completion(result);
    };
    if (batch.empty()) return complete();

    auto& rpc = RpcCommandManager::instance();
    for (const auto& entry : batch) {
        // The address test finds the last entry, so the loop must go by reference. With the
        // summoner and the pieces changed, two commands are handed over and the second alone
        // carries the completion.
        rpc.communicate(entry.first, entry.second, &rpc, &entry == &batch.back() ? complete : ResultHandler());
    }
    rpc.forceCommit();
}

}
