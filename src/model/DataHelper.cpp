/*
 * Answers questions about what the player owns by filtering, searching and sorting the lists of
 * DataLibrary, and reads levels and tiers from the configuration tables. The lists returned are
 * new, but their models are shared with the library, so a change to a model shows everywhere. The
 * formation getters also write: they refresh the seats in the store before handing them out.
 */
#include "model/DataHelper.h"

#include <algorithm>
#include <tuple>

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/ModelHooks.h"
#include "support/Numbers.h"

namespace veyra::DataHelper {
namespace {

// The order of the names is the sort order in displayKey(), so moving one changes how item lists
// are shown.
enum class Group { Other, Fragment, Equipment, Hero };

// Judges by length and leading digits alone: "40012" is a hero, "380012" a fragment, and "400123"
// falls under Other because it has six digits.
Group groupOf(std::string_view id) {
    if (id.size() == 5 && id.starts_with('4')) return Group::Hero;
    if (id.size() == 5 && id.starts_with('7')) return Group::Equipment;
    if (id.size() == 6 && id.starts_with("38")) return Group::Fragment;
    return Group::Other;
}

// Sorts by group, then rarity, then the number in the last four digits: "380012" gives (Fragment,
// its rarity, 12). Heroes count as rarity 0, so their digits alone order them.
auto displayKey(const ItemAmount& amount) {
    const std::string_view id = amount.id;
    const auto group = groupOf(id);
    const int rare = group == Group::Hero ? 0 : GameData::getItemConfig(id)["rare"].toInt();
    // The min() keeps the start from wrapping below zero when the id has fewer than four
    // characters.
    const auto lastDigits = id.substr(id.size() - std::min<std::size_t>(id.size(), 4));
    return std::tuple(group, rare, toInt32(parseNumber(lastDigits)));
}

DataLibrary& library() {
    return DataLibrary::instance();
}

// Keeps the order of the source. The test gets a dereferenced model, so the list must hold no
// null.
template <class Model, class Test>
std::vector<Ref<Model>> select(const std::vector<Ref<Model>>& models, Test test) {
    std::vector<Ref<Model>> selected;
    for (const auto& model : models) {
        if (test(*model)) selected.push_back(model);
    }
    return selected;
}

// Compares one member of each model with the id and returns the first match, or null. An empty id
// would match a model whose member is empty.
template <class Model, class Field>
Ref<Model> firstWith(const std::vector<Ref<Model>>& models, Field field, std::string_view id) {
    const auto found = std::ranges::find(models, id, field);
    return found == models.end() ? nullptr : *found;
}

// Compares ids as numbers, since as text "9" would come after "10".
int idNumber(std::string_view id) {
    return toInt32(parseNumber(id));
}

// Types other than Arena share the role's store.
FormationStore& storeOf(FormType type) {
    if (type == FormType::Arena) return library().formations.arenaForm;
    return library().formations.roleForm;
}

// The result views either the argument or the role's own string, so it must not outlive them.
std::string_view orSummonerInUse(std::string_view summonerId, FormType type) {
    if (!summonerId.empty()) return summonerId;
    const auto& role = GameConfig::instance().role;
    return type == FormType::Arena ? role.jjc_us : role.role_us;
}

// Drops a stage that is neither cleared nor open; a cleared one stays even when it is closed.
std::vector<FightEventModel> clearedOrOpen(std::vector<FightEventModel> stages) {
    std::erase_if(stages, [](const FightEventModel& stage) { return !stage.isClear && !stage.isOpen; });
    return stages;
}

}

std::vector<Ref<HeroModel>> getHeroList(HeroQuery query) {
    // Each flag that is set removes a kind of hero; with none set, the whole list comes back.
    auto heroes = select(library().heroList(), [&](const HeroModel& hero) {
        return !(query.clearForm && hero.onForm) && !(query.clearLock && hero.onLock) &&
               !(query.notSum && hero.isSumHero);
    });
    if (query.isSort) {
        // Highest first. Power is compared last, so it decides just between heroes with equal
        // rarity id, stars and hero number; full ties keep the library's order.
        std::ranges::stable_sort(heroes, std::greater(), [](const Ref<HeroModel>& hero) {
            return std::tuple(idNumber(hero->rareData.id), hero->starData.star, idNumber(hero->hid), hero->power);
        });
    }
    return heroes;
}

Ref<HeroModel> getHeroById(std::string_view globalId) {
    return library().findHero(globalId);
}

Ref<HeroModel> getHeroByShortId(std::string_view heroId) {
    return heroId.empty() ? nullptr : firstWith(library().heroList(), &HeroModel::hid, heroId);
}

// Runs through the whole list on purpose of the result: with several matches the last one wins,
// whereas getHeroByShortId() returns the first.
Ref<HeroModel> getOwnHero(const SummonerModel& summoner) {
    Ref<HeroModel> last;
    for (const auto& hero : DataLibrary::instance().heroList()) {
        if (hero->hid == summoner.sumHeroId) last = hero;
    }
    return last;
}

std::vector<std::string> getHeroAvaList() {
    std::vector<std::string> names;
    for (const auto& hero : library().heroList()) {
        auto name = hero->avaName();
        // Skips empty names and repeats, so the names stand in the order of their first
        // appearance. The count must come before the move, which empties `name`.
        if (!name.empty() && !std::ranges::count(names, name)) names.push_back(std::move(name));
    }
    return names;
}

std::vector<Ref<EquipModel>> getEquipList(EquipQuery query) {
    auto pieces = select(library().equipList(), [&](const EquipModel& piece) {
        if (query.clearEquiped && !piece.heroId.empty()) return false;
        if (query.withOutNotSold && !piece.sell) return false;
        // A negative position means any position.
        return query.choosePosition < 0 || piece.position == query.choosePosition;
    });
    std::ranges::stable_sort(pieces, std::greater(), [](const Ref<EquipModel>& piece) {
        // Since the order is descending, new pieces come first, then the rarer ones, then the
        // higher ids.
        return std::tuple(piece->isNew, piece->rare, idNumber(piece->id));
    });
    return pieces;
}

Ref<EquipModel> getEquipById(std::string_view globalId) {
    return library().findEquip(globalId);
}

// Searches the given list instead of the library; an empty id gives null.
Ref<EquipModel> getEquipById(std::string_view globalId, const std::vector<Ref<EquipModel>>& list) {
    return globalId.empty() ? nullptr : firstWith(list, &EquipModel::globalId, globalId);
}

Ref<EquipModel> getEquipByShortId(std::string_view equipId) {
    return getEquipByShortId(equipId, library().equipList());
}

Ref<EquipModel> getEquipByShortId(std::string_view equipId, const std::vector<Ref<EquipModel>>& list) {
    return firstWith(list, &EquipModel::id, equipId);
}

// Lists the changes from the old piece to the new, leaving out those that come to 0: 120 against
// 100 gives 20, and 0 against 15 gives -15. Without an old piece the new values count in full.
std::vector<PropDelta> calEquipPropDiffer(const EquipModel& newPiece, const EquipModel* oldPiece) {
    std::vector<PropDelta> changes;
    for (const auto prop : kAllProps) {
        const int delta = toInt32(toInt32(newPiece.props[prop]) - (oldPiece ? oldPiece->props[prop] : 0));
        if (delta != 0) changes.push_back({prop, delta});
    }
    return changes;
}

std::vector<Ref<ExcEquipModel>> getExcEquipListBySumId(std::string_view summonerId, bool clearForm) {
    // An empty id here means the pieces of all summoners, not those of the summoner in use as in
    // the formation getters.
    const auto pieces = summonerId.empty() ? library().excEquipList() : library().getExcEquipListById(summonerId);
    return select(pieces, [&](const ExcEquipModel& piece) { return !(clearForm && piece.onForm); });
}

// Returns the store's own seats, so changes by the caller reach the formation. The Reference
// argument merely selects this overload.
HeroSeats& getFormList(std::string_view summonerId, Reference, FormType type) {
    auto& seats = storeOf(type).getFormById(orSummonerInUse(summonerId, type));
    for (const auto& seat : seats) {
        // A seat whose hero is not found keeps the model that it had.
        if (auto hero = library().findHero(seat->hid)) seat->hero = std::move(hero);
    }
    return seats;
}

EquipSeats& getEquipFormList(std::string_view summonerId, Reference, FormType type) {
    auto& seats = storeOf(type).getEquipById(orSummonerInUse(summonerId, type));
    for (const auto& seat : seats) {
        if (auto piece = library().findExcEquip(seat->hid)) seat->equip = std::move(piece);
    }
    return seats;
}

// Copies the container after the same refresh, so replacing an entry in the result leaves the
// store's container alone.
HeroSeats getFormList(std::string_view summonerId, FormType type) {
    return getFormList(summonerId, reference, type);
}

EquipSeats getEquipFormList(std::string_view summonerId, FormType type) {
    return getEquipFormList(summonerId, reference, type);
}

std::vector<Ref<ItemModel>> getItemListByType(int type, bool occupied) {
    // With `occupied` false, items of that type pass whether occupied or not.
    return select(library().itemList(),
                  [&](const ItemModel& item) { return item.itemType == type && (item.occupied || !occupied); });
}

std::vector<Ref<ItemModel>> getItemById(std::string_view id) {
    return select(library().itemList(), [&](const ItemModel& item) { return item.id == id; });
}

// One id may lie in several stacks, so their counts are added up, as a double until the final
// conversion; no stack gives 0.
int getItemCount(std::string_view id) {
    double count = 0;
    for (const auto& stack : getItemById(id)) count += stack->count;
    return toInt32(count);
}

const StageProgress* getMapEventData(std::string_view siteId, std::string_view stageId) {
    return library().pveInfo.getMapEventData(siteId, stageId);
}

const StageProgress* getMapEventData2(std::string_view stageId) {
    return library().pveInfo.getMapEventData2(stageId);
}

std::vector<FightEventModel> getNormalFightList(std::string_view siteId) {
    return clearedOrOpen(FightSiteData(siteId).fightEventList());
}

std::vector<FightEventModel> getSuperFightList(std::string_view siteId) {
    return clearedOrOpen(FightSiteData(siteId).sfightEventList());
}

// Stricter than getSuperFightList(): a stage that is cleared but closed does not count. Nothing
// open gives nullopt, so a list that is returned has at least one stage.
std::optional<std::vector<FightEventModel>> judgeSuperEvent(const FightSiteData& site) {
    auto stages = site.sfightEventList();
    std::erase_if(stages, [](const FightEventModel& stage) { return !stage.isOpen; });
    if (stages.empty()) return std::nullopt;
    return stages;
}

// Takes the first row whose limit exceeds the experience, which relies on rows in ascending order.
// With limits 100 and 300, 99 gives the first level and 100 already the second. Past the last
// limit the last level holds; an empty table gives 0.
int getRoleLv(int experience) {
    int level = 0;
    for (const auto& row : GameData::getItems("roleExp")) {
        level = row["lv"].toInt();
        if (row["limit"].toNumber() > experience) break;
    }
    return level;
}

Value getRoleDan(double score) {
    Value tier;
    for (const auto& row : GameData::getItems("arenaDan")) {
        // Stored before the test, so a score beyond the last tier still ends with the highest one.
        // A score equal to `maxGrade` belongs to the next tier.
        tier = row;
        if (score < row["maxGrade"].toNumber()) break;
    }
    return tier;
}

ItemAmounts getItemIdSortListById(ItemAmounts amounts) {
    // Ascending, unlike the hero and equipment lists; equal keys keep their given order.
    std::ranges::stable_sort(amounts, {}, displayKey);
    return amounts;
}

void playHeroSound(const HeroModel& hero) {
    // A hero without a sound emits nothing.
    if (!hero.sound.empty()) ModelHooks::instance().heroSound.emit(hero.sound);
}

}
