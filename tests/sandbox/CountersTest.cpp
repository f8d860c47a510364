/*
 * Plays every counter that the mission and actionAward tables watch and checks that it rises. The
 * fixture creates a role and remembers one of its heroes; play() turns a counter's tag into the
 * supplies it costs and the commands that spend them, and expectEachCounted() compares the counter
 * before and after. The tests write supplies and cleared stages straight into the role, but no
 * counter. All plays of one test share a role, so levels and stocks left by one tag carry over to
 * the next.
 */
#include <gtest/gtest.h>

#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

/// Plays, through the commands a client sends, the action that a mission or activity counter watches. The test gives
/// what the action costs; what it counts must come from the server's own handling of the command.
class CountersTest : public ::testing::Test {
protected:
    // Needs a new role that owns at least one hero. Joins the hero's id and its first serial with
    // an underscore, the form in which the hero commands expect their hid.
    CountersTest() {
        const auto role = box.role();
        const auto& [id, serials] = role.get(section::Hero, "heros").members().front();
        hero_ = id + "_" + serials.members().begin()->key;
    }

    // Only the first entry of the result is judged, so a command whose answer is a number needs
    // its own test, as the enchanting in play() has.
    bool send(Command command, Value param = Value::object()) {
        return box.send(session, command, param)["result"][0].truthy();
    }

    std::string piece(const std::string& id) {
        box.editRole([&](Role& role) { role.grant(id, 1); });
        // The role is read after the edit, so that the new piece is among the serials.
        const auto role = box.role();
        return id + "_" + role.get(section::Equip, "equips")[id].members().back().key;
    }

