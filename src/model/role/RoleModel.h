#pragma once

#include "model/role/MineExpData.h"
#include "model/role/RolePropUpModel.h"
#include "model/role/SummonerModel.h"
#include "platform/Time.h"

namespace veyra {

/// A currency of the role, as its row of the item table describes it. The role is made before the tables arrive, so
/// each field is read from that row when it is asked for.
struct RolePropData {
    std::string_view id;

    std::string name() const;
    std::string icon() const;
    std::string stack() const;
    bool occupied() const;
    std::string declare() const;  ///< The description.
};

/// One currency of the role, with the amount that the player holds.
struct RolePropModel : RolePropData {
    double ct = 0;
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
    /// Ignores an id that is no currency. The level follows the experience (and may raise the level-up popup).
    void setCurrency(std::string_view id, double amount);

    /// The seconds until the next point of stamina; 0 while it is full. Points that have come due since the server
    /// last told are added here, as an estimate.
    int getVigorTime();
    /// Asks the server for fresh stamina and training points, without the loading indicator.
    void onPowerClock();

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

    RolePropModel gold{{itemId::Gold}};
    RolePropModel credit{{itemId::Diamonds}};
    RolePropModel skillPoint{{itemId::SkillPoints}};
    RolePropModel exp{{itemId::Experience}};
    RolePropModel power{{itemId::Stamina}};
    RolePropModel pvpCoin{{itemId::ArenaCoins}};
    RolePropModel pvpChallenge{{itemId::ArenaChallenges}};
    RolePropModel pvpScore{{itemId::ArenaScore}};
    RolePropModel vipScore{{itemId::VipScore}};
    RolePropModel trainPoint{{itemId::TrainPoints}};
    RolePropModel pvpDodge{{itemId::ArenaDodges}};

    MineExpData expData;
    RolePropUpModel propUp;

    std::vector<Ref<SummonerModel>> summonerList;  ///< Replaced by new models whenever the server sends them.
    std::string role_us;                           ///< The summoner in use.
    std::string role_us_hero;                      ///< Its own hero.
    std::string jjc_us;                            ///< The summoner of the arena.

    bool speedSwitch = false;   ///< The level allows faster battles.
    bool skill3Switch = false;  ///< The guide has opened the summoners' third skill.

private:
    void setSummonerInUse(std::string id);
    void setPowerClock();

    JobHandle powerClock_;
    Lifetime lifetime_;
};

}
