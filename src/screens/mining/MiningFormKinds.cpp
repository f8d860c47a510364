#include "screens/mining/MiningFormKinds.h"

#include <algorithm>

#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/mining/MiningAreaData.h"
#include "model/role/SummonerModel.h"

namespace veyra::miningForm {
namespace {

constexpr std::size_t kHeroSeats = 5;
constexpr std::size_t kPieceSeats = 2;

constexpr std::string_view kDefenseMark = "tf_hasDefense";
constexpr std::string_view kDeadMark = "tf_hasDead";

Ref<SummonerModel> summonerOf(std::string_view summonerId) {
    for (const auto& summoner : GameConfig::instance().role.summonerList) {
        if (summoner->id == summonerId) return summoner;
    }
    return nullptr;
}

Ref<FormModel> seat(int index, const Ref<HeroModel>& hero = nullptr) {
    auto record = make<FormModel>();
    record->index = index;
    if (hero) {
        record->hero = hero;
        record->hid = hero->globalId;
    }
    return record;
}

EquipSeats emptyPieces() {
    EquipSeats seats;
    for (std::size_t index = 0; index < kPieceSeats; ++index) {
        auto record = make<equipFormModel>();
        record->index = static_cast<int>(index);
        seats.push_back(record);
    }
    return seats;
}

/// The attack and the garrison are both of the mine last tapped in the list; without one there is no summoner to
/// choose, and so no seat and no button.
bool hasMine() {
    return StaticLibrary::instance().MiningAreaPanel_CurMad != nullptr;
}

bool defends(std::string_view summonerId) {
    const auto& defenders = StaticLibrary::instance().MiningAreaPanel_DefenseSumId;
    return std::ranges::find(defenders, summonerId) != defenders.end();
}

/// Every mining kind judges its pieces against what the server holds for the mines, so that a change goes ahead of
/// the fight or the garrison. A marked cell takes no tap, and a figure is only ever taken off, never carried.
class MiningKind : public FormKind {
public:
    std::string_view formTag() const override { return FORMATION_TAG_ORE; }
    /// The carousel opens on the first summoner that can be chosen: for an attack, the first of all.
    std::string summonerInUse() const override {
        const auto& summoners = GameConfig::instance().role.summonerList;
        return summoners.empty() || !hasMine() ? std::string() : summoners.front()->id;
    }
    EquipSeats savedPieces(std::string_view summonerId) const override {
        return summonerId.empty() ? EquipSeats() : emptyPieces();
    }
    bool refusesMarked() const override { return true; }
    bool dragsBetweenSeats() const override { return false; }
};

/// The marks of the garrison cells, which the re-form panel uses as well.
template <class Model>
std::string_view garrisonMark(const Model& model) {
    if (model.minDefForm) return FormKind::kOnFormMark;
    return model.minDef ? kDefenseMark : "";
}

class AttackKind : public MiningKind {
public:
    /// Any summoner can attack, one that defends a mine too, so none carries the mark of a defender.
    Summoners summoners() const override {
        if (!hasMine()) return {};
        for (const auto& summoner : GameConfig::instance().role.summonerList) summoner->minShowType.clear();
        return MiningKind::summoners();
    }

    HeroSeats savedHeroes(std::string_view summonerId) const override { return ownHeroSeats(summonerId); }

    using MiningKind::markOf;
    std::string_view markOf(const HeroModel& hero) const override {
        if (hero.minDead) return kDeadMark;
        return hero.minAtkForm ? kOnFormMark : "";
    }
    bool isPlaced(const HeroModel& hero) const override { return hero.minAtkForm || hero.minDead; }
    bool isPlaced(const ExcEquipModel& piece) const override { return piece.minAtkForm; }
    void setPlaced(HeroModel& hero, bool placed) const override { hero.minAtkForm = placed; }
    void setPlaced(ExcEquipModel& piece, bool placed) const override { piece.minAtkForm = placed; }

    /// The attack panel takes the marks off what its list placed, and only that: the summoners' own heroes keep
    /// theirs, since they always stand on their own formation.
    void restoreFlags() const override {}
};

class GarrisonKind : public MiningKind {
public:
    std::string summonerInUse() const override {
        const auto choosable = summoners().liveS;
        return choosable.empty() ? std::string() : choosable.front()->id;
    }

    Summoners summoners() const override {
        Summoners all;
        if (!hasMine()) return all;
        for (const auto& summoner : GameConfig::instance().role.summonerList) {
            summoner->minShowType = defends(summoner->id) ? "defense" : "";
            (defends(summoner->id) ? all.deadS : all.liveS).push_back(summoner);
        }
        return all;
    }

    /// The own hero first, then the stored mining heroes in the order of the player's heroes. The first seat is the
    /// own hero's, and stays empty without it.
    HeroSeats savedHeroes(std::string_view summonerId) const override {
        auto seats = ownHeroSeats(summonerId);
        if (seats.empty()) return seats;
        const auto stored = DataLibrary::instance().formations.minForm.getFormById(summonerId);
        std::size_t next = 1;
        for (const auto& hero : DataHelper::getHeroList({.notSum = true})) {
            if (next >= seats.size()) break;
            const bool seated = std::ranges::any_of(stored, [&](const auto& s) { return s->hid == hero->globalId; });
            if (seated) seats[next] = seat(static_cast<int>(next), hero), ++next;
        }
        return seats;
    }

    std::string_view markOf(const HeroModel& hero) const override { return garrisonMark(hero); }
    std::string_view markOf(const ExcEquipModel& piece) const override { return garrisonMark(piece); }
    bool sortsChoices() const override { return false; }
    void beforeChoices() const override {
        setDefHero();
        setDefEquip();
    }