    /// Wins a stage whose way there is taken as cleared.
    bool winStage(const std::string& id) {
        box.editRole([&](Role& role) {
            role.grant(itemId::Stamina, 100);
            // The stage's frontPoint names the stage before it. That one is marked as passed by an
            // entry under its parent's id and its own; a stage with no row in front needs no mark.
            const auto& front = role.content().row(role.content().row(id)["frontPoint"]);
            if (front.isObject()) {
                role.edit(section::Fight, "map").edit(front["parentId"].toText()).edit(front["id"].toText()) =
                    Value({{"lv", 1}});
            }
        });
        // Campaign stages are sent with their kind, dungeon stages bare.
        const auto pid = id.starts_with("150") ? id + "_0" : id.starts_with("35") ? id + "_1" : id;
        // So 150001 goes out as 150001_0, 350001 as 350001_1 and 152003 unchanged. The end is sent
        // only if the start was accepted.
        return send(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", pid}, {"helper", ""}}) &&
               send(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", 1}});
    }

    /// Gains experience up to a level, if the table goes so far.
    bool reachLevel(int level) {
        box.editRole([&](Role& role) {
            // Small grants with a look at the level after each stop at the first grant that
            // reaches the goal. The limit of 100000 steps ends the loop when the level table stops
            // below it.
            for (int step = 0; step < 100000 && role.level() < level; ++step) role.grant(itemId::Experience, 10);
        });
        return box.role().level() >= level;
    }

    /// Plays the action of a counter once; false if no action is known for it or the action was refused.
    bool play(const std::string& tag) {
        // A daily counter is moved by the same action as its plain form: day_fb is played as fb.
        const auto kind = tag.starts_with("day_") ? tag.substr(4) : tag;
        // A counter for one stage carries the stage's id behind the prefix: fbpass_150001 wins
        // stage 150001.
        for (const auto* prefix : {"fbpass_", "jyfbpass_"}) {
            if (kind.starts_with(prefix)) return winStage(kind.substr(std::string_view(prefix).size()));
        }
        if (kind == "fb") return winStage("150001");
        if (kind == "jyfb") return winStage("350001");
        if (kind == "tsbz") return winStage("152003");
        if (kind == "rolelv") {
            // Counted from the present level, because earlier plays in the same test may have
            // raised it already.
            return reachLevel(box.role().level() + 1);
        }
        if (kind == "yxsj") {
            box.editRole([](Role& role) { role.grant("60011", 1); });
            return send(VeyraRpcTypes::HR_Type_Upgrade, {{"hid", hero_}, {"consume", {{"60011_0", 1}}}});
        }
        if (kind == "kbkq") {
            box.editRole([](Role& role) { role.grant("60101", 1); });
            return send(VeyraRpcTypes::HR_Type_Buy, {{"type", 0}});
        }
        if (kind == "zhsjnsj") {
            box.editRole([](Role& role) { role.grant(itemId::SkillPoints, 1000); });
            const auto role = box.role();
            const auto summoner = role.get(section::Role, "role_us");
            const auto levels = role.get(section::Role, "summoner")[summoner.toText()]["sk"];
            // Picks the skill with the lowest level, which asks least of the player's level. On a
            // tie the first one stays: levels 2, 1, 1 give index 1.
            int lowest = 0;
            for (int skill = 0; skill < static_cast<int>(levels.size()); ++skill) {
                if (levels[skill].toInt() < levels[lowest].toInt()) lowest = skill;
            }
            // A skill rises no higher than the player's level.
            return reachLevel(levels[lowest].toInt() + 1) &&
                   send(VeyraRpcTypes::GI_Type_SummonerSkillUp,
                        {{"sid", summoner}, {"skillIdx", lowest}, {"addLv", 1}});
        }
        if (kind == "zbqh") {
            box.editRole([](Role& role) { role.grant(itemId::Gold, 10000); });
            return send(VeyraRpcTypes::ER_Type_Strengthen, {{"eid", piece("70005")}, {"ct", 1}});
        }
        if (kind == "zbfm") {
            box.editRole([](Role& role) { role.grant(itemId::EnchantStones, 1); });
            // An attempt answers 1 for success and 0 for failure. Both are numbers and both count
            // as played, so the result must not hang on luck.
            return box.send(session, VeyraRpcTypes::ER_Type_Enchant, {{"eid", piece("70005")}})["result"][0].isNumber();
        }
        if (kind == "yxxl") {
            box.editRole([](Role& role) {
                role.grant(itemId::TrainPoints, 1);
                role.grant(itemId::Gold, 100000);
            });
            return send(VeyraRpcTypes::HR_Type_Train, {{"hid", hero_}, {"ct", 1}});
        }
        if (kind == "yxjh") {
            const auto role = box.role();
            // Two lookups: the hero's es names its present star row, and that row's next names the
            // row whose needs must be met. Each need is granted and activated in its slot before
            // the hero evolves; a refused slot ends the play.
            const auto& star = role.content().row(role.content().row(role.record(hero_)["es"])["next"]);
            for (int slot = 0; slot < static_cast<int>(star["need"].size()); ++slot) {
                const auto& need = star["need"][slot];
                box.editRole([&](Role& edited) { edited.grant(need[0], need[1].toNumber()); });
                if (!send(VeyraRpcTypes::HR_PROP_ACTIVE, {{"hid", hero_}, {"idx", slot}})) return false;
            }
            return send(VeyraRpcTypes::HR_Type_Evolve, {{"hid", hero_}});
        }
        if (kind == "yxhh") {
            // Content rows are found by the bare id, so the serial behind the underscore is cut
            // off.
            const auto debris = box.role().content().row(hero_.substr(0, hero_.find('_')))["debris"];
            box.editRole([&](Role& role) { role.grant(debris, 100); });
            return send(VeyraRpcTypes::HR_Type_Illusion, {{"hid", hero_}, {"consume", Value::object()}});
        }
        if (kind == "fwxq") {
            box.editRole([](Role& role) { role.grant(itemId::RunePoints, 1); });
            return send(VeyraRpcTypes::FR_Type_Inlay, {{"fid", "460001"}});
        }
        if (kind == "jjcwin") {
            return send(VeyraRpcTypes::BR_Type_Pvp_FightMatching) && send(VeyraRpcTypes::BR_Type_Pvp_FightStart) &&
                   send(VeyraRpcTypes::BR_Type_Pvp_FightEnd, {{"win", 1}});
        }
        if (kind == "jjczz") {
            box.editRole([](Role& role) { role.grant(itemId::ArenaCoins, 100); });
            // The opponent has to be unlocked before the fight, and the fight begun before its end
            // is reported; a refusal stops the chain.
            return send(VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor, {{"mid", "330001"}}) &&
                   send(VeyraRpcTypes::BR_Type_Pvp_Honor_Fight, {{"mid", "330001"}}) &&
                   send(VeyraRpcTypes::BR_Type_Pvp_Honor_End, {{"win", 1}});
        }
        // A table row with a tag that has no action here fails the test, which shows that a new
        // counter needs one.
        return false;
    }

    double counter(const std::string& tag) { return box.role().get(section::Mission, "tagValue")[tag].toNumber(); }

    /// Every counter that the table's rows watch moves when its action is played.
    void expectEachCounted(const char* table, const char* tagField) {
        for (const auto& row : box.role().content().rows(table)) {
            const auto tag = row[tagField].toText();
            // Read anew for each row, since several rows may watch one tag and earlier plays have
            // already moved it.
            const double before = counter(tag);
            EXPECT_TRUE(play(tag)) << row["id"].toText() << ": no action was played for " << tag;
            EXPECT_GT(counter(tag), before) << row["id"].toText() << " watches " << tag << ", which its action leaves";
        }
    }

    // The order of these members matters: session is created through box, and the constructor's
    // body then reads the role that this made.
    Sandbox box;
    std::string session = box.createRole();
    std::string hero_;
};

TEST_F(CountersTest, EveryMissionCountsItsAction) {
    expectEachCounted("mission", "tag");
}

TEST_F(CountersTest, EveryActivityCountsItsAction) {
    expectEachCounted("actionAward", "actTag");
}

// The test never sets the counter itself; three played raises must be enough for the server to pay
// activity 600002.
TEST_F(CountersTest, AnOpenActivityIsEarnedByPlayAlone) {
    // "Summoner skill up ×3": three raises, and it pays.
    for (int raise = 0; raise < 3; ++raise) ASSERT_TRUE(play("zhsjnsj"));
    EXPECT_TRUE(send(VeyraRpcTypes::GI_Type_ActRec, {{"taId", 600002}}));
}

}
}
