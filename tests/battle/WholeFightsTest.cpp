// The figures here were worked out separately, not taken from the engine. A change that moves one of them changes how
// stored fights replay.

#include <fmt/core.h>

#include "tests/battle/BattleFixture.h"

namespace veyra::testing {
namespace {

/// Four heroes and two waves that between them use every kind of timing: combos, projectiles, knock-ups, a pet,
/// buffs of all four triggers, abilities, stage skills, summoners and revival.
class WholeFightsTest : public BattleFixture {
protected:
    WholeFightsTest() {
        options.set("fight_param_per_unit", json("{'crit': 1, 'dodge': 1}"));
        options.set("upMock", json("[4, 4, 4]"));
        enlistAttackers();
        enlistDefenders();
    }

    std::string ending(bool isAuto) {
        start(isAuto).runToEnd();
        std::string text =
            fmt::format("{} in wave {}, turn {}, {} draws:", battle->outcome() == Outcome::Won ? "won" : "lost",
                        battle->stageCount() + 1, battle->turnCount(), battle->drawCount());
        for (const Team team : kTeams) {
            for (const FightHero* unit : battle->heroes(team)) {
                if (unit) text += fmt::format(" {}={}", nameOf(*unit), unit->stats().hp());
            }
        }
        return text;
    }

private:
    std::string buffs(const std::string& fields) { return "'buffs': [" + buff(fields) + "]"; }

    Value fighter(const std::string& fields, const std::string& attack, const std::vector<std::string>& skills = {}) {
        return hero("'hp': 1100, 'defence': 30, 'breakArmor': 9, 'crit': 15, 'dodge': 10, 'mock': 1, " + fields, attack,
                    skills);
    }

    std::string blow() { return skill("'ai': 1, 'standSkill': 0, 'breakArmaPer': 0.5"); }

    std::string arrow() {
        return skill("'dandao': " + row("dandao", json("{'dandaoType': 1, 'time': 0.7, 'sameSpeed': 1}")));
    }

    void enlistAttackers() {
        const std::string wolf =
            row("fightPet", {{"hid", hero("", blow())["id"]}, {"absorb", 0.4}, {"hp", 0.2}, {"attackPower", 0.5}});
        const std::string call =
            skill("'cd': 2, " +
                  buffs("'target': '1', 'property': ['summoning'], 'times': 4, 'restore': 1, 'value': [" + wolf + "]"));
        const std::string flurry =
            skill("'skillType': 4, 'atkTime': 3, 'interval': 0.25, 'attack': 0.7, 'fly': 1, 'xixue': 30, 'cd': 2");
        const std::string venom = skill("'skillType': 3, 'cd': 3, 'atkMode': '', " +
                                        buffs("'property': ['up_hp'], 'value': [-6], 'operateMode': 2, 'dataTrigger': "
                                              "1, 'times': 3, 'repeat': 1, 'stack': 2, 'hitRate': 70"));
        const std::string revive = skill("'ai': 3, 'friend': 1, 'valueType': 1, 'attack': 3, 'cd': 3");
        wave("atk",
             {fighter("'speed': 95", blow(), {call}), fighter("'speed': 120, 'attackPower': 130", blow(), {flurry}), 0,
              fighter("'startSpeed': 40", arrow(), {venom}), fighter("'magicPower': 25", arrow(), {revive})});

        const std::string storm =
            skill("'skillType': 1, 'cd': 9, 'lvAttack': 0.1, " +
                  buffs("'property': ['freeze'], 'value': [1], 'times': 2, 'restore': 1, 'hitRate': 30"));
        summoner("atk", {storm});
        ability("atk", "'type': 'rrcp', 'hitRate': 40, 'changeProp': {'up_fenlie': 15, 'up_comboDamage': 10}", 2);
        ability("atk",
                "'type': 'c1', " + buffs("'target': '1', 'property': ['shield'], 'value': [40], 'dataTrigger': 3"));
    }

    void enlistDefenders() {
        const std::string chain =
            skill("'skillType': 10, 'atkTime': 3, 'interval': 0.2, 'attack': 1.4, 'cd': 2, 'dandao': " +
                  row("dandao", json("{'dandaoType': 3}")));
        wave("def", {fighter("'speed': 90", blow()), 0, fighter("'speed': 90", blow()),
                     fighter("'speed': 110", arrow(), {chain})});
        wave("def", {0, fighter("'hp': 2000, 'attackPower': 150, 'immune': 1", blow()), 0, 0,
                     fighter("'tenacity': 6", arrow(), {chain})});

        summoner("def", {skill("'ai': 2, 'friend': 1, 'valueType': 1, 'attack': 2, 'cd': 6")});
        ability("def", "'hitRate': 50, 'changeProp': {'rate_hp': 10, 'damageAddition': [50, 20]}");
        ability("def", "'type': 'hss', 'hitRate': 60, 'skill': " + skill("'skillType': 2, 'attack': 0.6"));
        ability("def", "'type': 'a1', 'hitRate': 35, " + buffs("'property': ['up_hp'], 'value': [-25], 'dataTrigger': "
                                                               "2, 'times': 2, 'repeat': 1, 'dissipate': 1"));
    }
};

TEST_F(WholeFightsTest, EndAsWorkedOut) {
    const std::tuple<int, bool, std::string> cases[] = {
        {1, true, "won in wave 2, turn 9, 1103 draws: A0=20 A1=234 A3=768 A4=634 D1=0 D4=0"},
        {4, true, "won in wave 2, turn 7, 1135 draws: A0=105 A1=933 A3=164 A4=0 D1=0 D4=0"},
        {6, true, "won in wave 2, turn 9, 1231 draws: A0=0 A1=379 A3=556 A4=7 D1=0 D4=0"},
        {1, false, "won in wave 2, turn 10, 1213 draws: A0=0 A1=154 A3=0 A4=526 D1=0 D4=0"},
        {7, false, "lost in wave 2, turn 10, 1160 draws: A0=0 A1=0 A3=0 A4=0 D1=441 D4=228"},
    };
    for (const auto& [seed, isAuto, expected] : cases) {
        data.set("vTag", seed);
        EXPECT_EQ(ending(isAuto), expected) << seed;
    }
}

}
}
