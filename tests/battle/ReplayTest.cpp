/*
 * Checks that a fight ends the same whether it is computed at a stretch or played frame by frame
 * on a slow or fast screen. The headless battle gives the expected checksum; Screen.play() then
 * runs the same data with holds on its steps, at several frame rates and speeds, and returns its
 * own checksum. The holds are timed outside the rules, so a rule that depended on the frame grid
 * or on a hold would change the result. One test uses a team built for overlapping effects, the
 * other dealt teams from the sample tables.
 */
#include <set>

#include "tests/battle/BattleFixture.h"
#include "tests/battle/SampleTables.h"
#include "tests/support/TeamDealer.h"

namespace veyra::testing {
namespace {

/// Like the battle screen, holds the step for its numbers and effects, each for a while that the rules don't know.
class Screen : public Recorder {
public:
    void hitShown(const FightSkill& cast, const SkillValue::Entry& entry) override {
        Recorder::hitShown(cast, entry);
        holdFor(0.8);
    }
    // The time varies with the lines recorded so far, from 0 to 8 x 0.37 = 2.96 s, so holds end at
    // uneven moments and sometimes at once.
    void castShown(const FightSkill&) override { holdFor(0.37 * static_cast<double>(lines.size() % 9)); }
    void buffChangedHp(const FightHero& hero, std::int32_t amount) override {
        Recorder::buffChangedHp(hero, amount);
        holdFor(0.8);
    }
    void comboStarted(std::span<const FightHero* const>) override { lines.push_back("combo"); }
    void actionStarted(const FightHero& hero) override {
        Recorder::actionStarted(hero);
        // Once true it stays true. An action that starts although the step had finished and was
        // merely being held means that the hold was ignored.
        startedWhileHeld = startedWhileHeld || (!holds_.empty() && heldStepFinished_);
    }

    std::uint64_t play(Ref<const FightFormat> format, double fps, double speed) {
        Battle battle(std::move(format), this);
        // Set before start(), because callbacks that reach holdFor() need it as soon as the battle
        // runs.
        battle_ = &battle;
        battle.start();
        // An outcome alone isn't the end: what is still pending has to run out as well before the
        // checksum is compared.
        for (int frame = 1; !battle.outcome() || battle.pendingCount() > 0; ++frame) {
            // At 60 frames a second and speed 1.2 a frame moves the battle by 0.02 s. Each 500th
            // frame is a stutter of half a second, in which many events fall due together.
            const double elapsed = (frame % 500 == 0 ? 0.5 : 1 / fps) * speed;
            now_ += elapsed;
            // Expired holds are dropped before advance(), so the battle can go on within this same
            // frame.
            std::erase_if(holds_, [this](const auto& hold) { return hold.first <= now_; });
            // Noted before advance(): the step has nothing left to do and only a hold keeps it
            // open, so no action may start in this frame.
            heldStepFinished_ = !holds_.empty() && battle.pendingCount() == 0;
            battle.advance(elapsed);
        }
        return battle.checksum();
    }

    bool startedWhileHeld = false;

private:
    // Pairs the hold with the moment of its release on the screen's own clock, which moves once
    // per frame.
    void holdFor(double seconds) { holds_.emplace_back(now_ + seconds, battle_->holdStep()); }

