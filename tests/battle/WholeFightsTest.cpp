// The figures here were worked out separately, not taken from the engine. A change that moves one of them changes how
// stored fights replay.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "tests/battle/BattleFixture.h"

namespace veyra::testing {
namespace {

/// Four heroes and two waves that between them use every kind of timing: combos, projectiles, knock-ups, a pet,
/// buffs of all four triggers, abilities, stage skills, summoners and revival.
class WholeFightsTest : public BattleFixture {
protected:
    WholeFightsTest() {
        // At 1 per unit a hero's crit or dodge is compared as it stands with a draw from 0 to 99.
        options.set("fight_param_per_unit", json("{'crit': 1, 'dodge': 1}"));
        options.set("upMock", json("[4, 4, 4]"));
        enlistAttackers();
        enlistDefenders();
    }

    std::string ending(bool isAuto) {
        start(isAuto).runToEnd();
        // The number of draws is part of the text because one draw more or less shifts all later
        // ones, even where the hit points happen to agree.
        std::string text =
            fmt::format("{} in wave {}, turn {}, {} draws:", battle->outcome() == Outcome::Won ? "won" : "lost",
                        battle->stageCount(), battle->turnCount(), battle->drawCount());
        for (const Team team : kTeams) {
            for (const FightHero* unit : battle->heroes(team)) {
                // Empty seats are null and are left out, so A2 is missing from the expected texts.
                // Only the last defending wave is listed, as D1 and D4.
                if (unit) text += fmt::format(" {}={}", nameOf(*unit), unit->stats().hp());
            }
        }
        return text;
    }

private:
    std::string buffs(const std::string& fields) { return "'buffs': [" + buff(fields) + "]"; }

    // The caller's fields come after the common ones. The 'hp' of 2000 in the second defending
    // wave repeats a key given here, so the later of the two has to win.
    Value fighter(const std::string& fields, const std::string& attack, const std::vector<std::string>& skills = {}) {
        return hero("'hp': 1100, 'defence': 30, 'breakArmor': 9, 'crit': 15, 'dodge': 10, 'mock': 1, " + fields, attack,
                    skills);
    }

    std::string blow() { return skill("'ai': 1, 'standSkill': 0, 'breakArmaPer': 0.5"); }

    std::string arrow() {
        return skill("'dandao': " + row("dandao", json("{'dandaoType': 1, 'time': 0.7, 'sameSpeed': 1}")));
    }

    void enlistAttackers() {
        // Rows are built from the inside out, because each builder returns the id that the next
        // row refers to: the blow, the pet's hero, the pet, then the buff and the skill that
        // summon it.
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
        // Two defenders share the speed 90, so their turns tie and the clock has to settle the
        // order in the same way each time.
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
    // Seed 1 is played automatically and by hand. The two runs differ, 1103 draws against 1213,
    // which shows that the mode matters.
    const std::tuple<int, bool, std::string> cases[] = {
        {1, true, "won in wave 2, turn 9, 1103 draws: A0=20 A1=234 A3=768 A4=634 D1=0 D4=0"},
        {4, true, "won in wave 2, turn 7, 1135 draws: A0=105 A1=933 A3=164 A4=0 D1=0 D4=0"},
        {6, true, "won in wave 2, turn 9, 1231 draws: A0=0 A1=379 A3=556 A4=7 D1=0 D4=0"},
        {1, false, "won in wave 2, turn 10, 1213 draws: A0=0 A1=154 A3=0 A4=526 D1=0 D4=0"},
        {7, false, "lost in wave 2, turn 10, 1160 draws: A0=0 A1=0 A3=0 A4=0 D1=441 D4=228"},
    };
    for (const auto& [seed, isAuto, expected] : cases) {
        // Only the seed changes between rounds. ending() starts a new battle from the same waves
        // and abilities.
        data.set("vTag", seed);
        EXPECT_EQ(ending(isAuto), expected) << seed;
    }
}

/// The rules of a fight of plain blows, written out here once more from scratch: the generator, the clock with its
/// combos, the pick of a target and the formula of a hit. Nobody has a start speed, tenacity or armour break.
class Reckoning {
public:
    struct Unit {
        int team, slot;
        double hp, attack, defence, crit, dodge, speed;
        // turn is the time on the clock at which the unit acts next, and surplus is how far it ran
        // past the line at its last turn.
        double turn = 0, surplus = 0;
        bool dead = false;
    };

