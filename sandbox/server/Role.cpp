/*
 * Holds the rules by which a player's state changes. An id leads through its family to a shelf, a
 * section and key, where records lie under config id and then serial. Currencies and stacks use
 * the fixed serial "0" and hold a count, while heroes and equipment get a serial of their own.
 * Calls such as charge and grant check first and then write through edit. They throw a Refusal
 * without undoing earlier writes, so the caller must drop the changes of a refused command.
 */
#include "sandbox/server/Role.h"
#include "protocol/RecordKey.h"

#include <fmt/core.h>

#include <algorithm>

namespace veyra::sandbox {
namespace {

constexpr int kHeroSeats = 5;
constexpr int kExcEquipSeats = 2;
constexpr int kEquipSlots = 5;
constexpr int kGrooves = 5;

Refusal shortageOf(const Value& id) {
    switch (id.toInt()) {
        case itemId::number(itemId::Gold): return Refusal::NotEnoughGold;
        case itemId::number(itemId::Diamonds): return Refusal::NotEnoughDiamonds;
        case itemId::number(itemId::Stamina): return Refusal::NotEnoughStamina;
        case itemId::number(itemId::SweepTicket): return Refusal::NotEnoughTickets;
        default: return Refusal::NotEnough;
    }
}

/// Where the records of a family are kept.
struct Shelf {
    std::string_view section;
    std::string_view key;
};

constexpr Shelf kCurrencies{section::RoleProp, RecordKey::Currencies};
constexpr Shelf kStacks{section::Item, RecordKey::Items};

/// Training points are listed as a currency, but the client counts them as a stack.
bool isCurrency(const Value& id) {
    const int number = id.toInt();
    return number >= itemId::number(itemId::Gold) && number <= itemId::number(itemId::ArenaDodges) &&
           number != itemId::number(itemId::TrainPoints);
}

Shelf shelfOf(const Value& id) {
    switch (familyOf(id)) {
        case Family::Hero: return {section::Hero, RecordKey::Heroes};
        case Family::Equip: return {section::Equip, RecordKey::Equips};
        case Family::ExcEquip: return {section::ExcEquip, RecordKey::ExcEquips};
        default: return isCurrency(id) ? kCurrencies : kStacks;
    }
}

// The part after the underscore: "501_7" gives "7". Without one, find returns npos, npos + 1 wraps
// to 0 and the whole text comes back.
std::string serialOf(const Value& globalId) {
    const auto text = globalId.toText();
    return text.substr(text.find('_') + 1);
}

Value listOf(int count, const Value& item) {
    return Value::array(std::vector(count, item));
}

}

// The first row whose limit is above the experience: with limits 100 and 250, experience 99 gives
// the first row and 100 the second. Past the last limit find_if gives the end, and itemOrLast
// falls back to the last row.
const Value& Role::levelRow() const {
    const auto rows = content_->rows("roleExp");
    const auto row = std::ranges::find_if(
        rows, [&](const Value& level) { return amount(itemId::Experience) < level["limit"].toNumber(); });
    return itemOrLast(content_->table("roleExp"), static_cast<int>(row - rows.begin()));
}

// Counts the rows reached and takes the last of them, so the scores must ascend and the first must
// be reached at 0. With scores 0, 10 and 50, a score of 10 reaches two rows and gives index 1.
const Value& Role::vipRow() const {
    const auto reached = std::ranges::count_if(
        content_->rows("vip"), [&](const Value& row) { return amount(itemId::VipScore) >= row["score"].toNumber(); });
    return content_->table("vip")[reached - 1];
}

double Role::amount(const Value& itemId) const {
    const auto [section, key] = shelfOf(itemId);
    return get(section, key)[configIdOf(itemId)]["0"]["ct"].toNumber();
}

void Role::setAmount(const Value& itemId, double amount) {
    const auto [section, key] = shelfOf(itemId);
    // A currency keeps its record at zero, while a stack that runs out is removed.
    if (amount > 0 || isCurrency(itemId)) {
        edit(section, key).edit(configIdOf(itemId)).set("0", {{"ct", amount}});
    } else {
        edit(section, key).erase(configIdOf(itemId));
    }
}

void Role::charge(const Value& itemId, double count) {
    // A negative count would pass the next check and add to the amount.
    require(count >= 0, Refusal::BadParameter);
    require(amount(itemId) >= count, shortageOf(itemId));
    setAmount(itemId, amount(itemId) - count);
}

void Role::grant(const Value& id, double count) {
    require(content_->row(id).isObject() && count >= 0, Refusal::ServerFault);
    // Experience must leave here: the plain path below would raise it without the level rewards or
    // the counter "rolelv".
    if (id.toInt() == itemId::number(itemId::Experience)) return gainExperience(count);

    const auto family = familyOf(id);
    if (family == Family::Item || family == Family::Debris) return setAmount(id, amount(id) + count);
    for (int made = 0; made < count; ++made) {
        if (family == Family::Hero) {
            addHero(id);
        } else if (family == Family::Equip) {
            addRecord(id, {{"iu", ""}, {"lv", 0}, {"mac", listOf(2, 0)}});
        } else {
            require(family == Family::ExcEquip, Refusal::ServerFault);
            // A groove whose opening costs nothing is open from the start.
            const auto& costs = content_->row(id)["openCost"];
            auto grooves = listOf(kGrooves, -1);
            for (int groove = 0; groove < kGrooves; ++groove) {
                if (costs[groove].size() == 0) grooves.editItem(groove) = 0;
            }
            // The serial is known only once the record is added, so the global id goes into it in
            // a second step.
            const auto globalId = addRecord(id, {{"iu", ""}, {"stone", grooves}});
            editRecord(globalId).set("id", globalId);
        }
    }
}

void Role::chargeAll(const Value& price) {
    for (const auto& [id, count] : amountsOf(price)) charge(id, count.toNumber());
}

void Role::grantAll(const Value& reward) {
    for (const auto& [id, count] : amountsOf(reward)) grant(id, count.toNumber());
}

void Role::gainExperience(double experience) {
    // The old level has to be read before the amount changes. Going from level 3 to 5 brings the
    // rewards of 4 and 5. A reward that itself holds experience comes back here with its own
    // before and after, so no level is paid twice.
    const int before = level();
    setAmount(itemId::Experience, amount(itemId::Experience) + experience);
    const int after = level();
    edit(section::Mission, "tagValue").set("rolelv", after);
    for (const auto& row : content_->rows("roleExp")) {
        if (row["lv"].toInt() > before && row["lv"].toInt() <= after) grantAll(row["lvUpAwd"]);
    }
}

const Value& Role::record(const Value& globalId) const {
    const auto [section, key] = shelfOf(globalId);
    return get(section, key)[configIdOf(globalId)][serialOf(globalId)];
}

bool Role::ownsHero(const Value& globalId) const {
    return familyOf(globalId) == Family::Hero && record(globalId).isObject();
}

Value& Role::editRecord(const Value& globalId) {
    // Checked before edit, which would otherwise create the missing record.
    require(record(globalId).isObject(), Refusal::NotOwned);
    const auto [section, key] = shelfOf(globalId);
    return edit(section, key).edit(configIdOf(globalId)).edit(serialOf(globalId));
}

std::string Role::heroOf(const Value& heroId) const {
    const auto owned = get(section::Hero, RecordKey::Heroes)[configIdOf(heroId)].members();
    return owned.empty() ? "" : configIdOf(heroId) + '_' + owned.front().key;
}

std::string Role::addRecord(const Value& id, Value record) {
    const auto [section, key] = shelfOf(id);
    const auto serial = std::to_string(nextSerial());
    edit(section, key).edit(configIdOf(id)).set(serial, std::move(record));
    return configIdOf(id) + '_' + serial;
}

void Role::addHero(const Value& id) {
    const auto& row = content_->row(id);
    if (!heroOf(id).empty()) {
        if (row["debris"].truthy()) grant(row["debris"], content_->rule("fragmentsForSpareHero").toNumber());
        return;
    }
    // A hero knows the skills that its rarity and the ones below it have opened.
    const int opened = content_->row(row["initRare"])["skillIdx"].toInt() + 1;
    addRecord(id, {{"exp", 0},
                   {"bk", 0},
                   {"es", row["initStar"].toText()},
                   {"jhjd", Value::array()},
                   {"rare", row["initRare"].toText()},
                   {"sk", listOf(std::max(opened, 0), 1)},
                   {"eq", listOf(kEquipSlots, "")},
                   {"lock", 0}});
}

void Role::addSummoner(const Value& id, double now) {
    const auto& row = content_->row(id);
    require(familyOf(id) == Family::Summoner && row.isObject(), Refusal::BadParameter);
    require(!ownsSummoner(id), Refusal::AlreadyDone);

    const auto key = id.toText();
    edit(section::Role, "summoner").set(key, {{"t", now}, {"sk", listOf(static_cast<int>(row["skills"].size()), 1)}});
    // addHero comes first so that heroOf finds a hero to seat. If the role had it already,
    // fragments are given and the owned one takes the seat.
    addHero(row["hero"]);
    auto seats = listOf(kHeroSeats, "");
    seats.editItem(0) = heroOf(row["hero"]);
    for (const auto* kind : {"form", "arenaForm", "oreForm"}) edit(section::Form, kind).set(key, seats);
    for (const auto* kind : {"wepon", "arenaWepon", "oreWepon"}) {
        edit(section::Form, kind).set(key, listOf(kExcEquipSeats, ""));
    }
}

void Role::count(std::string_view tag, double by) {
    auto& counters = edit(section::Mission, "tagValue");
    for (const auto& name : {std::string(tag), fmt::format("day_{}", tag)}) {
        counters.set(name, counters[name].toNumber() + by);
    }
}

// The uses so far pick price and amount, each list repeating its last item. With terms [3, [50,
// 100], [120]] and two uses, the third costs 100 diamonds and gives 120; a fourth is refused.
double Role::buyAllowance(std::string_view allowance, std::string_view counter) {
    const auto& terms = vipRow()[allowance];
    const int used = get(section::Vip, "optionUseTimes")[counter].toInt();
    require(terms[0].toInt() == -1 || used < terms[0].toInt(), Refusal::LimitReached);
    charge(itemId::Diamonds, itemOrLast(terms[1], used).toNumber());
    edit(section::Vip, "optionUseTimes").set(counter, used + 1);
    return itemOrLast(terms[2], used).toNumber();
}

void Role::post(const Value& mail, double now) {
    // The serial keeps mails of the same second apart: at 1200 with serial 9 the id is "1200_9".
    const auto id = fmt::format("{:.0f}_{}", now, nextSerial());
    edit(section::Private, "waitingMail").set(id, mail);
}

// One counter, starting at 1, serves heroes, equipment and mail, so no two of them share a serial.
int Role::nextSerial() {
    const int serial = get(section::Private, "serial").toInt() + 1;
    edit(section::Private, "serial") = serial;
    return serial;
}

std::vector<Member> amountsOf(const Value& list) {
    std::vector<Member> amounts(list.members().begin(), list.members().end());
    for (const auto& pair : list.items()) amounts.push_back({pair[0].toText(), pair[1]});
    return amounts;
}

const Value& itemOrLast(const Value& list, int index) {
    return list[std::min(index, static_cast<int>(list.size()) - 1)];
}

}