    Battle* battle_ = nullptr;
    double now_ = 0;
    bool heldStepFinished_ = false;
    std::vector<std::pair<double, StepHold>> holds_;
};

/// Two waves in which the order of things that overlap in time decides the most.
class ReplayTest : public BattleFixture {
protected:
    ReplayTest() {
        options.set("fight_param_per_unit", json("{'crit': 10, 'dodge': 10}"));
        // The shared front part of two buffs that take hit points; it ends with a comma so that
        // the differing fields can follow.
        const std::string hurts = "'benefit': '0', 'property': ['up_hp'], 'repeat': 1, 'times': 3, 'dissipate': 1, ";
        const std::string poison = buff(hurts + "'dataTrigger': 1, 'value': [-900]");
        const std::string thorns = buff(hurts + "'dataTrigger': 2, 'value': [-150], 'hitRate': 70");
        const std::string rage = buff(
            "'target': '11', 'dataTrigger': 3, 'times': 2, 'restore': 1, 'operateMode': 2, "
            "'property': ['up_attackPower'], 'value': [30], 'hitRate': 40");
        const std::string wolf =
            row("fightPet", {{"hid", hero()["id"]}, {"hp", 0.2}, {"attackPower", 0.5}, {"absorb", 0.4}});
        // The summoned unit has a fifth of the hit points and half the attack power, so it brings
        // in a weak extra fighter that dies soon.
        const std::string call = buff(
            "'target': '1', 'property': ['summoning'], 'times': 9, 'restore': 1, "
            "'dissipate': 1, 'value': [" +
            wolf + "]");
        const std::string arrow = row("dandao", json("{'dandaoType': 1, 'time': 0.7, 'sameSpeed': 1}"));
        const std::string stats = "'hp': 3000, 'attackPower': 400, 'speed': ";
        // Two heroes share the speed 100, and both sides field the same team, so equal turns occur
        // often and must be ordered alike in each run.
        const std::vector<Value> team = {
            hero(stats + "120", skill("'standSkill': 0, 'fly': 1, 'xixue': 20, 'buffs': [" + rage + "]")),
            hero(stats + "110", skill("'dandao': " + arrow + ", 'buffs': [" + poison + "]")),
            hero(stats + "100",
                 skill("'skillType': 4, 'atkTime': 4, 'interval': 0.2, 'attack': 0.3, 'buffs': [" + thorns + "]")),
            hero(stats + "100", "", {skill("'cd': 1, 'skillType': 3, 'atkMode': '', 'buffs': [" + call + "]")}),
            hero(stats + "90", "", {skill("'cd': 1, 'ai': 3, 'friend': 1, 'valueType': 1, 'attack': 3")}),
        };
        wave("atk", team);
        // A small first wave, so that the change of waves falls among effects that are still
        // running.
        wave("def", {team[3], team[1]});
        wave("def", team);
        for (const char* side : {"atk", "def"}) {
            summoner(side, {skill("'cd': 6, 'skillType': 1, 'dandao': " + arrow)}, "'texiao': 'portrait'");
            ability(side, "'type': 'rrcp', 'hitRate': 30, 'changeProp': {'up_comboDamage': 25}");
        }
    }
};

TEST_F(ReplayTest, AFightIsTheSameHeadlessAndAtAnyFrameRateAndSpeed) {
    std::set<std::uint64_t> checksums;
    std::string seen;
    for (int seed = 0; seed < 8; ++seed) {
        data.set("vTag", seed);
        start().runToEnd();
        // The eight fights must end differently. Otherwise equal checksums below could merely mean
        // that the checksum doesn't react to the fight.
        checksums.insert(battle->checksum());
        for (const double fps : {30, 60, 144}) {
            for (const double speed : {1.2, 1.7}) {
                Screen screen;
                EXPECT_EQ(screen.play(format(), fps, speed), battle->checksum()) << seed << " " << fps << " " << speed;
                EXPECT_FALSE(screen.startedWhileHeld);
                for (const auto& line : screen.lines) seen += line + "\n";
            }
        }
    }
    EXPECT_EQ(checksums.size(), 8u);
    // Guards the test itself: without these events the runs would agree without having tried the
    // hard cases. The entry with a line break looks for a death directly after a loss of 900 from
    // the poison.
    for (const char* feature : {"combo", " pet\n", "launch", " -150\n", " -900\ndeath", "revived", "steal"}) {
        EXPECT_NE(seen.find(feature), std::string::npos) << feature;
    }
}

using SampleReplayTest = SampleTables;

// The sample content has what no small table thinks of: transformations, executions, summoner overlays and more.
TEST_F(SampleReplayTest, RandomTeamsFightTheSameHeadlessAndShown) {
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const Value data = TeamDealer(seed).deal(static_cast<int>(seed % 7));
        for (const bool isAuto : {true, false}) {
            // Makes a new format for each battle, so the second one doesn't start from heroes that
            // the first has changed.
            const auto format = [&] { return make<FightFormat>(data, FightType::FIGHTTYPE_PVE, isAuto); };
            Battle headless(format());
            headless.start();
            headless.runToEnd();
            Screen screen;
            // Remainders by 3 and by 2 combine, so six successive seeds cover the six pairs of
            // frame rate and speed.
            const double fps = std::array{30.0, 60.0, 144.0}[seed % 3];
            EXPECT_EQ(screen.play(format(), fps, seed % 2 == 0 ? 1.2 : 1.7), headless.checksum()) << seed << isAuto;
            EXPECT_FALSE(screen.startedWhileHeld) << seed;
        }
    }
}

}
}
