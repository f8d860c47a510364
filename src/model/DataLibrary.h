#pragma once

#include "model/DataCheck.h"
#include "model/ModelMemoryPool.h"
#include "model/activity/Activities.h"
#include "model/arena/PvpModel.h"
#include "model/campaign/FightSiteData.h"
#include "model/campaign/MissionInfo.h"
#include "model/campaign/PveModel.h"
#include "model/formation/Formations.h"
#include "model/item/EquipModel.h"
#include "model/item/FuwenModel.h"
#include "model/item/ItemModel.h"
#include "model/mail/Mailbox.h"
#include "model/role/RoleModel.h"
#include "model/role/SummonerModel.h"
#include "model/role/VipLevels.h"
#include "support/Queue.h"

namespace veyra {

/// A summoner that the player may recruit for a while.
struct RecruitOffer {
    std::string id;
    double st = 0;      ///< When the offer began, in server seconds.
    int bDialogue = 0;  ///< 1 while its dialogue is to be shown first.
};

/// Announced by the library each time it has applied a reply's changes.
inline constexpr EventType<> Data_Update_Complete{"Data_Update_Complete"};

/// The client's copy of the player's state on the server, for one login. As a start-up step it fetches the whole
/// state; after that any reply may carry changes. The role and the VIP level that it fills are in GameConfig.
class DataLibrary : public IQueue, public ModelMemoryPool {
public:
    static DataLibrary& instance();

    /// Announces kComplete once the state is applied, and never if the server refuses.
    void commit() override;
    /// Handles the reply to the request for the game data: with the data it applies them, announces kComplete and from
    /// then on takes changes; without, the player may ask again. Not to be confused with the construction step init().
    void init(const Value& result);
    /// Applies the full game data, every section in order.
    void initData(const Value& gameData);
    /// Applies a reply's changes and announces Data_Update_Complete. Those that arrive before the game data are
    /// dropped, and announce nothing.
    void update(const Value& changes);
    bool isInit() const { return isInit_; }
    /// Whether changes are taken: set when the game data has been applied, and cleared with it.
    void setInit(bool isInit) { isInit_ = isInit; }
    /// Drops the one library: the next instance() is a new, empty one. The pools are the client's and are emptied
    /// apart, by ModelMemoryPool::release().
    static void release();

    // What the player owns, in the order of arrival. A model stays the same object until the server deletes it.
    const std::vector<Ref<HeroModel>>& heroList() const { return heroes_.models(); }
    const std::vector<Ref<ItemModel>>& itemList() const { return items_.models(); }
    const std::vector<Ref<EquipModel>>& equipList() const { return equips_.models(); }
    const std::vector<Ref<ExcEquipModel>>& excEquipList() const { return excEquips_.models(); }
    /// Every row of the rune board.
    const std::vector<Ref<FuwenModel>>& fuwenList() const { return runes_.models(); }

    // By global id; null for what the player doesn't own.
    Ref<HeroModel> findHero(std::string_view id) const { return findOwned(heroes_, id); }
    Ref<EquipModel> findEquip(std::string_view id) const { return findOwned(equips_, id); }
    Ref<ExcEquipModel> findExcEquip(std::string_view id) const { return findOwned(excEquips_, id); }
    /// The exclusive pieces of one summoner, in the order of arrival.
    std::vector<Ref<ExcEquipModel>> getExcEquipListById(std::string_view summonerId) const;

    /// The role's currencies by item id, which the currency section names.
    static constexpr const auto& Role_Prop_Map = veyra::Role_Prop_Map;

    /// Asks the checker before something is spent; a false answer has already told the player.
    bool checkItemEnough(std::string_view id, double count, const ICheckItemCount& checker) const;

    Formations formations{heroes_, excEquips_};
    // The three stores of formations; null until the game data has brought them.
    RoleFormModel* roleForm() { return hasFormations_ ? &formations.roleForm : nullptr; }
    MinFormModel* minForm() { return hasFormations_ ? &formations.minForm : nullptr; }
    ArenaModel* arenaForm() { return hasFormations_ ? &formations.arenaForm : nullptr; }
    PveModel pveInfo;
    MissionInfo missionInfo;
    PvpModel pvpInfo;
    TvWallModel tvWallInfo;
    Activities activities{*this};
    VipLevels vipLevels;
    Mailbox mailbox;
    std::vector<LeaderModel> leaderList;
    std::optional<RecruitOffer> roleRecruit;  ///< Screens clear it when the offer ends or is taken.

    // The weekday dungeons, open as on the day of the login.
    std::vector<RoleCollegeSiteModel> roleCollegeList;
    std::vector<ArsenalSiteModel> arsenalList;

protected:
    using IQueue::init;

private:
    struct Section;

    template <class Model>
    static Ref<Model> findOwned(const OwnedList<Model>& list, std::string_view id) {
        auto model = poolOf<Model>().find(id);
        return model && list.contains(*model) ? model : nullptr;
    }
    /// Takes the models of the ids out of the list, then the ids out of the pool.
    template <class Model>
    static void drop(OwnedList<Model>& list, const Value& globalIds) {
        for (const auto& id : globalIds.entries()) {
            if (const auto model = poolOf<Model>().find(id.value.toText())) list.remove(*model);
        }
    }

    void applySections(const Value& sections, bool loading);
    void onSetComplete();
    void applyItems(const Section& section);
    void applyExcEquips(const Section& section);
    void applyRole(const Section& section);
    void applyCurrencies(const Section& section);
    void applyVip(const Section& section);
    void applyLeaders(const Section& section);
    void applyEquips(const Section& section);
    void applyHeroes(const Section& section);
    void applyFormations(const Section& section);
    void applyCampaign(const Section& fight);
    void applyRunes(const Section& section);
    void applyRecruitOffer(const Section& section);
    void applyActivities(const Section& section);
    void applyMail(const Section& section);

    OwnedList<HeroModel> heroes_;
    OwnedList<ItemModel> items_;
    OwnedList<EquipModel> equips_;
    OwnedList<ExcEquipModel> excEquips_;
    OwnedList<FuwenModel> runes_;

    bool isInit_ = false;
    bool hasFormations_ = false;
};

}
