#pragma once

#include <array>
#include <optional>

#include "model/campaign/FightSiteData.h"
#include "model/campaign/PveModel.h"
#include "model/formation/FormationStore.h"
#include "model/item/EquipModel.h"
#include "model/item/ItemModel.h"

namespace veyra {

class SummonerModel;

/// `DataHelper::getHeroList({.clearForm = true, .isSort = true})`.
struct HeroQuery {
    bool clearForm = false;  ///< Leave out those in a normal formation.
    bool clearLock = false;  ///< Leave out the locked ones.
    bool isSort = false;     ///< By rarity id, star, hero id and power, each falling; else in the order of arrival.
    bool notSum = false;     ///< Leave out the summoners' own heroes.
};

struct EquipQuery {
    bool clearEquiped = false;    ///< Leave out the worn pieces.
    int choosePosition = -1;      ///< Only those of this slot, if it is 0 or more.
    bool withOutNotSold = false;  ///< Leave out those that can't be sold.
};

enum class FormType { Normal, Arena };

/// The questions that screens ask about the player's things. Every answer is worked out afresh; a search gives null
/// if it finds nothing. A stage's progress is in PveModel.
namespace DataHelper {

/// The fourteen properties by name, in the order in which comparisons of equipment list them.
inline constexpr std::array<std::string_view, kPropCount> propList{
    "attackPower", "defence",  "magicPower", "magicDefence", "breakArmor", "dodge",   "crit",
    "critPower",   "tenacity", "speed",      "hp",           "strongth",   "agility", "intelligence"};

std::vector<Ref<HeroModel>> getHeroList(HeroQuery query = {});
Ref<HeroModel> getHeroById(std::string_view globalId);
/// The first owned hero of that template.
Ref<HeroModel> getHeroByShortId(std::string_view heroId);
/// The last owned hero of the summoner's own template.
Ref<HeroModel> getOwnHero(const SummonerModel& summoner);
/// The skeletons of the owned heroes, each once.
std::vector<std::string> getHeroAvaList();

/// New pieces first, then by rarity and id, both falling.
std::vector<Ref<EquipModel>> getEquipList(EquipQuery query = {});
/// The first piece of the list, all the owned ones by default, with that global id or that configuration id.
Ref<EquipModel> getEquipById(std::string_view globalId);
Ref<EquipModel> getEquipById(std::string_view globalId, const std::vector<Ref<EquipModel>>& list);
Ref<EquipModel> getEquipByShortId(std::string_view equipId);
Ref<EquipModel> getEquipByShortId(std::string_view equipId, const std::vector<Ref<EquipModel>>& list);
/// What putting on a piece, in the place of the old one if any, changes. Properties that stay are left out.
std::vector<PropDelta> calEquipPropDiffer(const EquipModel& newPiece, const EquipModel* oldPiece = nullptr);

/// The exclusive pieces of a summoner, or of all; with `clearForm` without those in a normal formation.
std::vector<Ref<ExcEquipModel>> getExcEquipListBySumId(std::string_view summonerId = {}, bool clearForm = false);

/// Asks getFormList and getEquipFormList for the stored list itself.
inline constexpr struct Reference {
} reference;

/// A summoner's seats with their models filled in; without an id, those of the summoner in use for that type. The
/// list is a new one, but its seats are the stored ones, so an editor copies them before it changes them.
HeroSeats getFormList(std::string_view summonerId = {}, FormType type = FormType::Normal);
EquipSeats getEquipFormList(std::string_view summonerId = {}, FormType type = FormType::Normal);
/// The same, as the stored list itself: what the caller adds or takes away stands in the store.
HeroSeats& getFormList(std::string_view summonerId, Reference, FormType type = FormType::Normal);
EquipSeats& getEquipFormList(std::string_view summonerId, Reference, FormType type = FormType::Normal);

/// The stacks of one kind, plain items by default; with `occupied`, only those that take a place in the bag.
std::vector<Ref<ItemModel>> getItemListByType(int type = 0, bool occupied = false);
/// All stacks of that item.
std::vector<Ref<ItemModel>> getItemById(std::string_view id);
int getItemCount(std::string_view id);

/// The stage's progress under that site, or null.
const StageProgress* getMapEventData(std::string_view siteId, std::string_view stageId);
/// The stage's progress under the first site that holds it, or null.
const StageProgress* getMapEventData2(std::string_view stageId);
/// The stages of a site that are cleared or open.
std::vector<FightEventModel> getNormalFightList(std::string_view siteId);
std::vector<FightEventModel> getSuperFightList(std::string_view siteId);
/// The elite stages that are open; none rather than an empty list when no elite stage is.
std::optional<std::vector<FightEventModel>> judgeSuperEvent(const FightSiteData& site);

/// Rewards as they are shown: plain items, fragments, equipment, then heroes. Each group rises by rarity (heroes have
/// none here), then by the last four digits of the id.
ItemAmounts getItemIdSortListById(ItemAmounts amounts);

/// 0 without a table of levels.
int getRoleLv(int experience);
/// The row of the arena tier that the score falls in; null without a table.
Value getRoleDan(double score);

/// Plays the hero's voice once, if it has one (ModelHooks::heroSound).
void playHeroSound(const HeroModel& hero);

}
}
