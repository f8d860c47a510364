/*
 * Runs the mines of a role: a mine is searched, fought for, garrisoned and held until its time is
 * up, a rival takes it or the player gives it up. The state lives in two private values, `mines`
 * with a record for each known mine and `mineFight` with the fight last started. The search stores
 * the guards, the fight takes them from there, a win sets a mark that admits a garrison, and the
 * garrison starts the clock. Holds end through endHold, which works out the yield and posts the
 * mail, whether settleMines or giveUpMine calls it.
 */
#include <cmath>
#include <set>

#include <fmt/core.h>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/FightData.h"

namespace veyra::sandbox {
namespace {

// How the client reads a mine's type.
constexpr int kFree = 0;
constexpr int kSearched = 2;
constexpr int kHeld = 4;

constexpr int kMineTable = 44;
constexpr std::string_view kMineFight = "151001";
constexpr std::size_t kHeroSeats = 5;
constexpr double kMinute = 60;

/// The table of the mines also holds the towers that a mine could be given.
bool isMine(const Value& row) {
    return row["output"].isArray();
}

// Turns the id in a request into its row, or refuses it. The row must exist, its config id must
// begin with 44, and it must have a list as output, which keeps the towers out.
const Value& mineRow(Call& call, const Value& id) {
    const auto& row = call.content.row(id);
    require(row.isObject() && configIdOf(id).starts_with(std::to_string(kMineTable)) && isMine(row),
            Refusal::BadParameter);
    return row;
}

/// What the server knows of each mine that is not simply free.
const Value& minesOf(const Role& role) {
    return role.get(section::Private, "mines");
}

int typeOf(const Role& role, const std::string& mineId) {
    return minesOf(role)[mineId]["type"].toInt();
}

std::size_t heldCount(const Role& role) {
    std::size_t held = 0;
    for (const auto& [id, mine] : minesOf(role).members()) held += mine["type"].toInt() == kHeld;
    return held;
}

/// The mine whose fight has been won and that waits for its garrison, or the empty text.
std::string wonMine(const Role& role) {
    const auto& fight = role.get(section::Private, "mineFight");
    return fight["won"].truthy() ? fight["oreId"].toText() : std::string();
}

/// The mines take turns at the two kinds, in the order of their rows.
int kindOf(const Content& content, const std::string& mineId) {
    // Rows that are no mines do not count: in the order mine, tower, mine, mine the three mines
    // get kinds 0, 1 and 0. The kind selects the entry of the row's output, so a mine inserted
    // among the rows changes what the later ones yield, held ones included.
    int index = 0;
    for (const auto& row : content.rows("miningArea")) {
        if (row["id"].toText() == mineId) break;
        index += isMine(row);
    }
    return index % 2;
}

/// What a mine held for so long has yielded: its amount for each period, in minutes, that has passed.
double yieldOf(const Content& content, const std::string& mineId, double seconds) {
    const auto& output = content.row(Value(mineId))["output"][kindOf(content, mineId)];
    const double period = std::max(output[0].toNumber(), 1.0);
    // Whole minutes count, and part of a period pays its share: with a period of 10 and an amount
    // of 5, 1530 seconds are 25 minutes and give 5 x 25 / 10 = 12.5, cut to 12.
    return std::trunc(output[2].toNumber() * std::trunc(std::max(seconds, 0.0) / kMinute) / period);
}

/// The rivals who hold mines of their own, and sometimes take the player's.
const Value& rivals(const Content& content) {
    return content.rule("mining")["rivals"];
}

/// A rival as a mine's defender: a player, with its summoner, heroes and their pieces.
FightSide rivalSide(const Content& content, const Value& rival) {
    const int level = rival["lv"].toInt();
    auto seats = Value::array();
    auto worn = Value::object();
    // One serial runs through all the heroes, so two equal pieces get different keys in `worn`:
    // piece 300 of rival 7 becomes 300_71 the first time and 300_72 the next.
    int serial = 0;
    const auto& heroes = rival["hero"];
    for (std::int64_t place = 0; place < static_cast<std::int64_t>(heroes.size()); ++place) {
        const auto& id = heroes[place];
        if (!id.truthy()) {
            // An empty seat is kept as 0, so that the heroes after it stay at their own places.
            seats.push(0);
            continue;
        }
        Value seat{{"id", fmt::format("{}_{}", id.toText(), rival["id"].toText())},
                   {"exp", experienceFor(content, "heroExp", level)},
                   {"rare", rival["rare"]},
                   {"sk", Value::array({1, 1})}};
        auto pieces = Value::array();
        for (const auto& piece : rival["equip"][place].items()) {
            const auto globalId = fmt::format("{}_{}{}", piece.toText(), rival["id"].toText(), ++serial);
            worn.set(globalId, {{"iu", ""}, {"lv", level}, {"mac", Value::array({0, 0})}});
            pieces.push(globalId);
        }
        seat.set("eq", pieces);
        seats.push(seat);
    }
    auto skills = Value::object();
    for (const auto& id : content.row(rival["sid"])["skills"].items()) skills.set(id.toText(), 1);
    return {{"form", Value::array({seats})},
            {"roleInfo",
             {{"id", rival["id"].toText()},
              {"uid", rival["id"].toText()},
              {"rid", rival["id"].toText()},
              {"name", rival["name"]},
              {"exp", experienceFor(content, "roleExp", level)},
              {"sid", rival["sid"].toText()}}},
            {"roleSkill", Value::array({skills})},
            {"equip", worn}};
}

/// Ends a held mine's term, by time or by a rival, and reports it with what the mine has yielded.
void endHold(Role& role, const std::string& mineId, double until, std::string_view report, const Value& rival,
             double now) {
    const auto& content = role.content();
    const auto& row = content.row(Value(mineId));
    const auto& mine = minesOf(role)[mineId];
    // The yield runs to `until`, not to `now`, so a hold that is settled late pays nothing for the
    // time after its end.
    const double gained = yieldOf(content, mineId, until - mine["holdTime"].toNumber());
    const auto product = row["output"][kindOf(content, mineId)][1];
    auto attachments = Value::array();
    if (gained > 0) attachments.push(Value::array({product, gained}));
    const Value words{{"MINE", row["name"]}, {"RIVAL", rival["name"]}, {"COUNT", gained}};
    role.post({{"t", fmt::format("mail_mine{}_title", report)},
               {"c", {{fmt::format("mail_mine{}_body", report), words}}},
               {"s", "The Mine Wardens"},
               {"ax", attachments}},
              now);
    // A rival who took the mine holds it from then on, so a search finds them there.
    Value free{{"type", kFree}};
    if (rival.isObject()) free.set("holder", rival["id"]);
    // Replaces the whole record, which drops the garrison, the start time and a drawn raid. It
    // comes last because `mine` refers to the old record.
    role.edit(section::Private, "mines").set(mineId, free);
}

const Value& pick(const Value& list, double chance) {
    const auto count = static_cast<std::int64_t>(list.size());
    // The list must not be empty, which both callers check, since a remainder by zero is
    // undefined. Of 4 entries a chance of 0.6 picks index 2, and a chance of exactly 1 wraps round
    // to index 0 instead of running past the end.
    return list[static_cast<std::int64_t>(chance * static_cast<double>(count)) % count];
}

const Value& rivalById(const Content& content, const Value& id) {
    for (const auto& rival : rivals(content).items()) {
        if (rival["id"] == id) return rival;
    }
    // The result is a reference, so the value for a miss has to outlive the call. Callers
    // recognise it by isObject().
    static const Value none;
    return none;
}

Value listMines(Call& call) {
    const auto& role = call.role();
    auto map = Value::object();
    for (const auto& row : call.content.rows("miningArea")) {
        if (!isMine(row)) continue;
        const auto id = row["id"].toText();
        const auto& known = minesOf(role)[id];
        Value entry{{"kind", kindOf(call.content, id)}, {"type", known["type"].toInt()}};
        // The raid drawn for a held mine, `raidAt` and `raider`, is not among these keys, so the
        // list does not give it away.
        for (const auto* key : {"fd", "defState", "sid", "hire", "holdTime"}) {
            if (known[key].truthy()) entry.set(key, known[key]);
        }
        map.set(id, entry);
    }
    return map;
}

/// A search finds the rival who took the mine, or else a rival or the mine's guards by chance. Every search costs
/// vigour, which comes back with the stamina.
Value searchMine(Call& call) {
    auto& role = call.role();
    const auto& row = mineRow(call, call.param["oreId"]);
    const auto id = row["id"].toText();
    require(role.level() >= row["needLv"].toInt(), Refusal::LevelTooLow);
    // A mine that is already searched may be searched again; one that is held, or won and waiting
    // for its garrison, may not.
    require(typeOf(role, id) != kHeld && wonMine(role) != id, Refusal::AlreadyDone);
    // defendMine lets a summoner defend one held mine at a time, so with 3 summoners and 3 held
    // mines nobody would be left for a fourth.
    require(heldCount(role) < role.get(section::Role, "summoner").size(), Refusal::NotEnough);
    role.charge(itemId::Stamina, call.content.option("miningVigor")[0].toNumber());

    const auto& rules = call.content.rule("mining");
    const auto& known = minesOf(role)[id];
    Value rival = rivalById(call.content, known["holder"]);
    const auto& all = rivals(call.content);
    if (!rival.isObject() && all.size() > 0 && call.random() < rules["rivalChance"].toNumber()) {
        rival = pick(all, call.random());
    }
    const auto guards =
        rival.isObject() ? rivalSide(call.content, rival) : stageSide(call.content, call.content.row(kMineFight));
    // The guards are stored with an empty attacking side, for startMineFight to pick out again.
    // The new record has no `defState`, so losses from attacks before this search are forgotten. A
    // known holder is carried over, but a rival met by chance is not made one.
    Value mine{{"type", kSearched}, {"fd", fightData(Value::object(), guards, Value(kMineFight), call.now)}};
    if (known.has("holder")) mine.set("holder", known["holder"]);
    role.edit(section::Private, "mines").set(id, mine);
    return true;
}

Value startMineFight(Call& call) {
    auto& role = call.role();
    require(call.param["pid"].toText() == kMineFight, Refusal::BadParameter);
    const auto id = mineRow(call, call.param["oreId"])["id"].toText();
    require(typeOf(role, id) == kSearched, Refusal::NotOpen);
    const auto& summoner = call.param["sid"];
    require(role.ownsSummoner(summoner), Refusal::NotOwned);
    const auto& heroes = call.param["hero"];
    require(heroes.isArray() && heroes.size() <= kHeroSeats, Refusal::BadParameter);
    std::set<std::string> seated;
    for (const auto& hero : heroes.items()) {
        if (!hero.truthy()) continue;
        require(role.ownsHero(hero), Refusal::NotOwned);
        require(seated.insert(hero.toText()).second, Refusal::BadParameter);
    }
    require(!seated.empty(), Refusal::BadParameter);

    const auto& mine = minesOf(role)[id];
    auto guards = Value::object();
    // Gathers the `def` parts back into one side, so the player meets the guards that the search
    // stored.
    for (const auto& [key, sides] : mine["fd"].members()) {
        if (sides.has("def")) guards.set(key, sides["def"]);
    }
    // Those who fell in an earlier attack stay fallen.
    const auto& hurt = mine["defState"]["hp"];
    auto& firstWave = guards.edit("form").editItem(0);
    // Only a number equal to 0 empties a seat: with an hp list of 0 and 350 the first guard is
    // gone and the second stands as he was stored.
    for (std::size_t seat = 0; seat < firstWave.size() && seat < hurt.size(); ++seat) {
        if (hurt[seat].isNumber() && hurt[seat].toNumber() == 0) firstWave.editItem(seat) = 0;
    }
    role.edit(section::Private, "mineFight") = Value{{"oreId", id}, {"won", false}};
    return fightData(teamSide(role, summoner.toText(), heroes, {}, "oreWepon"), guards, Value(kMineFight), call.now);
}

/// The end names no mine: it is the one that the start remembered.
Value endMineFight(Call& call) {
    auto& role = call.role();
    const auto id = role.get(section::Private, "mineFight")["oreId"].toText();
    require(!id.empty() && typeOf(role, id) == kSearched, Refusal::NotOpen);
    // A loss comes as -1, which is no less true than 1.
    if (call.param["win"].toInt() == 1) {
        // A win leaves the mine in the searched state; this mark is what lets defendMine take it
        // over.
        role.edit(section::Private, "mineFight").set("won", true);
    } else {
        // The mine stays searched after a loss, so it can be attacked again without a new search.
        role.edit(section::Private, "mines").edit(id).set("defState", call.param["defState"]);
        role.edit(section::Private, "mineFight") = Value::object();
    }
    return true;
}

Value defendMine(Call& call) {
    auto& role = call.role();
    const auto id = mineRow(call, call.param["oreId"])["id"].toText();
    // Two cases share this command: a held mine changes its garrison and keeps its start time and
    // raid, while a won mine begins its hold.
    const bool held = typeOf(role, id) == kHeld;
    require(held || wonMine(role) == id, Refusal::NotOpen);
    const auto& summoners = call.param["sid"];
    const auto& forms = call.param["form"];
    require(summoners.isArray() && summoners.size() > 0 && forms.isArray() && forms.size() == summoners.size(),
            Refusal::BadParameter);
    const auto defender = summoners[0].toText();
    // The first summoner counts as the defender and may not defend another held mine. The mine
    // itself is passed over, so its heroes can be changed while the defender stays.
    for (const auto& [other, mine] : minesOf(role).members()) {
        require(other == id || mine["type"].toInt() != kHeld || mine["sid"].toText() != defender, Refusal::AlreadyDone);
    }

    // One set serves all the forms, so a hero cannot sit in two of them either.
    std::set<std::string> seated;
    for (std::size_t index = 0; index < summoners.size(); ++index) {
        require(role.ownsSummoner(summoners[index]), Refusal::NotOwned);
        const auto& seats = forms[index];
        require(seats.isArray() && seats.size() == kHeroSeats, Refusal::BadParameter);
        auto stored = Value::array();
        for (const auto& hero : seats.items()) {
            if (hero.truthy()) {
                require(role.ownsHero(hero), Refusal::NotOwned);
                require(seated.insert(hero.toText()).second, Refusal::BadParameter);
            }
            stored.push(hero.truthy() ? hero.toText() : "");
        }
        role.edit(section::Form, "oreForm").set(summoners[index].toText(), stored);
    }

    if (held) {
        auto& mine = role.edit(section::Private, "mines").edit(id);
        mine.set("sid", defender);
        return true;
    }
    Value mine{{"type", kHeld}, {"sid", defender}, {"holdTime", call.now}};
    // Some mines draw a rival before their term is out.
    const auto& all = rivals(call.content);
    if (all.size() > 0 && call.random() < call.content.rule("mining")["raidChance"].toNumber()) {
        // A draw of 0.25 on a term of 7200 seconds puts the raid 1800 seconds after the start.
        mine.set("raidAt", call.now + std::floor(call.random() * call.content.row(Value(id))["time"].toNumber()));
        mine.set("raider", pick(all, call.random())["id"]);
    }
    role.edit(section::Private, "mines").set(id, mine);
    // Uses up the win. If it stayed, the same victory could start another hold once this one had
    // ended.
    role.edit(section::Private, "mineFight") = Value::object();
    return true;
}

/// A mine given up pays what it has yielded so far.
Value giveUpMine(Call& call) {
    auto& role = call.role();
    const auto id = mineRow(call, call.param["oreId"])["id"].toText();
    require(typeOf(role, id) == kHeld || wonMine(role) == id, Refusal::NotOpen);
    // A mine that is won but not garrisoned has no start time to count from, so it is freed
    // without a yield or a mail.
    if (typeOf(role, id) == kHeld) endHold(role, id, call.now, "GivenUp", Value(), call.now);
    role.edit(section::Private, "mines").set(id, Value{{"type", kFree}});
    if (wonMine(role) == id) role.edit(section::Private, "mineFight") = Value::object();
    return true;
}

}

void settleMines(Role& role, double now) {
    // The loop walks a Value of its own, because endHold sets entries in the role's mines
    // meanwhile.
    const auto mines = minesOf(role);
    for (const auto& [id, mine] : mines.members()) {
        if (mine["type"].toInt() != kHeld) continue;
        const double end = mine["holdTime"].toNumber() + role.content().row(Value(id))["time"].toNumber();
        const auto& raidAt = mine["raidAt"];
        // The raid is tested first, so it counts even when the term has run out as well. A hold
        // from 1000 with a term of 600 and a raid at 1300, settled at 2000, is lost at 1300 and
        // pays for 300 seconds.
        if (raidAt.isNumber() && raidAt.toNumber() < end && now >= raidAt.toNumber()) {
            endHold(role, id, raidAt.toNumber(), "Lost", rivalById(role.content(), mine["raider"]), now);
        } else if (now >= end) {
            endHold(role, id, end, "Paid", Value(), now);
        }
    }
}

Commands miningCommands() {
    return {{VeyraRpcTypes::BR_Type_Pvp_Mining_Init, listMines},
            {VeyraRpcTypes::BR_Type_Pvp_Mining_Search, searchMine},
            {VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart, startMineFight},
            {VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND, endMineFight},
            {VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, defendMine},
            {VeyraRpcTypes::BR_Type_Pvp_Mining_GiveUp, giveUpMine}};
}

}
