#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "protocol/Training.h"
#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"

namespace veyra::sandbox {
namespace {

/// The slots that are dressed in one go: helmet, armour, weapon and mount.
constexpr std::size_t kDressedSlots = 4;
constexpr int kExperienceBook = 6;

constexpr int kBooksPerLevel = 5;

// Training: slots 0 to 5 hold the base rates and 6 to 9 the expert steps.
constexpr int kBaseSlots = 6;
constexpr int kExpertSlots = 4;
constexpr int kExpertEvery = 10;
constexpr double kBaseChance = 0.6;
constexpr double kLeastRate = 0.001;
constexpr double kRateSpread = 0.004;
constexpr double kSkillChance = 0.15;

/// The experience at which the hero level that equals the player's level ends.
double levelCeiling(const Content& content, int playerLevel) {
    double limit = 0;
    for (const auto& row : content.rows("heroExp")) {
        limit = row["limit"].toNumber();
        if (row["lv"].toInt() >= playerLevel) break;
    }
    return limit;
}

/// Dresses slots 0 to 3 at once. A piece must be owned, fit its slot and be free or worn by this hero already; the
/// pieces that are replaced become free.
Value wearAllEquipment(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    const auto& wanted = call.param["equips"];
    require(familyOf(heroId) == Family::Hero, Refusal::BadParameter);
    role.editRecord(heroId);
    require(wanted.isArray() && wanted.size() <= kDressedSlots, Refusal::BadParameter);

    std::set<std::string> seen;
    for (std::size_t slot = 0; slot < wanted.size(); ++slot) {
        const auto& id = wanted[static_cast<std::int64_t>(slot)];
        if (!id.truthy()) continue;
        require(familyOf(id) == Family::Equip && role.record(id).isObject(), Refusal::NotOwned);
        require(seen.insert(id.toText()).second, Refusal::BadParameter);
        require(call.content.row(configIdOf(id))["position"].toInt() == static_cast<int>(slot), Refusal::BadParameter);
        const auto wearer = role.record(id)["iu"].toText();
        require(wearer.empty() || wearer == heroId.toText(), Refusal::AlreadyDone);
    }

    for (std::size_t slot = 0; slot < wanted.size(); ++slot) {
        const auto id = wanted[static_cast<std::int64_t>(slot)].truthy()
                            ? wanted[static_cast<std::int64_t>(slot)].toText()
                            : std::string();
        const auto old = role.record(heroId)["eq"][static_cast<std::int64_t>(slot)].toText();
        if (old == id) continue;
        if (!old.empty() && role.record(old).isObject() && !seen.contains(old)) role.editRecord(old).set("iu", "");
        if (!id.empty()) role.editRecord(id).set("iu", heroId.toText());
        role.editRecord(heroId).edit("eq").editItem(slot) = id;
    }
    return true;
}

/// Feeds experience books to a hero: each book must hold the counts fed from all its named stacks, which may be 0. The
/// surplus beyond the player's level stays with the hero, as the client shows it, but a hero whose experience has
/// already reached the end of the player's level takes no more.
Value levelUpHero(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    const auto& consume = call.param["consume"];
    require(role.ownsHero(heroId), Refusal::NotOwned);
    require(consume.isObject(), Refusal::BadParameter);

    double experience = 0;
    // Two stacks of one book draw on the same count.
    std::map<std::string, double> wanted;
    for (const auto& [stack, count] : consume.members()) {
        const auto& book = call.content.row(configIdOf(Value(stack)));
        require(familyOf(Value(stack)) == Family::Item && book["itemType"].toInt() == kExperienceBook,
                Refusal::BadParameter);
        require(count.isNumber() && count.toNumber() >= 0 && count.toNumber() == count.toInt(), Refusal::BadParameter);
        const auto id = configIdOf(Value(stack));
        require(role.amount(Value(id)) >= (wanted[id] += count.toNumber()), Refusal::NotEnough);
        experience += count.toNumber() * book["swallowExp"].toNumber();
    }
    if (experience <= 0) return true;

    const double ceiling = levelCeiling(call.content, role.level());
    const double before = role.record(heroId)["exp"].toNumber();
    require(before < ceiling, Refusal::LimitReached);

    for (const auto& [stack, count] : consume.members()) role.charge(Value(configIdOf(Value(stack))), count.toNumber());
    role.editRecord(heroId).set("exp", before + experience);
    role.count("yxsj");
    return true;
}

/// The level that so much experience gives a hero, which never passes the player's.
int heroLevel(const Content& content, double experience, int playerLevel) {
    int level = 1;
    for (const auto& row : content.rows("heroExp")) {
        level = row["lv"].toInt();
        if (level >= playerLevel || experience < row["limit"].toNumber()) break;
    }
    return level;
}

/// Uses one attribute book of the hero's main attribute; a hero takes five for each of its levels.
Value useAttributeBook(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    require(role.ownsHero(heroId), Refusal::NotOwned);
    const auto& books = call.param["bids"];
    require(books.isObject() && books.members().size() == 1, Refusal::BadParameter);
    const auto& [bookId, count] = books.members().front();
    const int type = call.content.row(configIdOf(heroId))["type"].toInt();
    require(type >= 0 && type < static_cast<int>(std::size(itemId::AttributeBooks)) &&
                bookId == itemId::AttributeBooks[type] && count.toInt() == 1,
            Refusal::BadParameter);

    const auto& record = role.record(heroId);
    const int used = record["bk"][0].toInt();
    const int level = heroLevel(call.content, record["exp"].toNumber(), role.level());
    require(used < kBooksPerLevel * level, Refusal::LevelTooLow);
    role.charge(Value(bookId), 1);
    role.editRecord(heroId).set("bk", Value::array({used + 1}));
    return true;
}

/// Raises a hero's rarity by a step, for the fragments that the step asks of a hero of its first rarity.
Value raiseHeroRarity(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    require(role.ownsHero(heroId), Refusal::NotOwned);
    const auto& hero = call.content.row(configIdOf(heroId));
    const auto current = role.record(heroId)["rare"].toText();
    require(current != hero["maxRare"].toText(), Refusal::LimitReached);
    const auto& next = call.content.row(call.content.row(current)["next"]);
    require(next.isObject(), Refusal::LimitReached);

    const int rareClass = call.content.row(hero["initRare"])["rare"].toInt();
    const double need = next["debris"][rareClass].toNumber();
    require(need >= 0, Refusal::ServerFault);
    role.charge(hero["debris"], need);

    auto& record = role.editRecord(heroId);
    record.set("rare", next["id"].toText());
    const int opened = next["skillIdx"].toInt();
    auto& skills = record.edit("sk");
    if (opened >= 0 && (static_cast<int>(skills.size()) <= opened || skills[opened].toInt() < 1)) {
        while (static_cast<int>(skills.size()) <= opened) skills.push(0);
        skills.editItem(static_cast<std::size_t>(opened)) = 1;
    }
    role.count("yxhh");
    return true;
}

/// One training: a point and gold by what the hero has been trained already. Each base rate may rise a little, every
/// tenth training raises an expert property by a step, and now and then an open skill gains a level.
Value trainHero(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    require(role.ownsHero(heroId), Refusal::NotOwned);
    require(call.param["ct"].toInt() == 1, Refusal::BadParameter);

    const auto& record = role.record(heroId);
    double cost = 0;
    for (int slot = 0; slot < kBaseSlots; ++slot) {
        cost = std::trunc(cost + record["xlb"][std::to_string(slot)].toNumber() * training::kGoldPerRate);
    }
    role.charge(itemId::TrainPoints, 1);
    role.charge(itemId::Gold, cost);

    Value gains = Value::object();
    Value baseGains = Value::object();
    for (int slot = 0; slot < kBaseSlots; ++slot) {
        if (call.random() >= kBaseChance) continue;
        const double gain = std::round((kLeastRate + call.random() * kRateSpread) * 1000) / 1000;
        baseGains.set(std::to_string(slot), gain);
    }
    const int count = record["xlct"].toInt() + 1;
    Value expertGains = Value::object();
    if (count % kExpertEvery == 0) {
        expertGains.set(std::to_string(kBaseSlots + static_cast<int>(call.random() * kExpertSlots)), 1);
    }
    Value skillGains = Value::object();
    // A skill that its rarity has not opened yet stays shut: only an illusion opens it.
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < record["sk"].size(); ++at) {
        if (record["sk"][static_cast<std::int64_t>(at)].toInt() >= 1) open.push_back(at);
    }
    if (!open.empty() && call.random() < kSkillChance) {
        const auto pick = static_cast<std::size_t>(call.random() * static_cast<double>(open.size()));
        skillGains.set(std::to_string(open[std::min(pick, open.size() - 1)]), 1);
    }

