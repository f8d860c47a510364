/*
 * Checks that whatever the sample tables ask for can be earned by play, and that every id given or
 * needed exists. Economy turns the tables into two lists, sources with their needs and costs with
 * their places; reachable() grows the set of ids a player can hold from the sources, and the tests
 * hold the costs against it. Amounts play no part: an id held once counts as enough for any price.
 * The remaining tests look at rewards directly, and add faulty rows to prove that the walk notices
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "protocol/ItemId.h"
#include "sandbox/server/Content.h"
#include "tests/support/Paths.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

using Ids = std::set<std::string>;

/// A way to come by things in the sample game: what it gives, and what a player must hold to take it.
struct Source {
    std::string where;
    Ids gives;
    // All of these must be held together. An empty set means that the source is open from the
    // start.
    Ids needs;
};

/// A price or a need that some table names.
struct Cost {
    std::string where;
    std::string id;
};

/// The ids of a reward or price that is written as {id: count}, [[id, count]], [id, count] or a list of ids.
Ids idsOf(const Value& list) {
    Ids ids;
    if (list.isObject()) {
        for (const auto& [id, count] : list.members()) ids.insert(std::string(id));
    } else if (list.size() == 2 && list[1].isNumber() && !list[0].isArray()) {
        // Two entries with a number in second place are one pair: [60101, 5] yields 60101 and
        // drops the count. A plain list of two ids must therefore not end in a number.
        ids.insert(list[0].toText());
    } else {
        for (const auto& entry : list.items()) ids.insert(entry.isArray() ? entry[0].toText() : entry.toText());
    }
    // An entry without text would leave an empty id, which is no item and must not become a need
    // or a cost.
    ids.erase("");
    return ids;
}

Ids ids(std::initializer_list<std::string_view> list) {
    Ids texts;
    for (const auto id : list) texts.insert(std::string(id));
    return texts;
}

/// Walks the sample tables as a player meets them: where things come from, and what asks for them. Only what play
/// reaches counts as a source: the purchases of real money and what they bring don't.
class Economy {
public:
    /// Activities count as open or closed at that time.
    Economy(const Content& content, double now) : content_(content), now_(now) {
        collectSources();
        collectCosts();
    }

    /// What a player can come to hold: the sources whose needs are met, until nothing more opens.
    Ids reachable() const {
        Ids held;
        // A source may need what a later one gives, so the list is walked again until a whole pass
        // adds nothing. If B is sold for A and stands before the source of A, the first pass adds
        // A, the second adds B and the third ends the loop.
        for (bool grew = true; grew;) {
            grew = false;
            for (const auto& source : sources_) {
                // std::includes needs both ranges sorted, which std::set provides. Empty needs are
                // included in any set, even in the empty one at the start.
                if (!std::includes(held.begin(), held.end(), source.needs.begin(), source.needs.end())) continue;
                // The insertion reports true only for a new id. The compound assignment still runs
                // it for every id, so the rest are added after the first new one.
                for (const auto& id : source.gives) grew |= held.insert(id).second;
            }
        }
        return held;
    }

    const std::vector<Source>& sources() const { return sources_; }
    const std::vector<Cost>& costs() const { return costs_; }

    // The id must belong to a family that a player can own, and a row must exist for it. Families
    // outside these five are unknown here even if a table lists them.
    bool isKnown(const std::string& id) const {
        const auto family = familyOf(Value(id));
        const bool owned = family == Family::Item || family == Family::Debris || family == Family::Equip ||
                           family == Family::ExcEquip || family == Family::Hero;
        return owned && content_.row(Value(id)).isObject();
    }

private:
    void give(std::string where, Ids gives, Ids needs = {}) {
        // A hero that is already owned comes as its fragments.
        for (const auto& id : Ids(gives)) {
            // The loop runs over a copy, because the fragments go into gives itself.
            if (familyOf(Value(id)) == Family::Hero) gives.insert(content_.row(Value(id))["debris"].toText());
        }
        // Some callers build their set by hand and bypass idsOf(), so empty ids are dropped here
        // too. Needs are not filtered: an empty need is held by nobody and keeps its source
        // closed.
        gives.erase("");
        sources_.push_back({std::move(where), std::move(gives), std::move(needs)});
    }

    // Stores one entry for each id, so that a missing one is reported by itself and not with the
    // whole price.
    void cost(const std::string& where, const Ids& ids) {
        for (const auto& id : ids) costs_.push_back({where, id});
    }

    std::string name(const char* table, const Value& row) const {
        return std::string(table) + " " + row["id"].toText();
    }

    /// An activity pays only while it is open, and only on a platform it is offered on.
    bool isOffered(const Value& row) const {
        const auto& span = row["openTime"];
        const double opens = span[0].toNumber();
        const double closes = span[1].toNumber();
        // A span of [-1, -1] is open at any time. Otherwise the start belongs to the span and the
        // end does not: [0, 1] is open at 0 and closed at 1.
        if (!(opens == -1 && closes == -1) && !(opens <= now_ && now_ < closes)) return false;
        const auto listed = [&](const char* list) { return idsOf(row[list]).contains("Develop"); };
        // A whitelist with entries decides alone, and the blacklist is then not looked at. Without
        // one, a platform is served unless the blacklist names it.
        return row["whiteList"].size() > 0 ? listed("whiteList") : !listed("blackList");
    }

    void collectSources() {
        const auto& start = content_.rule("newRole");
        // Sources without needs open in the first pass and feed all the others; the stamina given
        // below, for example, opens the stages.
        give("a new role's stock", idsOf(start["stock"]));
        for (const auto& mail : start["mail"].items()) give("a new role's mail", idsOf(mail["ax"]));
        give("regeneration", ids({itemId::Stamina, itemId::TrainPoints}));
        give("the daily meal", idsOf(content_.option("DailyFlashPowerAward")));

        for (const auto* table : {"fightEvent", "superFightEvent"}) {
            for (const auto& row : content_.rows(table)) {
                Ids drops;
                for (const auto& drop : row["award"].items()) {
                    // A drop whose third value is not above zero is not counted as something the
                    // stage gives.
                    if (drop[2].toNumber() > 0) drops.insert(drop[0].toText());
                }
                // A stage asks for stamina alone. The order of stages and the levels they demand
                // are left out of the walk.
                give(name(table, row), drops, ids({itemId::Stamina}));
            }
        }
        for (const auto& row : content_.rows("mission")) give(name("mission", row), idsOf(row["awd"]));
        for (const auto& row : content_.rows("actionAward")) {
            if (isOffered(row)) give(name("actionAward", row), idsOf(row["award"]));
        }
        for (const auto& row : content_.rows("checkIn")) give(name("checkIn", row), {row["itemId"].toText()});
        for (const auto& row : content_.rows("dayLoginAwards")) give(name("dayLoginAwards", row), idsOf(row["awd"]));
        for (const auto& row : content_.rows("roleExp")) {
            give(name("roleExp", row), idsOf(row["lvUpAwd"]));
            give(name("roleExp", row), idsOf(row["lvUpAwdAct"]));
        }
        for (const auto& row : content_.rows("role")) {
            give(name("role", row), idsOf(row["callawd"]), idsOf(row["callcost"]));
        }
        for (const auto& row : content_.rows("miningArea")) {
            Ids output;
            // The id is the second value of an output entry, so idsOf(), which reads the first,
            // can't be used.
            for (const auto& entry : row["output"].items()) output.insert(entry[1].toText());
            give(name("miningArea", row), output);
        }

        // The same set is what an arena fight needs and what bought challenges give. Once diamonds
        // are held, the arena and the rewards that hang on it are open.
        const Ids arenaFight = ids({itemId::ArenaChallenges});
        give("an arena fight", ids({itemId::ArenaCoins, itemId::ArenaScore}), arenaFight);
        give("bought challenges", arenaFight, ids({itemId::Diamonds}));
        for (const auto& row : content_.rows("arenaDan")) give(name("arenaDan", row), idsOf(row["award"]), arenaFight);
        for (const auto& row : content_.rows("seasonAwd")) give(name("seasonAwd", row), idsOf(row["awd"]), arenaFight);
        for (const auto& row : content_.rows("heroCall")) {
            give(name("heroCall", row), idsOf(row["heropoor"]), idsOf(row["need"]));
        }

        const auto& draw = content_.rule("cardDraw");
        Ids drawn = idsOf(draw["heroes"]);
        // Both kinds of draw take from this one pool of heroes and fragments; they differ only in
        // the currency, the first entry of each option.
        drawn.merge(idsOf(draw["fragments"]));
        for (const auto* option : {"heroCall_ordinary", "heroCall_diamond"}) {
            give(option, drawn, {content_.option(option)[0].toText()});
        }
        for (const auto& row : content_.rows("shop")) {
            // A row of type 2 is paid with 67020, whatever its currency field says. collectCosts()
            // makes the same choice, and both places must change together, or the costs would name
            // another currency than the walk spends.
            const auto currency = row["type"] == 2 ? std::string("67020") : row["currency"].toText();
            give(name("shop", row), {row["item"].toText()}, {currency});
        }
        for (const auto& row : content_.rows("seasonShop")) {
            Ids needs = idsOf(row["need"]);
            // The currency joins the row's other needs, so an item opens only when all of them are
            // held.
            needs.insert(row["currency"].toText());
            give(name("seasonShop", row), {row["item"].toText()}, needs);
        }
        for (const auto& offer : content_.rule("storeOffers")["goods"].items()) {
            give("the store's offer of " + offer[0].toText(), {offer[0].toText()}, {offer[2].toText()});
        }
        for (const auto* table : {"item", "debris"}) {
            for (const auto& row : content_.rows(table)) {
                // Composing uses the row's own item to make the one in comp. Chains open step by
                // step, since each product can be the need of the next.
                if (row["comp"].truthy()) give(name(table, row), {row["comp"].toText()}, {row["id"].toText()});
            }
        }
        // What the VIP row of a new role sells for diamonds.
        const auto& vip = content_.rows("vip").front();
        // A first value of 0 means that the row sells none, so diamonds don't open that source.
        if (vip["buyVitality"][0].toInt() != 0) give("bought stamina", ids({itemId::Stamina}), ids({itemId::Diamonds}));
        if (vip["buyTrain"][0].toInt() != 0)
            give("bought training", ids({itemId::TrainPoints}), ids({itemId::Diamonds}));
        if (vip["buyGold"][0].toInt() != 0) give("bought gold", ids({itemId::Gold}), ids({itemId::Diamonds}));
    }

    // Lists prices again that are already needs of a source, because a source that never opens
    // raises no failure by itself; only an entry here does.
    void collectCosts() {
        for (const auto& row : content_.rows("hero")) {
            // A price of zero asks for nothing, so the id beside it need not be earnable.
            if (row["hireCost"][1].toNumber() > 0) cost(name("hero", row) + " hire", {row["hireCost"][0].toText()});
            cost(name("hero", row) + " illusion", {row["debris"].toText()});
            const int type = row["type"].toInt();
            // The book's id follows from the hero's type: type 2 asks for 67012.
            cost(name("hero", row) + " attribute book", {std::to_string(67010 + type)});
        }
        for (const auto& row : content_.rows("heroCall")) cost(name("heroCall", row), idsOf(row["need"]));
        for (const auto& row : content_.rows("evolve")) {
            if (row["cost"][1].toNumber() > 0) cost(name("evolve", row), {row["cost"][0].toText()});
            cost(name("evolve", row), idsOf(row["need"]));
        }
        for (const auto& row : content_.rows("excEquip")) {
            // Each groove has a price of its own, so idsOf() is given one groove at a time and not
            // the whole list.
            for (const auto& groove : row["openCost"].items()) cost(name("excEquip", row) + " groove", idsOf(groove));
            cost(name("excEquip", row) + " gem", idsOf(row["gemProperty"]));
            cost(name("excEquip", row) + " universal gem", {"61006"});
        }
        for (const auto& row : content_.rows("medal")) cost(name("medal", row), {row["cost"][0].toText()});
        for (const auto& row : content_.rows("role")) cost(name("role", row), idsOf(row["callcost"]));
        for (const auto& row : content_.rows("shop")) {
            cost(name("shop", row), {row["type"] == 2 ? std::string("67020") : row["currency"].toText()});
        }
        for (const auto& row : content_.rows("seasonShop")) {
            cost(name("seasonShop", row), {row["currency"].toText()});
            cost(name("seasonShop", row) + " need", idsOf(row["need"]));
        }
        for (const auto& row : content_.rows("storyline")) cost(name("storyline", row), idsOf(row["need"]));
        for (const auto& offer : content_.rule("storeOffers")["goods"].items()) {
            cost("the store's offer of " + offer[0].toText(), {offer[2].toText()});
        }
        for (const auto* table : {"item", "debris"}) {
            for (const auto& row : content_.rows(table)) {
                if (row["comp"].truthy()) cost(name(table, row) + " to compose", {row["id"].toText()});
                if (row["itemType"] == 6) cost(name(table, row) + " to level up", {row["id"].toText()});
            }
        }
        for (const auto& row : content_.rows("equip")) {
            // A piece without skills can't be enchanted and asks for no stones.
            if (row["skills"].size() > 0) cost(name("equip", row) + " enchant", ids({itemId::EnchantStones}));
        }
        for (const auto* option : {"FuwenResetCost", "heroCall_ordinary", "heroCall_diamond"}) {
            cost(option, idsOf(content_.option(option)));
        }
        if (!content_.rows("fuwen").empty()) cost("a rune's groove", {"69012"});
        for (const auto& row : content_.rows("vip")) {
            if (row["score"].toNumber() > 0) cost(name("vip", row) + " level", ids({itemId::VipScore}));
        }
        // These costs are not read from a table row but written out by hand, so another action
        // that spends an item needs a line here to be checked.
        cost("training", ids({itemId::TrainPoints}));
        cost("a summoner's skill", ids({itemId::SkillPoints}));
        cost("a sweep", ids({itemId::SweepTicket}));
        cost("a fight", ids({itemId::Stamina}));
        cost("an arena match", ids({itemId::ArenaChallenges}));
    }

    // Held by reference, so the content must outlive this object. Changes to its tables after
    // construction don't reach the two lists.
    const Content& content_;
    double now_;
    std::vector<Source> sources_;
    std::vector<Cost> costs_;
};

class EconomyTest : public ::testing::Test {
protected:
    // Each test gets its own fixture and so its own loaded content; rows that one test adds are
    // not seen by another.
    Content content{projectPath("sandbox/content")};
};

TEST_F(EconomyTest, EverythingThatIsAskedForCanBeEarnedByPlay) {
    const Economy economy(content, Sandbox::startTime());
    const auto held = economy.reachable();
    // Grouped by id, so that a missing item gives one failure that names every place asking for
    // it.
    std::map<std::string, std::set<std::string>> unearned;
    for (const auto& [where, id] : economy.costs()) {
        if (!held.contains(id)) unearned[id].insert(where);
    }
    for (const auto& [id, places] : unearned) {
        std::string where;
        for (const auto& place : places) where += (where.empty() ? "" : ", ") + place;
        ADD_FAILURE() << "play never gives " << id << ", which " << where << " ask for";
    }
}

TEST_F(EconomyTest, EverySourceGivesThingsThatExist) {
    const Economy economy(content, Sandbox::startTime());
    for (const auto& [where, gives, needs] : economy.sources()) {
        for (const auto& id : gives) EXPECT_TRUE(economy.isKnown(id)) << where << " gives " << id;
        // Needs are checked as well, since a mistyped id there would merely keep the source
        // closed.
        for (const auto& id : needs) EXPECT_TRUE(economy.isKnown(id)) << where << " asks for " << id;
    }
}

// A mission row and a sweep card draw the diamonds where the experience goes, so no reward may carry both. Every
// stage's win carries experience, so no stage drops diamonds.
TEST_F(EconomyTest, NoRewardCarriesBothDiamondsAndExperience) {
    for (const auto& mission : content.table("mission").items()) {
        const auto& reward = mission["awd"];
        EXPECT_FALSE(reward.has(itemId::Diamonds) && reward.has(itemId::Experience))
            << "mission " << mission["id"].toText();
    }
    for (const auto* stages : {"fightEvent", "superFightEvent"}) {
        for (const auto& stage : content.table(stages).items()) {
            for (const auto& drop : stage["award"].items()) {
                // Every listed drop is checked, including those that collectSources() skips for
                // their third value.
                EXPECT_NE(drop[0].toText(), itemId::Diamonds) << stages << " " << stage["id"].toText();
            }
        }
    }
}

TEST_F(EconomyTest, AnUnreachableCostAndAnUnknownItemAreFound) {
    // The walk itself: an item that only a closed activity gives, one that only it opens, and a reward of an item
    // that no table knows.
    auto items = content.table("item");
    items.push({{"id", 69998}, {"name", "Festival Coin"}});
    items.push({{"id", 69997}, {"name", "Festival Crown"}});
    content.setTable("item", items);
    auto shop = content.table("shop");
    // Type 3 keeps the row's own currency; with type 2 the price would be 67020 and the test would
    // miss its point.
    shop.push({{"id", 50099}, {"type", 3}, {"item", 69997}, {"count", 1}, {"cost", 1}, {"currency", 69998}});
    content.setTable("shop", shop);
    auto activities = content.table("actionAward");
    // The span [0, 1] is over by the sandbox's start time, so nothing gives 69998, and the crown
    // that is sold for it stays out of reach.
    activities.push({{"id", 600099}, {"openTime", Value::array({0, 1})}, {"award", {{"69998", 1}}}});
    content.setTable("actionAward", activities);
    auto missions = content.table("mission");
    missions.editItem(0).set("awd", {{"69999", 1}});
    content.setTable("mission", missions);

    // Built after the edits, because the constructor is what reads the tables.
    const Economy economy(content, Sandbox::startTime());
    EXPECT_FALSE(economy.isKnown("69999"));
    EXPECT_TRUE(economy.isKnown("69998"));
    const auto held = economy.reachable();
    EXPECT_FALSE(held.contains("69998")) << "its activity has closed";
    EXPECT_FALSE(held.contains("69997")) << "it costs what can't be had";
    // An ordinary item is still reached, so the two misses above don't come from a walk that finds
    // nothing.
    EXPECT_TRUE(held.contains("60102"));
}

}
}