    Reckoning(std::uint32_t seed, std::vector<Unit> units)
        : state_((std::uint64_t{seed & 0xFFFF} << 32) ^ kMultiplier), units_(std::move(units)) {}

    /// Plays until a side has fallen or the thirtieth turn, and gives the outcome.
    int play() {
        // clock_ points into units_, so units_ must not grow and the object must not be copied
        // from here on. A second call of play() would enter every unit twice.
        for (Unit& unit : units_) {
            clock_.push_back(&unit);
            nextTurn(unit);
        }
        while (true) {
            // Earlier turns go first, then the smaller surplus, then the attackers. Units equal in
            // all three keep the order they had, which is why the sort must be stable.
            std::ranges::stable_sort(
                clock_, {}, [](const Unit* unit) { return std::tuple(unit->turn, unit->surplus, unit->team); });
            std::vector<Unit*> actors{clock_.front()};
            // A combo takes in the teammates that follow directly in the order, each on a draw
            // below 50. The first enemy or the first failed draw ends it, and an enemy next in
            // line costs no draw.
            for (std::size_t next = 1; next < clock_.size() && clock_[next]->team == actors[0]->team; ++next) {
                if (random(0, 100) >= 50) break;
                actors.push_back(clock_[next]);
            }
            // A strike takes only enemies off the clock, so the actors gathered above all stay
            // valid.
            for (Unit* actor : actors) act(*actor);
            // Tested after the whole combo and before the defenders' fall, so a kill that
            // completes the thirtieth turn is still a loss.
            if (turns >= 30 || fallen(0)) return -1;
            if (fallen(1)) return 1;
        }
    }

    double hpOf(int team, int slot) const {
        return std::ranges::find_if(units_, [&](const Unit& unit) { return unit.team == team && unit.slot == slot; })
            ->hp;
    }

    int draws = 0;
    int turns = 0;

private:
    static constexpr std::uint64_t kMultiplier = 0x5DEECE66D;

    // Returns a number from min up to but not including max, which must be greater than min. Each
    // call moves the state once and counts as a draw, even for a range of 1, where the answer can
    // only be min.
    int random(int min, int max) {
        const auto range = static_cast<std::uint32_t>(max - min);
        // The product may overflow 64 bits without harm, as unsigned arithmetic wraps and only the
        // low 48 bits are kept.
        state_ = (state_ * kMultiplier + 11) & ((std::uint64_t{1} << 48) - 1);
        ++draws;
        const bool powerOfTwo = (range & (range - 1)) == 0;
        const auto bits = static_cast<int>(std::log2(range));
        // A power of two takes the top bits of the 48, so a range of 2 uses the highest bit alone.
        // Other ranges take the remainder of the top 31 bits.
        return min + static_cast<int>(powerOfTwo ? state_ >> (48 - bits) : (state_ >> 17) % range);
    }

    // A turn is 3000 of distance, in whole units of time. At speed 95 the first takes 32 and
    // leaves 40 over, the second takes 32 and leaves 80, and the third then needs only 31.
    void nextTurn(Unit& unit) {
        const double interval = std::ceil((3000 - unit.surplus) / unit.speed);
        unit.surplus += unit.speed * interval - 3000;
        unit.turn += interval;
    }

    bool fallen(int team) const {
        return std::ranges::none_of(units_, [&](const Unit& unit) { return unit.team == team && !unit.dead; });
    }

    void act(Unit& actor) {
        // The action is counted before its strike, against the units on the clock at that moment.
        // It must be >= because deaths shrink the clock: after three actions among four units and
        // one death, the fourth action meets a size of 3.
        if (++actions_ >= std::ssize(clock_)) {
            actions_ = 0;
            ++turns;
        }
        std::vector<Unit*> targets;
        for (Unit& unit : units_) {
            if (unit.team != actor.team && unit.hp > 0) targets.push_back(&unit);
        }
        // Once the enemies are all down, a later member of the combo still spends its action and
        // moves on the clock, but draws nothing.
        if (!targets.empty()) strike(actor, *targets[static_cast<std::size_t>(random(0, std::ssize(targets)))]);
        nextTurn(actor);
    }

