#pragma once

#include <array>

#include "model/role/MineExpData.h"
#include "model/role/RolePropUpModel.h"
#include "model/role/SummonerModel.h"
#include "platform/Time.h"

namespace veyra {

/// A currency of the role, as its row of the item table describes it.
class RolePropData : public BaseData {
public:
    explicit RolePropData(std::string_view itemId) : RolePropData("RolePropData", itemId) {}

    std::string id;
    std::string name = text("name");
    std::string icon = text("icon");
    std::string stack = text("stack");
    bool occupied = flag("occupied");
    std::string declare = text("declare");  ///< The description.

    /// A currency that the game data has not brought yet, which reads no row: the tables may not have come.
    struct NotMade {};
    RolePropData(std::string_view itemId, NotMade) : id(itemId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    RolePropData(std::string_view recordName, std::string_view itemId) : BaseData(recordName, itemId), id(itemId) {}
};

/// One currency of the role, with the amount that the player holds.
class RolePropModel : public RolePropData {
public:
    explicit RolePropModel(std::string_view itemId) : RolePropData("RolePropModel", itemId), made(true) {}
    RolePropModel(std::string_view itemId, NotMade) : RolePropData(itemId, NotMade{}) {}

    double ct = 0;
    bool made = false;  ///< Built from its row, when the game data first brought the currencies.
};

/// The player's account: its currencies, level, summoners and upgrades, and the clock of its stamina.
class RoleModel {
public:
    /// The server times, in seconds, of the last regeneration; 0 if the server sent none.
    struct TimeStamps {
        double prt = 0;   ///< Stamina.
        double xlrt = 0;  ///< Training points.
    };

    RoleModel();

    /// Takes the role fields that the record holds. A role id opens the role's local store, and new time stamps
    /// set the stamina clock.
    void update(const Value& fields);

    /// The currency with that item id, or null.
    const RolePropModel* currency(std::string_view id) const;
    /// Gives each currency that has none yet a record built from its item row, holding 0.
    void makeCurrencies();
    /// Ignores an id that is no currency. The level follows the experience (and may raise the level-up popup).
    void setCurrency(std::string_view id, double amount);

    /// The seconds until the next point of stamina; 0 while it is full. Points that have come due since the server
    /// last told are added here, as an estimate.
    int getVigorTime();
    /// Asks the server for fresh stamina and training points, without the loading indicator.
    void onPowerClock();
    /// Stops the stamina clock for good, as a re-login lets go of the role.
    void release();
    /// Sets the stamina clock again from the stamina stamp, if the server sent one.
    void setPowerClock();

    std::string roleId;
    std::string name;
    int camp = 0;
    // Times that the server keeps, in its seconds.
    int create = 0;
    int lastLog = 0;
    int lastVisit = 0;
    bool mail = false;  ///< The server's flag of mail.
    Value bbag;         ///< Bag expansions bought, by bag ("h" for heroes).
    Value hc_ct;        ///< Card draws made, by kind of draw.
    TimeStamps tStamp;
    Value hc_t_ct;  ///< The counters of card draws, by kind of draw.

    // Each holds 0 and reads no row until the game data brings the currencies (makeCurrencies).
    RolePropModel gold{itemId::Gold, kNotMade};
    RolePropModel credit{itemId::Diamonds, kNotMade};
    RolePropModel skillPoint{itemId::SkillPoints, kNotMade};
    RolePropModel exp{itemId::Experience, kNotMade};
    RolePropModel power{itemId::Stamina, kNotMade};
    RolePropModel pvpCoin{itemId::ArenaCoins, kNotMade};
    RolePropModel pvpChallenge{itemId::ArenaChallenges, kNotMade};
    RolePropModel pvpScore{itemId::ArenaScore, kNotMade};
    RolePropModel vipScore{itemId::VipScore, kNotMade};
    RolePropModel trainPoint{itemId::TrainPoints, kNotMade};
    RolePropModel pvpDodge{itemId::ArenaDodges, kNotMade};

    MineExpData expData;
    RolePropUpModel propUp;

    std::vector<Ref<SummonerModel>> summonerList;  ///< Replaced by new models whenever the server sends them.
    std::string role_us;                           ///< The summoner in use.
    std::string role_us_hero;                      ///< Its own hero.
    std::string jjc_us;                            ///< The summoner of the arena.

    bool speedSwitch = false;   ///< The level allows faster battles.
    bool skill3Switch = false;  ///< The guide has opened the summoners' third skill.

private:
    static constexpr RolePropData::NotMade kNotMade{};

    void setSummonerInUse(std::string id);

    JobHandle powerClock_;
    Lifetime lifetime_;
};

/// One currency of the role: its item id, the name of the role's property that holds it, and that property.
struct RoleProp {
    std::string_view itemId;
    std::string_view name;
    RolePropModel RoleModel::*property;
};

/// The role's currencies by item id, as the game data names them.
inline constexpr std::array<RoleProp, 11> Role_Prop_Map{{
    {itemId::Gold, "gold", &RoleModel::gold},
    {itemId::Diamonds, "credit", &RoleModel::credit},
    {itemId::SkillPoints, "skillPoint", &RoleModel::skillPoint},
    {itemId::Experience, "exp", &RoleModel::exp},
    {itemId::Stamina, "power", &RoleModel::power},
    {itemId::ArenaCoins, "pvpCoin", &RoleModel::pvpCoin},
    {itemId::ArenaChallenges, "pvpChallenge", &RoleModel::pvpChallenge},
    {itemId::ArenaScore, "pvpScore", &RoleModel::pvpScore},
    {itemId::VipScore, "vipScore", &RoleModel::vipScore},
    {itemId::TrainPoints, "trainPoint", &RoleModel::trainPoint},
    {itemId::ArenaDodges, "pvpDodge", &RoleModel::pvpDodge},
}};

}