    auto& edited = role.editRecord(heroId);
    edited.set("xlct", count);
    for (const auto& [slot, gain] : baseGains.members()) {
        edited.edit("xlb").set(slot, edited["xlb"][slot].toNumber() + gain.toNumber());
    }
    for (const auto& [slot, gain] : expertGains.members()) {
        edited.edit("xle").set(slot, edited["xle"][slot].toInt() + gain.toInt());
    }
    for (const auto& [index, gain] : skillGains.members()) {
        const auto at = static_cast<std::size_t>(std::stoi(index));
        edited.edit("sk").editItem(at) = edited["sk"][static_cast<std::int64_t>(at)].toInt() + gain.toInt();
    }
    if (!baseGains.members().empty()) gains.set("xlb", baseGains);
    if (!expertGains.members().empty()) gains.set("xle", expertGains);
    if (!skillGains.members().empty()) gains.set("sk", skillGains);
    role.count("yxxl");
    return gains;
}

/// Puts one material of the hero's next star in, and marks its place. A place already marked costs nothing.
Value activateEvolveSlot(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    require(role.ownsHero(heroId), Refusal::NotOwned);
    const auto& next = call.content.row(call.content.row(role.record(heroId)["es"])["next"]);
    require(next.isObject(), Refusal::LimitReached);
    const std::int64_t slot = call.param["idx"].isNumber() ? call.param["idx"].toInt() : -1;
    const auto& need = next["need"];
    require(slot >= 0 && slot < static_cast<std::int64_t>(need.size()) &&
                call.param["idx"].toNumber() == static_cast<double>(slot),
            Refusal::BadParameter);

    const auto& flags = role.record(heroId)["jhjd"];
    if (flags[slot].truthy()) return true;
    role.charge(need[slot][0], need[slot][1].toNumber());
    auto& marked = role.editRecord(heroId).edit("jhjd");
    if (!marked.isArray()) marked = Value::array();
    while (marked.size() < need.size()) marked.push(0);
    marked.editItem(static_cast<std::size_t>(slot)) = 1;
    return true;
}

/// Raises the hero to its next star once every material of it is in, for the star's price.
Value evolveHero(Call& call) {
    auto& role = call.role();
    const auto& heroId = call.param["hid"];
    require(role.ownsHero(heroId), Refusal::NotOwned);
    const auto next = call.content.row(role.record(heroId)["es"])["next"];
    const auto& star = call.content.row(next);
    require(star.isObject(), Refusal::LimitReached);
    const auto& flags = role.record(heroId)["jhjd"];
    for (std::size_t slot = 0; slot < star["need"].size(); ++slot) {
        require(flags[static_cast<std::int64_t>(slot)].truthy(), Refusal::NotEnough);
    }
    // The star's price, [currency, amount], is paid as the hero rises.
    const auto& cost = star["cost"];
    if (cost.isArray() && cost.size() == 2 && cost[1].toNumber() > 0) role.charge(cost[0], cost[1].toNumber());
    auto& record = role.editRecord(heroId);
    record.set("es", star["id"].toText());
    record.set("jhjd", Value::array());
    role.count("yxjh");
    return true;
}

/// Seats a hero in one place of the normal formation of a summoner, and takes it off any other seat. No summoner's own
/// hero leaves its formation this way.
Value seatHero(Call& call) {
    auto& role = call.role();
    const auto& summoner = call.param["sid"];
    const auto& heroId = call.param["hid"];
    const int seat = call.param["hidx"].toInt();
    // The empty text empties the seat.
    const bool emptying = heroId.isText() && heroId.toText().empty();
    require(role.ownsSummoner(summoner), Refusal::NotOwned);
    require(emptying || role.ownsHero(heroId), Refusal::NotOwned);
    const auto& seats = role.get(section::Form, "form")[summoner.toText()];
    require(seat >= 0 && seat < static_cast<int>(seats.size()), Refusal::BadParameter);

    std::set<std::string> ownHeroes;
    for (const auto& [id, row] : role.get(section::Role, "summoner").members()) {
        ownHeroes.insert(role.heroOf(call.content.row(id)["hero"]));
    }
    const auto replaced = seats[seat].toText();
    require(replaced == heroId.toText() || !ownHeroes.contains(replaced), Refusal::OwnHeroStays);

    for (const auto& [id, list] : role.get(section::Form, "form").members()) {
        if (emptying) break;
        for (std::size_t place = 0; place < list.size(); ++place) {
            if (list[static_cast<std::int64_t>(place)].toText() != heroId.toText()) continue;
            require(!ownHeroes.contains(heroId.toText()) || (id == summoner.toText()), Refusal::OwnHeroStays);
            role.edit(section::Form, "form").edit(id).editItem(place) = "";
        }
    }
    role.edit(section::Form, "form").edit(summoner.toText()).editItem(static_cast<std::size_t>(seat)) = heroId.toText();
    return true;
}

}

Commands heroCommands() {
    return {{VeyraRpcTypes::HR_Type_Form, seatHero},
            {VeyraRpcTypes::HR_Type_Upgrade, levelUpHero},
            {VeyraRpcTypes::HR_Type_Evolve, evolveHero},
            {VeyraRpcTypes::HR_Type_Illusion, raiseHeroRarity},
            {VeyraRpcTypes::HR_Type_UseBook, useAttributeBook},
            {VeyraRpcTypes::HR_Type_Train, trainHero},
            {VeyraRpcTypes::HR_PROP_ACTIVE, activateEvolveSlot},
            {VeyraRpcTypes::ER_Type_Add_All, wearAllEquipment}};
}

}
