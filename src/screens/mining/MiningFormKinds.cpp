#include "screens/mining/MiningFormKinds.h"

#include <algorithm>

#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/role/SummonerModel.h"

namespace veyra::miningForm {
namespace {

constexpr std::size_t kHeroSeats = 5;
constexpr std::size_t kPieceSeats = 2;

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

bool defends(std::string_view summonerId) {
    const auto& defenders = StaticLibrary::instance().MiningAreaPanel_DefenseSumId;
    return std::ranges::find(defenders, summonerId) != defenders.end();
}

/// Both kinds judge their pieces against what the server holds for the mines, so a change always goes ahead of the
/// fight or the garrison; their seats start empty all the same.
class MiningKind : public FormKind {
public:
    std::string_view formTag() const override { return FORMATION_TAG_ORE; }
    std::string summonerInUse() const override { return GameConfig::instance().role.role_us; }
    EquipSeats savedPieces(std::string_view) const override { return emptyPieces(); }
};

class AttackKind : public MiningKind {
public:
    HeroSeats savedHeroes(std::string_view summonerId) const override { return ownHeroSeats(summonerId); }

    bool isPlaced(const HeroModel& hero) const override { return hero.minAtkForm || hero.minDead; }
    bool isPlaced(const ExcEquipModel& piece) const override { return piece.minAtkForm; }
    void setPlaced(HeroModel& hero, bool placed) const override { hero.minAtkForm = placed; }
    void setPlaced(ExcEquipModel& piece, bool placed) const override { piece.minAtkForm = placed; }

    /// The summoners' own heroes keep their mark, since they always stand on their own formation.
    void restoreFlags() const override {
        for (const auto& hero : DataHelper::getHeroList()) hero->minAtkForm = hero->isSumHero;
        for (const auto& piece : DataHelper::getExcEquipListBySumId()) piece->minAtkForm = false;
    }
};

class GarrisonKind : public MiningKind {
public:
    std::string summonerInUse() const override {
        const auto choosable = summoners().choosable;
        return choosable.empty() ? std::string() : choosable.front()->id;
    }

    Summoners summoners() const override {
        Summoners all;
        for (const auto& summoner : GameConfig::instance().role.summonerList) {
            summoner->minShowType = defends(summoner->id) ? "defense" : "";
            (defends(summoner->id) ? all.readOnly : all.choosable).push_back(summoner);
        }
        return all;
    }

    /// The own hero first, then the stored mining heroes in the order of the player's heroes.
    HeroSeats savedHeroes(std::string_view summonerId) const override {
        auto seats = ownHeroSeats(summonerId);
        const auto stored = DataLibrary::instance().formations.minForm.getFormById(summonerId);
        std::size_t next = seats.empty() || seats.front()->hero ? 1 : 0;
        for (const auto& hero : DataHelper::getHeroList({.notSum = true})) {
            if (next >= seats.size()) break;
            const bool seated = std::ranges::any_of(stored, [&](const auto& s) { return s->hid == hero->globalId; });
            if (seated) seats[next] = seat(static_cast<int>(next), hero), ++next;
        }
        return seats;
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
        const auto choosable = summoners().choosable;
        if (std::ranges::find(choosable, defenderId_, &SummonerModel::id) != choosable.end()) return defenderId_;
        return choosable.empty() ? std::string() : choosable.front()->id;
    }

    Summoners summoners() const override {
        Summoners all;
        for (const auto& summoner : GameConfig::instance().role.summonerList) {
            const bool readOnly = summoner->id != defenderId_ && defends(summoner->id);
            summoner->minShowType = readOnly ? "defense" : "";
            (readOnly ? all.readOnly : all.choosable).push_back(summoner);
        }
        return all;
    }

    HeroSeats savedHeroes(std::string_view summonerId) const override {
        auto stored = DataLibrary::instance().formations.minForm.getFormById(summonerId);
        if (stored.empty()) return ownHeroSeats(summonerId);
        return stored;
    }
    EquipSeats savedPieces(std::string_view summonerId) const override {
        auto stored = DataLibrary::instance().formations.minForm.getEquipById(summonerId);
        if (stored.empty()) return emptyPieces();
        return stored;
    }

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

HeroSeats ownHeroSeats(std::string_view summonerId) {
    HeroSeats seats;
    const auto summoner = summonerOf(summonerId);
    const auto own = summoner ? DataHelper::getOwnHero(*summoner) : nullptr;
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