    void strike(const Unit& attacker, Unit& target) {
        // The order of the draws is part of the rules: spread, crit, dodge, then two for armour. A
        // dodged blow stops after three and a landed one takes five, whether or not their values
        // matter.
        const double spread = random(90, 110) / 100.0;
        // Every hero's crit power is 150.
        const double critical = random(0, 100) <= std::max(attacker.crit, 1.0) ? 1.5 : 1;
        if (random(0, 100) <= std::max(target.dodge, 1.0)) return;
        random(1, 100);   // Whether the armour holds: it never does.
        random(90, 110);  // How much of it breaks: none.
        // The floor is a tenth of the attack. For 150 against a defence of 40 the base is 110, and
        // a critical hit at a spread of 1.1 gives 181.5, cut to 181.
        const double base = std::max(attacker.attack - target.defence, attacker.attack * 0.1);
        target.hp = std::max(0.0, target.hp + std::trunc(-base * critical * spread));
        // A death is shown before the next actor of a combo starts, and so leaves the clock.
        if (target.hp > 0) return;
        target.dead = true;
        // The unit leaves the clock but stays in units_, so hpOf() can still report its 0.
        std::erase(clock_, &target);
    }

    std::uint64_t state_;
    std::vector<Unit> units_;
    std::vector<Unit*> clock_;
    int actions_ = 0;
};

TEST(WholeFights, MatchTheirRulesReckonedAnew) {
    const std::vector<Reckoning::Unit> units = {
        {0, 0, 1000, 150, 20, 30, 20, 140},
        {0, 1, 1200, 120, 30, 10, 5, 100},
        {1, 0, 1700, 170, 40, 25, 15, 90},
        {1, 2, 900, 100, 10, 5, 35, 95},
    };
    std::set<int> outcomes;
    for (std::uint32_t seed = 0; seed < 24; ++seed) {
        Reckoning reckoning(seed, units);
        const int outcome = reckoning.play();
        outcomes.insert(outcome);

        BattleCase fight;
        fight.options.set("fight_param_per_unit", json("{'crit': 1, 'dodge': 1}"));
        // The zeros are empty seats, to be overwritten by slot below. The defenders' middle seat
        // stays empty, so the pick of a target has to skip it.
        std::vector<Value> sides[2] = {{0, 0}, {0, 0, 0}};
        for (const auto& unit : units) {
            sides[unit.team][static_cast<std::size_t>(unit.slot)] = fight.hero(
                fmt::format("'hp': {}, 'attackPower': {}, 'defence': {}, 'crit': {}, 'dodge': {}, 'speed': {}", unit.hp,
                            unit.attack, unit.defence, unit.crit, unit.dodge, unit.speed));
        }
        fight.wave("atk", sides[0]);
        fight.wave("def", sides[1]);
        fight.data.set("vTag", seed);
        fight.start().runToEnd();

        SCOPED_TRACE(seed);
        // play() returns 1 for a win and -1 for a loss, and the values of Outcome have to match
        // these. The dereference needs a fight that has ended, as runToEnd() leaves it.
        EXPECT_EQ(static_cast<int>(*fight.battle->outcome()), outcome);
        // Equal draws and turns show that both took the same path, not just that they came to the
        // same result.
        EXPECT_EQ(fight.battle->drawCount(), reckoning.draws);
        EXPECT_EQ(fight.battle->turnCount(), reckoning.turns);
        for (const auto& unit : units) {
            const Team team = unit.team == 0 ? Team::Attacker : Team::Defender;
            EXPECT_EQ(fight.battle->heroes(team)[static_cast<std::size_t>(unit.slot)]->stats().hp(),
                      reckoning.hpOf(unit.team, unit.slot));
        }
    }
    // Both a win and a loss must turn up among the 24 seeds, or one of the two endings would go
    // unchecked.
    EXPECT_EQ(outcomes.size(), 2u);
}

}
}
