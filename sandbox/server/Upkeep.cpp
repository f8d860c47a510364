/*
 * Brings a role up to the present from the stamps kept in its own state, so no timer has to run
 * between visits. catchUp first settles what runs by the second, then compares a stored day number
 * with today's to reset daily counts once per date. refundUnfinishedStage is separate and is
 * called when the game is loaded.
 */
#include "sandbox/server/Upkeep.h"

#include <algorithm>
#include <cmath>

#include "sandbox/server/Features.h"
#include "sandbox/server/RecruitOffer.h"

namespace veyra::sandbox {
namespace {

/// The terms are [amount, seconds]. The stamp moves on even at the cap, or the client would ask again without end.
void regenerate(Role& role, std::string_view item, std::string_view stamp, const Value& terms, double cap, double now) {
    const double period = std::max(terms[1].numberOr(600), 1.0);
    const double since = role.get(section::Role, "tStamp")[stamp].toNumber();
    // Only whole periods count, and the stamp advances by just those. With a period of 600, a
    // stamp of 1000 and now at 2500, two periods are paid, the stamp becomes 2200 and the other
    // 300 seconds count towards the next.
    const double periods = std::floor((now - since) / period);
    if (periods < 1) return;
    role.edit(section::Role, "tStamp").set(stamp, since + periods * period);
    role.grant(item, std::clamp(cap - role.amount(item), 0.0, periods * terms[0].numberOr(1)));
}

void eraseKeys(Value& object, auto matches) {
    for (const auto& [key, value] : object.entries()) {
        if (matches(key)) object.erase(key);
    }
}

void startNewDay(Role& role) {
    auto& uses = role.edit(section::Vip, "optionUseTimes");
    for (const auto* counter : {"buy_vit", "buy_tra", "rf_shop", "buy_gold", "reset_pve"}) uses.set(counter, 0);
    role.edit(section::Fight, "mapCT") = Value::object();
    role.edit(section::Activity, "monthCardUsed") = Value::array({0, 0});
    eraseKeys(role.edit(section::Mission, "tagValue"), [](const std::string& tag) { return tag.starts_with("day_"); });
    eraseKeys(role.edit(section::Mission, "task"),
              [&](const std::string& id) { return role.content().row(id)["daily"].truthy(); });
}

/// The check-in starts again from its first day in each month.
void startCheckInMonth(Role& role, int month) {
    if (role.get(section::Activity, "checkInInfo")["month"].toInt() == month) return;
    auto& info = role.edit(section::Activity, "checkInInfo");
    info.set("month", month);
    info.set("loginTimes", 0);
}

}

void catchUp(Role& role, double now) {
    const auto training = role.content().option("xlpointRevert");
    regenerate(role, itemId::Stamina, "prt", role.content().option("powRevert"), role.levelRow()["pow"].toNumber(),
               now);
    // This option carries its cap as a third term, while stamina's cap comes from the level's row.
    regenerate(role, itemId::TrainPoints, "xlrt", training, training[2].toNumber(), now);

    endOfferIfExpired(role, now);
    settleMines(role, now);

    const auto date = localTime(now);
    // A day of the year is below 1000, so these numbers rise across New Year: 124365 is followed
    // by 125000. A clock set back gives a smaller number and resets nothing.
    const int today = date.tm_year * 1000 + date.tm_yday;
    if (today > role.get(section::Private, "day").toInt()) {
        role.edit(section::Private, "day") = today;
        startNewDay(role);
        startCheckInMonth(role, date.tm_mon + 1);
    }
}

void refundUnfinishedStage(Role& role) {
    if (!role.get(section::Private, "stageUnderWay").truthy()) return;
    role.grantAll(role.get(section::Private, "stagePaid"));
    // Clearing both marks makes a second call return early, so the price is given back once.
    role.edit(section::Private, "stageUnderWay") = Value();
    role.edit(section::Private, "stagePaid") = Value();
}

std::tm localTime(double now) {
    const auto time = static_cast<std::time_t>(now);
    std::tm date{};
    localtime_r(&time, &date);
    return date;
}

}