    bool isPlaced(const HeroModel& hero) const override { return hero.minDef || hero.minDefForm; }
    bool isPlaced(const ExcEquipModel& piece) const override { return piece.minDef || piece.minDefForm; }
    void setPlaced(HeroModel& hero, bool placed) const override {
        hero.minDef = placed;
        if (!placed) hero.minDefForm = false;
    }
    void setPlaced(ExcEquipModel& piece, bool placed) const override {
        piece.minDef = placed;
        if (!placed) piece.minDefForm = false;
    }
    void restoreFlags() const override {}
};

/// Everything that stands on a stored mining formation is taken, this mine's defenders too, until it is taken off.
class ReformKind : public MiningKind {
public:
    explicit ReformKind(std::string defenderId) : defenderId_(std::move(defenderId)) {}

    /// A mine whose defender is unknown starts at the first summoner that can take it.
    std::string summonerInUse() const override {
        const auto choosable = summoners().liveS;
        if (std::ranges::find(choosable, defenderId_, &SummonerModel::id) != choosable.end()) return defenderId_;
        return choosable.empty() ? std::string() : choosable.front()->id;
    }

    Summoners summoners() const override {
        Summoners all;
        for (const auto& summoner : GameConfig::instance().role.summonerList) {
            const bool readOnly = summoner->id != defenderId_ && defends(summoner->id);
            summoner->minShowType = readOnly ? "defense" : "";
            (readOnly ? all.deadS : all.liveS).push_back(summoner);
        }
        return all;
    }

    /// A summoner without a stored formation starts from its own hero in the first seat; without that hero it shows
    /// no seats.
    HeroSeats savedHeroes(std::string_view summonerId) const override {
        auto stored = DataLibrary::instance().formations.minForm.getFormById(summonerId);
        if (!stored.empty()) return stored;
        auto seats = ownHeroSeats(summonerId);
        if (seats.empty() || !seats.front()->hero) return {};
        return seats;
    }
    EquipSeats savedPieces(std::string_view summonerId) const override {
        if (summonerId.empty()) return {};
        auto stored = DataLibrary::instance().formations.minForm.getEquipById(summonerId);
        if (stored.empty()) return emptyPieces();
        return stored;
    }

    /// A stored formation is the one edited: its changes stand in the client's store at once, before the server
    /// answers. A summoner without one edits seats of its own.
    void edited(std::string_view summonerId, const HeroSeats& heroes, const EquipSeats& pieces) const override {
        auto& store = DataLibrary::instance().formations.minForm;
        if (!store.getFormById(summonerId).empty()) store.setFormById(summonerId, heroes);
        if (!store.getEquipById(summonerId).empty()) store.setEquipById(summonerId, pieces);
    }

    std::string_view markOf(const HeroModel& hero) const override { return garrisonMark(hero); }
    std::string_view markOf(const ExcEquipModel& piece) const override { return garrisonMark(piece); }

    bool isPlaced(const HeroModel& hero) const override { return hero.minDefForm; }
    bool isPlaced(const ExcEquipModel& piece) const override { return piece.minDefForm; }
    void setPlaced(HeroModel& hero, bool placed) const override { hero.minDefForm = placed; }
    void setPlaced(ExcEquipModel& piece, bool placed) const override { piece.minDefForm = placed; }
    void restoreFlags() const override {}

    /// Marks every hero and piece of every stored mining formation.
    static void markStored() {
        const auto& store = DataLibrary::instance().formations.minForm;
        for (const auto& [summonerId, seats] : store.forms()) {
            for (const auto& seat : seats) {
                if (!seat->hero) continue;
                seat->hero->minDefForm = true;
                seat->hero->minDef = false;
            }
        }
        for (const auto& [summonerId, seats] : store.eForm()) {
            for (const auto& seat : seats) {
                if (!seat->equip) continue;
                seat->equip->minDefForm = true;
                seat->equip->minDef = false;
            }
        }
    }

private:
    std::string defenderId_;
};

}

void setDefHero() {
    std::vector<const HeroModel*> defending;
    for (const auto& mine : StaticLibrary::instance().MiningAreaPanel_ChangeData) {
        for (const auto& hero : mine->defInfo.form) {
            if (hero) defending.push_back(hero.get());
        }
    }
    const auto& store = DataLibrary::instance().formations.minForm;
    for (const auto& [summonerId, seats] : store.forms()) {
        for (const auto& seat : seats) {
            if (!seat->hero) continue;
            const bool defends = std::ranges::count(defending, seat->hero.get()) > 0;
            seat->hero->minDef = defends;
            seat->hero->minDefForm = !defends;
        }
    }
}

void setDefEquip() {
    for (const auto& [summonerId, seats] : DataLibrary::instance().formations.minForm.eForm()) {
        for (const auto& seat : seats) {
            if (seat->equip) seat->equip->minDef = seat->equip->minDefForm = false;
        }
    }
}

HeroSeats ownHeroSeats(std::string_view summonerId) {
    HeroSeats seats;
    if (summonerId.empty()) return seats;
    // The summoner's own hero: the first of the player's heroes, in their order, that is that hero.
    const auto summoner = summonerOf(summonerId);
    Ref<HeroModel> own;
    for (const auto& hero : DataLibrary::instance().heroList()) {
        if (summoner && hero->hid == summoner->sumHeroId) {
            own = hero;
            break;
        }
    }
    for (std::size_t index = 0; index < kHeroSeats; ++index) {
        seats.push_back(seat(static_cast<int>(index), index == 0 ? own : nullptr));
    }
    return seats;
}

Ref<FormKind> attack() {
    return make<AttackKind>();
}

Ref<FormKind> garrison() {
    return make<GarrisonKind>();
}

Ref<FormKind> reform(std::string defenderId) {
    ReformKind::markStored();
    return make<ReformKind>(std::move(defenderId));
}

}
