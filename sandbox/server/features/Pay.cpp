/*
 * Handles what the player pays for: order numbers, gold bought with diamonds, the awards of month
 * cards, and paid orders. A paid order is first queued in `paidOrders` by recordPayment and
 * credited when deliverPayments runs, which then empties the queue.
 */
#include <cmath>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/Payments.h"

namespace veyra::sandbox {
namespace {

constexpr int kDiamondCard = 0;
constexpr int kTreasureCard = 1;

/// A fresh serial for each order. Nothing is credited here: the local platforms take no payment, and a paid order
/// comes back only through the channel.
Value createOrder(Call& call) {
    auto& role = call.role();
    const int serial = role.get(section::Private, "orderSerial").toInt() + 1;
    role.edit(section::Private, "orderSerial") = serial;
    // The time is cut to whole seconds and the serial is put after it as text: time 5000 and
    // serial 12 give 500012.
    return std::to_string(static_cast<long long>(call.now)) + std::to_string(serial);
}

/// The n-th purchase of the day costs prices[n] and gives golds[n] with a bonus of step x n percent, rounded down; past
/// the end of a list its last entry goes on.
Value buyGold(Call& call) {
    auto& role = call.role();
    const int count = call.param["ct"].toInt();
    require(count == 1 || count == 5, Refusal::BadParameter);
    const auto& terms = role.vipRow()["buyGold"];
    const int used = role.get(section::Vip, "optionUseTimes")["buy_gold"].toInt();
    // The limit is tested for the whole batch: with a limit of 6 and 2 used, a purchase of 5 is
    // refused, not cut to 4.
    require(used + count <= terms[0].toInt(), Refusal::LimitReached);

    double price = 0;
    double gold = 0;
    for (int n = used; n < used + count; ++n) {
        const double amount = itemOrLast(terms[2], n).toNumber();
        price += itemOrLast(terms[1], n).toNumber();
        // n counts from 0, so the first purchase has no bonus. With an amount of 1000 and a step
        // of 10, n = 2 gives 1000 + 200.
        gold += amount + std::floor(amount * terms[3].toNumber() * n / 100);
    }
    role.charge(itemId::Diamonds, price);
    role.grant(itemId::Gold, gold);
    role.edit(section::Vip, "optionUseTimes").set("buy_gold", used + count);
    return true;
}

Value claimMonthCard(Call& call) {
    auto& role = call.role();
    const auto& type = call.param["type"];
    require(type == kDiamondCard || type == kTreasureCard, Refusal::BadParameter);
    // The check above leaves 0 or 1, which is also the card's place in both month card lists.
    const int index = type.toInt();
    const double end = role.get(section::Activity, "monthCardEffectiveTime")[index].toNumber();
    require(end > call.now, Refusal::NotOpen);
    require(!role.get(section::Activity, "monthCardUsed")[index].truthy(), Refusal::AlreadyDone);

    const auto option = index == kDiamondCard ? "monthCard_diamond" : "monthCard_treasure";
    role.edit(section::Activity, "monthCardUsed").editItem(index) = 1;
    role.grantAll(role.content().option(option)["awds"]);
    return true;
}

}

void recordPayment(Role& role, double diamonds, double firstPayBonus) {
    role.edit(section::Private, "paidOrders").push({{"diamonds", diamonds}, {"bonus", firstPayBonus}});
}

void deliverPayments(Role& role) {
    const Value paid = role.get(section::Private, "paidOrders");
    for (const auto& order : paid.items()) {
        // Asked anew for each order and before its score is granted, so one queue holds at most
        // one first payment if the amounts are above zero. Orders of 60 and 300, each with a bonus
        // equal to its diamonds, give 120 and then 300.
        const bool first = role.amount(itemId::VipScore) == 0;
        const double diamonds = order["diamonds"].toNumber();
        role.grant(itemId::Diamonds, diamonds + (first ? order["bonus"].toNumber() : 0));
        role.grant(itemId::VipScore, diamonds);
        if (first) role.grantAll(role.content().rule("firstPayGift"));
    }
    role.edit(section::Private, "paidOrders") = Value::array({});
}

Commands payCommands() {
    return {{VeyraRpcTypes::UR_Type_Pay, createOrder},
            {VeyraRpcTypes::AR_Type_MonthCard, claimMonthCard},
            {VeyraRpcTypes::RR_Type_BuyGold, buyGold}};
}

}
