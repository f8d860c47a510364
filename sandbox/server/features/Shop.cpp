#include <cmath>

#include "protocol/RecordKey.h"
#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/Upkeep.h"

namespace veyra::sandbox {
namespace {

constexpr int kExchangeRows = 2;
constexpr int kArenaRows = 3;
constexpr int kPackRows = 4;
constexpr int kShopTable = 5;
constexpr int kSeasonTable = 51;

/// The item of a draw option and its cost, [item id, cost].
Value drawOption(const Content& content, int type) {
    return content.option(type == 0 ? "heroCall_ordinary" : "heroCall_diamond");
}

/// The summoner whose own hero this is, or null.
Value summonerOf(const Content& content, const Value& hero) {
    for (const auto& row : content.rows("role")) {
        if (row["hero"].toText() == hero.toText()) return row["id"];
    }
    return {};
}

/// One card of a draw: a hero's global id, or the id of a fragment that the award map then counts.
Value drawOne(Call& call, const Value& rules, Value& awards) {
    auto& role = call.role();
    const auto& heroes = rules["heroes"];
    if (heroes.size() > 0 && call.random() < rules["heroChance"].toNumber()) {
        const auto& hero = heroes[static_cast<int>(call.random() * heroes.size()) % heroes.size()];
        if (role.heroOf(hero).empty()) {
            joinDrawnHero(call, hero);
            return role.heroOf(hero);
        }
        // A hero the player has already comes as its fragments, and the reveal says so.
        const auto fragment = call.content.row(hero)["debris"];
        const double spare = call.content.rule("fragmentsForSpareHero").toNumber();
        role.grant(hero, 1);
        awards.set(fragment.toText(), awards[fragment.toText()].toNumber() + spare);
        return role.heroOf(hero);
    }
    const auto& fragments = rules["fragments"];
    require(fragments.size() > 0, Refusal::ServerFault);
    const auto& fragment = fragments[static_cast<int>(call.random() * fragments.size()) % fragments.size()];
    const double count = rules["fragmentCount"].numberOr(1);
    role.grant(fragment, count);
    awards.set(fragment.toText(), awards[fragment.toText()].toNumber() + count);
    return fragment.toInt();
}

Value drawCards(Call& call) {
    auto& role = call.role();
    const int type = call.param["type"].toInt();
    require(type == 0 || type == 1, Refusal::BadParameter);
    const auto option = drawOption(call.content, type);
    role.charge(option[0], option[1].toNumber());

    const auto& rules = call.content.rule("cardDraw");
    Value awards = Value::object();
    Value result = Value::array({Value(), Value(), Value()});
    const auto& batches = rules["batches"][std::to_string(type)];
    for (int batch = 0; batch < std::min<int>(batches.size(), 2); ++batch) {
        Value ids = Value::array();
        for (int card = 0; card < std::min(batches[batch].toInt(), 6); ++card) ids.push(drawOne(call, rules, awards));
        result.editItem(batch) = std::move(ids);
    }
    if (awards.size() > 0) result.editItem(2) = std::move(awards);

    auto& counters = role.edit(section::Role, "hc_t_ct");
    if (!counters.isObject()) counters = Value::object();
    const auto key = std::to_string(type);
    counters.set(key, counters[key].toNumber() + 1);
    role.count("kbkq");
    return result;
}

/// The position of the tier that a score has reached in the tier table: the first whose top it is below, else the
/// last. -1 if there are no tiers.
int tierIndex(const Content& content, double score) {
    const auto& tiers = content.rows("arenaDan");
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        if (score < tiers[index]["maxGrade"].toNumber()) return static_cast<int>(index);
    }
    return static_cast<int>(tiers.size()) - 1;
}

/// A season good asks for a tier at least as high as its own, every item of its list, and no second copy of a piece
/// of equipment.
void requireSeasonNeeds(Call& call, const Value& row) {
    auto& role = call.role();
    const auto& tiers = call.content.rows("arenaDan");
    int needed = -1;
    for (std::size_t index = 0; index < tiers.size(); ++index) {
        if (tiers[index]["id"].toText() == row["dan"].toText()) needed = static_cast<int>(index);
    }
    require(needed >= 0, Refusal::ServerFault);
    require(tierIndex(call.content, role.amount(itemId::ArenaScore)) >= needed, Refusal::LevelTooLow);
    for (const auto& item : row["need"].items()) require(role.amount(item) > 0, Refusal::NotOwned);
    if (familyOf(row["item"]) == Family::Equip) {
        require(role.get(section::Equip, RecordKey::Equips)[row["item"].toText()].size() == 0, Refusal::AlreadyDone);
    }
}

/// Exchange rows cost tokens; packs, arena goods and season goods cost their own currency.
Value buyGoods(Call& call) {
    auto& role = call.role();
    const auto& row = call.content.row(call.param["cid"]);
    require(row.isObject() && call.content.row(row["id"]).isObject(), Refusal::BadParameter);
    const int table = static_cast<int>(familyOf(row["id"]));
    const bool season = table == kSeasonTable;
    const int type = row["type"].toInt();
    require(season || (table == kShopTable && (type == kExchangeRows || type == kArenaRows || type == kPackRows)),
            Refusal::BadParameter);
    require(row["cost"].toNumber() >= 0 && row["count"].toNumber() > 0, Refusal::ServerFault);
    if (season) requireSeasonNeeds(call, row);
    role.charge(type == kExchangeRows && !season ? Value(itemId::ExchangeToken) : row["currency"],
                row["cost"].toNumber());
    role.grant(row["item"], row["count"].toNumber());
    return true;
}

/// The start of the store's present period: the last 06:00, 12:00 or 18:00 that has passed.
double periodStart(double now) {
    auto date = localTime(now);
    const int hour = date.tm_hour;
    date.tm_min = date.tm_sec = 0;
    date.tm_isdst = -1;
    if (hour < 6) {
        date.tm_mday -= 1;
        date.tm_hour = 18;
    } else {
        date.tm_hour = hour < 12 ? 6 : hour < 18 ? 12 : 18;
    }
    return static_cast<double>(std::mktime(&date));
}

Value rollOffers(Call& call) {
    const auto& rules = call.content.rule("storeOffers");
    const auto& goods = rules["goods"];
    require(goods.size() > 0, Refusal::ServerFault);
    Value offers = Value::array();
    for (int slot = 0; slot < rules["slots"].toInt(); ++slot) {
        const auto& good = goods[static_cast<int>(call.random() * goods.size()) % goods.size()];
        offers.push({{"sid", good[0].toText()},
                     {"ct", good[1].toInt()},
                     {"ck", good[2].toText()},
                     {"cost", good[3].toInt()},
                     {"item", good[0].toText()}});
    }
    return offers;
}

const Value& currentOffers(Call& call) {
    auto& role = call.role();
    const double start = periodStart(call.now);
    if (role.get(section::Private, "storeRolled").toNumber() < start ||
        !role.get(section::Private, "store").isArray()) {
        role.edit(section::Private, "store") = rollOffers(call);
        role.edit(section::Private, "storeRolled") = start;
    }
    return role.get(section::Private, "store");
}

/// The list that the player is shown; a purchase is for a slot of that list alone.
const Value& showOffers(Call& call) {
    const auto& offers = currentOffers(call);
    call.role().edit(section::Private, "storeSeen") = call.role().get(section::Private, "storeRolled");
    return offers;
}

Value listStoreOffers(Call& call) {
    return showOffers(call);
}

Value buyStoreOffer(Call& call) {
    const auto& offers = currentOffers(call);
    // New offers since the list was fetched: a slot now holds what the player never saw.
    require(call.role().get(section::Private, "storeSeen") == call.role().get(section::Private, "storeRolled"),
            Refusal::OffersChanged);
    const auto& index = call.param["idx"];
    require(index.isNumber() && index.toInt() >= 0 && index.toInt() < static_cast<int>(offers.size()),
            Refusal::BadParameter);
    const auto offer = offers[index.toInt()];
    require(offer["item"].truthy(), Refusal::AlreadyDone);
    auto& role = call.role();
    role.charge(offer["ck"], offer["cost"].toNumber());
    role.grant(offer["sid"], offer["ct"].toNumber());
    role.edit(section::Private, "store").editItem(index.toInt()).set("item", Value());
    return true;
}

Value refreshStore(Call& call) {
    currentOffers(call);
    auto& role = call.role();
    role.buyAllowance("refStore", "rf_shop");
    role.edit(section::Private, "store") = rollOffers(call);
    return showOffers(call);
}

}

void joinDrawnHero(Call& call, const Value& hero) {
    auto& role = call.role();
    if (const auto summoner = summonerOf(call.content, hero); summoner.truthy() && !role.ownsSummoner(summoner)) {
        role.addSummoner(summoner, call.now);
    } else {
        role.grant(hero, 1);
    }
}

Commands shopCommands() {
    return {{VeyraRpcTypes::HR_Type_Buy, drawCards},
            {VeyraRpcTypes::SR_Type_BuyItem, buyGoods},
            {VeyraRpcTypes::SR_Type_RequestItem, listStoreOffers},
            {VeyraRpcTypes::SR_Type_BuyRefreshItem, buyStoreOffer},
            {VeyraRpcTypes::SR_Type_RefreshItemList, refreshStore}};
}

}
