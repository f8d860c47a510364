/*
 * Holds the player's role as the server reports it and keeps its stamina running between reports.
 * update() takes over whichever fields a message carries, and a new set of time stamps restarts
 * the clock that asks the server for a refresh when the next point is due. Meanwhile
 * getVigorTime() credits the points already earned locally, so it changes the role as well as
 * answering. Both count from the same stamp, `tStamp.prt`. Currency amounts are found by item id
 * through one table of members.
 */
#include "model/role/RoleModel.h"

#include <algorithm>
#include <cmath>

#include "config/GameData.h"
#include "config/SysOption.h"
#include "model/GameConfig.h"
#include "model/ValueReaders.h"
#include "net/LocalBackUp.h"
#include "net/NetHooks.h"
#include "net/RpcCommandManager.h"
#include "net/ServerTime.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr int kDefaultStaminaSeconds = 600;
constexpr std::string_view kRule = "--------------------------";

template <class Role>
auto* findCurrency(Role& role, std::string_view id) {
    // An id outside the table gives a null pointer. As a template it serves both the const lookup
    // in currency() and the writing one in setCurrency().
    const auto found = std::ranges::find(Role_Prop_Map, id, &RoleProp::itemId);
    return found == Role_Prop_Map.end() ? nullptr : &(role.*(found->property));
}

int secondsPerStamina() {
    const int seconds = SysOption::sys("powRevert", 1).toInt();
    // The result is a divisor in getVigorTime(), so a setting of 0 or less falls back to the
    // default.
    return seconds > 0 ? seconds : kDefaultStaminaSeconds;
}

}

RoleModel::RoleModel() {
    logDebug("{}", kRule);
    logDebug("|Init RoleModel。。。。。|");
    logDebug("{}", kRule);
    // The server clock's stamina countdown is the player's role's, whichever record holds it now.
    ServerTime::setVigorTime([] { return GameConfig::instance().role.getVigorTime(); });
}

void RoleModel::update(const Value& fields) {
    // Each field is checked for its kind before it is taken, so one that is absent or of another
    // kind leaves its member as it was.
    if (const auto& id = fields["roleId"]; isScalar(id)) {
        roleId = id.toText();
        LocalBackUp::initData(Backup::GameRole, roleId);
    }
    if (const auto& value = fields["name"]; isScalar(value)) name = value.toText();
    if (const auto& value = fields["camp"]; isScalar(value)) camp = value.toInt();
    if (const auto& value = fields["create"]; isScalar(value)) create = value.toInt();
    if (const auto& value = fields["lastLog"]; isScalar(value)) lastLog = value.toInt();
    if (const auto& value = fields["lastVisit"]; isScalar(value)) lastVisit = value.toInt();
    if (const auto& value = fields["mail"]; isScalar(value)) mail = value.truthy();
    if (const auto& value = fields["bbag"]; isMap(value)) bbag = value;
    if (const auto& value = fields["hc_ct"]; isMap(value)) hc_ct = value;
    if (const auto& value = fields["role_us"]; isScalar(value)) setSummonerInUse(value.toText());
    if (const auto& value = fields["jjc_us"]; isScalar(value)) jjc_us = value.toText();
    if (const auto& value = fields["skill3Switch"]; isScalar(value)) skill3Switch = value.truthy();
    if (const auto& value = fields["speedSwitch"]; isScalar(value)) speedSwitch = value.truthy();
    if (const auto& value = fields["hc_t_ct"]; isMap(value)) hc_t_ct = value;
    // A map or a list replaces the upgrades: an empty list is how the server says there are none.
    if (const auto& value = fields["propUp"]; isMap(value) || value.isArray()) propUp = RolePropUpModel(value);
    if (const auto& summoners = fields["summoner"]; isMap(summoners)) {
        // The map replaces the whole list with new records, so a summoner fetched earlier is no
        // longer the one listed.
        summonerList.clear();
        for (const auto& [id, record] : summoners.members()) summonerList.push_back(make<SummonerModel>(id, record));
    }
    if (const auto& stamps = fields["tStamp"]; isMap(stamps)) {
        tStamp = {readFinite(stamps["prt"]), readFinite(stamps["xlrt"])};
        setPowerClock();
    }
}

const RolePropModel* RoleModel::currency(std::string_view id) const {
    return findCurrency(*this, id);
}

void RoleModel::makeCurrencies() {
    for (const auto& currency : Role_Prop_Map) {
        auto& record = this->*currency.property;
        if (record.made) continue;
        // An amount may arrive before the record is made, so it is carried over into the new one.
        // Records already made are skipped, which lets this run again without effect.
        const double held = record.ct;
        record = RolePropModel(record.id);
        record.ct = held;
    }
}

void RoleModel::setCurrency(std::string_view id, double amount) {
    if (auto* found = findCurrency(*this, id)) found->ct = amount;
    // Experience also decides the level. The amount is stored first, so whatever upDate() sets off
    // already finds the new one.
    if (id != exp.id) return;
    expData.upDate(toInt32(amount));
}

int RoleModel::getVigorTime() {
    // At the cap or above it nothing regenerates, and the stamp stays where it is.
    if (power.ct >= expData.pow) return 0;
    const int period = secondsPerStamina();
    const double elapsed = ServerTime::instance().serverTime() - tStamp.prt;
    if (elapsed <= period) return toInt32(period - elapsed);

    const double points = std::floor(elapsed / period);
    power.ct = std::min<double>(power.ct + points, expData.pow);
    // The stamp advances by whole periods only, so the rest counts towards the next point. With a
    // period of 600 and 1500 seconds elapsed, 2 points are added, the stamp moves by 1200 and 300
    // seconds remain.
    tStamp.prt += points * period;
    return power.ct >= expData.pow ? 0 : toInt32(period - (elapsed - points * period));
}

void RoleModel::onPowerClock() {
    // The refresh is sent with the loading flag off, and the reply turns it on again.
    NetHooks::instance().needShowLoading = false;
    sendCommand(VeyraRpcTypes::GI_Type_RefreshClockProp, Value::object(), lifetime_,
                [](const Value&) { NetHooks::instance().needShowLoading = true; });
}

void RoleModel::release() {
    powerClock_.cancel();
}

void RoleModel::setSummonerInUse(std::string id) {
    role_us = std::move(id);
    // A row that names no hero leaves the previous one in place.
    role_us_hero = textOr(GameData::getItemConfig(role_us)["hero"], role_us_hero);
}

void RoleModel::setPowerClock() {
    // Without a stamp the elapsed time would be the whole server time, and a refresh would go out
    // at once.
    if (tStamp.prt == 0) return;
    // The old call is cancelled first, so that repeated updates never leave two refreshes pending.
    powerClock_.cancel();
    // With a period of 600 and a stamp 200 seconds old, 400 remain; a point already due is asked
    // for immediately.
    const int remaining = toInt32(secondsPerStamina() - (ServerTime::instance().serverTime() - tStamp.prt));
    if (remaining > 0) {
        powerClock_ = timerClock().delayCall(lifetime_, remaining, [this] { onPowerClock(); });
    } else {
        onPowerClock();
    }
}

}
