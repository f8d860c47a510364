/*
 * Steps battles forward or runs them to their end and checks the order of turns, casts, hits,
 * buttons and entrances. Most tests describe both sides in data with the fixture's builders, start
 * a battle and then compare the lines collected in shown, or read the battle's own units. Some
 * pass a guide, whose hooks the battle calls as it runs; such a guide needs its battle pointer set
 * before start(). The tests at the end feed in broken or absurd input and try the barrier that
 * counts pending actions on its own.
 */
#include "tests/battle/BattleFixture.h"

#include <optional>
#include <utility>

#include "battle/ActionController.h"
#include "battle/HeroSkill.h"
#include "support/Log.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum UnitProperty;

using StepLoopTest = BattleFixture;

TEST_F(StepLoopTest, APartnerJoinsByChanceAndKeepsItsOwnSchedule) {
    wave("atk", {dummy("'speed': 140"), dummy("'speed': 100")});
    wave("def", {dummy("'speed': 90")});
    // Seed 0 first draws 60, seed 7 draws 0.
    startStepping();
    step(3);
    EXPECT_THAT(shown.only("turn"), ElementsAre("turn A0", "turn A1", "turn D0"));
    // Only A0 has a teammate next in the order. A1 acts at 30 with D0 due at 34, and D0 acts with
    // A0 due at 43, so neither draws for a partner.
    EXPECT_EQ(battle->drawCount(), 1);

    data.set("vTag", "7");
    startStepping();
    step();
    EXPECT_THAT(shown.only("turn"), ElementsAre("turn A0", "turn A1"));
    // A0 needs 3000 / 140, rounded up to 22, and runs 80 too far. Its next turn takes (3000 - 80)
    // / 140, rounded up to 21, and 22 + 21 = 43. A1 acted early as a partner, yet its next turn is
    // still 30 + 30, counted from its own time and not from A0's.
    EXPECT_EQ(attacker(0).stats()[NextActionTurn], 43);
    EXPECT_EQ(attacker(1).stats()[NextActionTurn], 60);
}

TEST_F(StepLoopTest, TheLastReadySkillIsCastAndOnlyNormalAttacksCoolDown) {
    const auto heal = [&](int factor, int cd) {
        return skill("'skillType': 8, 'friend': 1, 'valueType': 1, 'attack': " + std::to_string(factor) +
                     ", 'cd': " + std::to_string(cd));
    };
    // The last skill has no cooldown but finds no target, so it has to be passed over or it would
    // be picked each time.
    wave("atk", {hero("", heal(1, 0), {heal(2, 2), heal(3, 2), skill("'ai': 3, 'friend': 1")})});
    wave("def", {dummy()});
    startStepping();
    step(5);
    // Two normal attacks bring both cooldowns from 2 to 0. The later skill in the list then goes
    // first with 300, the earlier one follows with 200, and with both cooling down again the
    // normal attack returns.
    EXPECT_THAT(shown.only("hit"), ElementsAre("hit A0 100", "hit A0 100", "hit A0 300", "hit A0 200", "hit A0 100"));
}

TEST_F(StepLoopTest, AKillInTheThirtiethTurnIsStillALoss) {
    // A turn is two casts here, so the sixtieth ends the thirtieth.
    for (const auto& [casts, outcome] : {std::pair(59, Outcome::Won), std::pair(60, Outcome::Lost)}) {
        // The killing skill waits for casts - 1 normal attacks: with a cooldown of 58 it is the
        // 59th cast, with 59 it is the 60th. The turn limit is what turns the second kill into a
        // loss.
        const std::string cd = "'cd': " + std::to_string(casts - 1);
        // wave() adds to data, so the second round must begin with an empty object.
        data = Value::object();
        wave("atk", {hero("", skill("'skillType': 6"), {skill("'attack': 1000, " + cd)})});
        wave("def", {dummy()});
        start().runToEnd();
        EXPECT_TRUE(defender().died());
        EXPECT_EQ(battle->outcome(), outcome);
    }
}

TEST_F(StepLoopTest, AttackersCarryTheirWoundsAndLastingBuffsIntoTheNextWave) {
    // The two buffs differ only in 'dissipate', which decides below whether a buff survives the
    // change of wave.
    const std::string lasting = buff("'target': '22', 'times': 999");
    const std::string passing = buff("'target': '22', 'times': 999, 'dissipate': 1");
    wave("atk", {hero()});
    wave("atk", {hero("'hp': 7")});
    wave("def", {hero("'hp': 1, 'speed': 110", skill("'buffs': [" + lasting + "," + passing + "]"))});
    // A wave with nobody in it is passed without a fight and still adds one to the stage count.
    wave("def", {});
    wave("def", {0, dummy("'hp': 1")});
    start().runToEnd();
    EXPECT_EQ(battle->outcome(), Outcome::Won);
    // Each wave that ended counts, the last one too.
    EXPECT_EQ(battle->stageCount(), 3);
    // The hero of the first attacking wave is still standing with its one wound. It was neither
    // healed between the waves nor replaced by the second attacking wave, whose hero has 7 hit
    // points.
    EXPECT_EQ(attacker().stats().hp(), 10000 - 98);
    EXPECT_EQ(attacker().buffs().stackCount(lasting), 1);
    EXPECT_EQ(attacker().buffs().stackCount(passing), 0);
}

TEST_F(StepLoopTest, ReportsTheLastDefenders) {
    wave("atk", {hero("'attackPower': 1000", skill("'ai': 2, 'breakArma': 100, 'breakArmaPer': 1"))});
    wave("def", {hero("'hp': 1, 'defence': 30, 'speed': 1", "", {skill("'cd': 4"), skill("'cd': 2")}), 0, 0});
    summoner("def", {skill("'cd': 5"), skill("'cd': 3")});
    start().runToEnd();
    // Seats 1 and 2 are both empty, so the argument decides what they report: 0 gives 0 and null
    // gives -1. Seat 0 has lost its whole defence of 30, hence -30. The cooldowns are still the
    // full ones of the hero and the summoner.
    EXPECT_EQ(battle->defState(json("[9, 0, null]")),
              json("{'hp': [0, 0, -1], 'shield': [-30, 0, -1], 'cds': [[4, 2], [], []], 'rcd': [5, 3]}"));
}

TEST_F(StepLoopTest, ASummonerCastsWithAFifthOfItsHeroesStatsAndOnlyOpenBuffs) {
    // Both buffs have the same fields, so only the number beside each id in the skill's 'buffs'
    // tells them apart: 2 is open to this summoner and 3 is not.
    const std::string open = buff("'times': 99");
    const std::string closed = buff("'times': 99");
    wave("atk", {dummy("'attackPower': 301, 'speed': 100"), 0, dummy("'attackPower': 302")});
    wave("def", {dummy()});
    summoner("atk",
             {skill("'valueType': 1, 'lvAttack': 0.25, 'cd': 1, 'buffs': {'" + open + "': 2, '" + closed + "': 3}")},
             "'texiao': 'portrait'");
    summoner("def", {skill()});
    // The skill still has its cooldown of 1, so this press queues nothing. The step after it
    // brings the cooldown down.
    startStepping(false).skillReady(0);
    step();
    EXPECT_THAT(shown.only("queued"), IsEmpty());

    battle->skillReady(0);
    // Pressed twice on purpose: a skill that is queued already must not be queued again.
    battle->skillReady(0);
    step(2);
    EXPECT_THAT(shown.only("queued"), ElementsAre("queued 0"));
    // The defender's summoner never casts in a manual fight.
    EXPECT_THAT(shown.only("hit"), ElementsAre("hit D0 180"));
    EXPECT_EQ(defender().buffs().stackCount(open), 1);
    EXPECT_EQ(defender().buffs().stackCount(closed), 0);
    // The hero of the first seat is given, though the one in the third seat has the higher attack.
    EXPECT_EQ(&battle->player(Team::Attacker)->getSumHero(), &attacker(0));
}

TEST_F(StepLoopTest, AnAutomaticSkillWithoutTargetsWaitsForTheClockAndUsesRunOut) {
    wave("atk", {dummy("'speed': 100")});
    wave("def", {dummy()});
    summoner("atk", {skill("'skillType': 6"), skill("'ai': 3, 'friend': 1")});
    // The exclusive piece answers to slot 3, and its 'skillCt' of 2 is the number of casts it has.
    const std::string piece = row("excEquip", {{"skillId", skill()}, {"skillCt", 2}});
    data.edit("exEq").edit("atk").push({{"id", piece + "_0"}});
    startStepping();
    step(6);
    // Slot 1 is missing because its skill finds no target. Slot 3 comes twice and then no more, as
    // its two uses are spent.
    EXPECT_THAT(shown.only("queued"), ElementsAre("queued 0", "queued 3", "queued 3", "queued 0"));
    EXPECT_EQ(shown.only("turn").size(), 2u);
}

// A summoner takes a number for its pending id before it is built as a unit, which then takes its own.
TEST_F(StepLoopTest, ASummonerTakesTwoNumbersOfTheBattle) {
    wave("atk", {dummy()});
    wave("def", {dummy()});
    summoner("atk", {skill()});
    startStepping();
    EXPECT_EQ(attacker().fightId(), "hero1");
    // The number skipped here, hero2, went to the summoner's pending id. Taking ids in another
    // order would rename every later unit.
    EXPECT_EQ(battle->player(Team::Attacker)->fightId(), "hero3");
    EXPECT_EQ(defender().fightId(), "hero4");
}

// A cast tells its button the cooldown and then covers it; the button of a skill without a cooldown is covered first
// and so is ready again at once.
TEST_F(StepLoopTest, AButtonIsToldItsCooldownAndCoveredByItsCast) {
    wave("atk", {dummy()});
    wave("def", {dummy("'speed': 100")});
    summoner("atk", {skill()});
    startStepping();
    step(2);
    EXPECT_THAT(shown.only("button"),
                ElementsAre("button 0 covered", "button 0 at 1.000000", "button 0 covered", "button 0 at 1.000000"));
}

TEST_F(StepLoopTest, AButtonOfASkillWithACooldownIsToldItFirstAndThenCovered) {
    wave("atk", {hero()});
    // With a speed of 1 its first turn is due at 3000, so it does not act within these two steps.
    wave("def", {hero("'hp': 100000, 'speed': 1")});
    summoner("atk", {skill("'cd': 1")});
    startStepping();
    step(2);
    // The hero's attack has made the skill ready, and its cast starts the cooldown again.
    EXPECT_THAT(shown.only("button"), ElementsAre("button 0 at 1.000000", "button 0 at 0.000000", "button 0 covered"));
}

// A summoner's pick presses the attacker's button of the same slot, so the defender's pick of its second skill queues
// the attacker's second as well.
TEST_F(StepLoopTest, TheDefendersAutomaticPickQueuesTheAttackersSkillOfThatSlot) {
    wave("atk", {dummy()});
    wave("def", {dummy("'speed': 100")});
    summoner("atk", {skill(), skill("'attack': 2")});
    // The cooldown of 9 rules out the first skill, which leaves the second as the only one the
    // defender can pick.
    summoner("def", {skill("'cd': 9"), skill("'attack': 3")});
    startStepping();
    step(3);
    EXPECT_THAT(shown.only("queued"), ElementsAre("queued 0", "queued 1", "queued 0"));
    EXPECT_THAT(shown.only("pressed"), ElementsAre("pressed 0", "pressed 1", "pressed 0"));
}

// The attacker's skill must itself be ready, and an exclusive piece is queued with no uses left: only its button
// refuses a tap then. Its cast takes the use, target or none.
TEST_F(StepLoopTest, TheDefendersPicksQueueOnlyWhatTheAttackerCanQueue) {
    wave("atk", {dummy()});
    wave("def", {dummy("'speed': 100")});
    // With a cooldown of 9 on both sides slot 0 cannot be queued in this one step, so only the
    // exclusive pieces are left.
    summoner("atk", {skill("'cd': 9")});
    summoner("def", {skill("'cd': 9")});
    const std::string piece = row("excEquip", {{"skillId", skill()}, {"skillCt", 0}});
    data.edit("exEq").edit("atk").push({{"id", piece + "_0"}});
    data.edit("exEq").edit("def").push({{"id", row("excEquip", {{"skillId", skill()}, {"skillCt", 2}}) + "_0"}});
    startStepping();
    step(1);
    EXPECT_THAT(shown.only("queued"), ElementsAre("queued 3"));
    // The count started at 0 and the cast took one, so it is allowed to go below zero.
    EXPECT_THAT(shown.only("uses"), ElementsAre("uses 3 -1"));
}

TEST_F(StepLoopTest, HeroStageSkillsAddUpAndThoseOfTheSummonerDoNot) {
    const auto heal = [&](const std::string& hits) {
        return "'skill': '" + skill("'skillType': 8, 'friend': 1, 'valueType': 1, 'atkTime': " + hits) + "'";
    };
    wave("atk", {dummy(), dummy(), dummy()});
    wave("def", {dummy()});
    ability("atk", "'type': 'hss', " + heal("1"));
    ability("atk", "'type': 'hss', " + heal("0"));
    ability("atk", "'type': 'rss', 'hitRate': 99, " + heal("1"));
    // One draw for each of the three abilities, all before the first step.
    EXPECT_EQ(startStepping().drawCount(), 3);
    step(3);
    // Three skills leave two hits, since the one with 'atkTime' 0 strikes nobody. The 'hss' heal
    // is the sum over three attackers, 3 * 100, while the 'rss' heal stays at 100.
    EXPECT_THAT(shown.only("hit"), ElementsAre("hit A0 300", "hit A0 100"));
    EXPECT_THAT(shown.only("turn"), IsEmpty());
}

/// Holds the attacker at 30 %, lets a hero drop in from the reserve to strike back, and ends the fight.
struct Script : BattleGuide {
    bool playOpening() override { return true; }
    void checkIntoAfk() override { battle->clockHeroes()[1]->setAfk(true); }
    bool checkSkillCD(const HeroSkill& skill) override { return skill.model().checkValue == "7" && skill.ready(); }

    // upHp is the change in hit points, negative for a loss. The first loss of 7000 or more is cut
    // to 7000, which leaves 3000 of 10000, and sets stage to 1 for checkDelayTurn(). Smaller
    // changes, and all changes after that, pass through unaltered.
    std::int32_t checkHeroHp(FightHero& hero, std::int32_t upHp) override {
        if (stage != 0 || upHp > -7000) return upHp;
        hero.setTempInvincible(true);
        stage = 1;
        return -7000;
    }

    // Plays one part of the script per call. Nothing happens until checkHeroHp() has set stage to
    // 1; then A1 drops in, and the next call makes it cast. The increment stands last, so that the
    // drop and the cast cannot fall into the same call.
    void checkDelayTurn() override {
        const auto heroes = battle->clockHeroes();
        const auto find = [&](const std::string& name) {
            // The result is dereferenced unchecked, so both names must be on the clock's list. A1
            // is found there even while it waits in the reserve.
            return *std::ranges::find(heroes, name, [](const FightHero* hero) { return nameOf(*hero); });
        };
        if (stage == 1) find("A1")->forceEntrance(Entrance::Drop);
        if (stage == 2) find("A1")->forceCast({find("A0")}, "340002");
        if (stage == 2 && priorSkill) find("A1")->setPriorSkill(*priorSkill);
        // The fight is declared over in the same call that forces the cast, and the cast still
        // plays: A1's strike and its heal are the last lines expected.
        if (stage == 2) battle->setFightOver();
        if (stage > 0) ++stage;
    }

    Battle* battle = nullptr;
    int stage = 0;
    /// Which listed skill the forced cast takes instead of the first.
    std::optional<std::size_t> priorSkill;
};

TEST_F(StepLoopTest, AGuideScriptsItsBattle) {
    wave("atk", {dummy(), hero("'speed': 1", "", {skill("'valueType': 1, 'cd': 50")})});
    wave("def", {hero("'attackPower': 50000", "", {skill("'checkValue': '7'")})});
    Script script;
    battle = std::make_unique<Battle>(format(false), &shown, &script);
    script.battle = battle.get();
    battle->start();
    // playOpening() returned true, so the battle holds after A0's entrance, however much time
    // passes, until resume() is called.
    battle->advance(60);
    EXPECT_THAT(shown.lines, ElementsAre("enter A0"));

    battle->resume();
    battle->runToEnd();
    // The hit is shown at its full 49000, although checkHeroHp() let only 7000 of it count.
    EXPECT_THAT(shown.lines, ElementsAre("enter A0", "turn D0", "strike D0", "hit A0 -49000", "enter A1", "turn A1",
                                         "map 340002", "strike A1", "hit A0 100"));
    // 10000 - 7000 from the cut blow + 100 from A1's heal.
    EXPECT_EQ(attacker().stats().hp(), 3100);
    EXPECT_FALSE(attacker().stats().untouchable());
    // The skill with a 'checkValue' ends with a cooldown of 9999, so it does not come round again.
    // The attacker's listed skill has none and keeps its own 50.
    EXPECT_EQ(defender().skills()[0].curCD(), 9999);
    EXPECT_EQ(defender().skills()[0].maxCD(), 9999);
    EXPECT_EQ(attacker(1).skills()[0].maxCD(), 50);
    EXPECT_EQ(battle->outcome(), Outcome::Won);
}

/// Keeps the second attacker in the reserve and brings it out with its summoning when the clock first turns.
struct Summons : BattleGuide {
    void checkIntoAfk() override { battle->clockHeroes()[1]->setAfk(true); }
    void checkDelayTurn() override {
        // The hook runs more than once in a fight, and the exchange makes sure that only the first
        // call forces the entrance.
        if (std::exchange(first, false)) battle->clockHeroes()[1]->forceEntrance(Entrance::Summon);
    }

    Battle* battle = nullptr;
    bool first = true;
};

// The figure has begun its flash or its summoning when the hero comes out of the reserve.
TEST_F(StepLoopTest, AHeroLeavesTheReserveOnceItsEntranceIsUnderWay) {
    wave("atk", {hero(), hero()});
    wave("def", {dummy()});
    Summons guide;
    battle = std::make_unique<Battle>(format(), &shown, &guide);
    guide.battle = battle.get();
    battle->start();
    battle->advance(6);
    // Both heroes begin in the reserve, and for each the line of its flash or summoning must stand
    // before its 'out'.
    EXPECT_THAT(shown.entrances,
                ElementsAre("reserve A1", "reserve A0", "flash A0", "out A0", "summon A1", "out A1", "shake A1"));
}

/// Lets the slow attacker act at the first turn of the clock, by its own choice.
struct Hurry : BattleGuide {
    void checkDelayTurn() override {
        // The exchange lets the wish be made once only; made at each call, it would put A1 first
        // again and again.
        if (!std::exchange(hurried, true)) battle->clockHeroes()[1]->setPriorAction(true);
    }

    Battle* battle = nullptr;
    bool hurried = false;
};

TEST_F(StepLoopTest, AHeroThatTheGuideHurriesActsFirstAndAlone) {
    wave("atk", {hero("'speed': 200"), hero("'speed': 1")});
    wave("def", {dummy()});
    Hurry guide;
    battle = std::make_unique<Battle>(format(), &shown, &guide);
    guide.battle = battle.get();
    battle->start();
    // start() by itself does not turn the clock, so the guide has not been asked yet.
    EXPECT_FALSE(battle->clockHeroes()[1]->priorAction());
    battle->advance(6);
    ASSERT_FALSE(shown.only("turn").empty());
    // By speed A0 would be due at 3000 / 200 = 15 and A1 not before 3000, so only the guide can
    // have put A1 first.
    EXPECT_EQ(shown.only("turn").front(), "turn A1");
    // The clock has taken the wish.
    for (const FightHero* hero : battle->clockHeroes()) EXPECT_FALSE(hero->priorAction());
}

TEST_F(StepLoopTest, AForcedCastTakesTheListedSkillTheGuideNames) {
    // Index 1 names the second listed skill, whose 'attack' of 3 heals 300. Index 7 is beyond the
    // list, and the cast falls back to the first skill and heals 100.
    for (const auto& [index, lastHit] : {std::pair<std::size_t, std::string>{1, "hit A0 300"}, {7, "hit A0 100"}}) {
        // Each round needs its own case, since waves and shown lines would otherwise pile up from
        // one round to the next.
        BattleCase fight;
        fight.wave("atk", {fight.dummy(), fight.hero("'speed': 1", "",
                                                     {fight.skill("'valueType': 1, 'cd': 50"),
                                                      fight.skill("'valueType': 1, 'attack': 3, 'cd': 50")})});
        fight.wave("def", {fight.hero("'attackPower': 50000", "", {fight.skill("'checkValue': '7'")})});
        Script script;
        script.priorSkill = index;
        fight.battle = std::make_unique<Battle>(fight.format(false), &fight.shown, &script);
        script.battle = fight.battle.get();
        fight.battle->start();
        fight.battle->advance(60);
        fight.battle->resume();
        fight.battle->runToEnd();
        EXPECT_EQ(fight.shown.only("hit").back(), lastHit) << index;
    }
}

TEST_F(StepLoopTest, AListedSkillSpeaksOnlyOnceItsAttackHasStarted) {
    wave("atk", {hero("'speed': 200", "", {skill("'isSkill': 1, 'standSkill': 0, 'cd': 50")})});
    wave("def", {dummy()});
    start().runToEnd();
    // The name comes before the hero sets out, but the voice has to wait until the approach has
    // begun.
    EXPECT_THAT(shown.attackSteps, ElementsAre("name A0", "approach A0", "voice A0"));
}

TEST_F(StepLoopTest, AHurtCountNeverFallsBelow0) {
    wave("atk", {dummy()});
    wave("def", {dummy()});
    startStepping();
    const int pending = battle->pendingCount();
    // The battle's own unit, changed here as a cast would change it.
    HeroReaction& reaction = const_cast<FightHero&>(defender()).reaction();
    // Clamped to 0, and a hero without open hurts must not touch the number of pending actions.
    reaction.setHurtCount(-2);
    EXPECT_EQ(reaction.hurtCount(), 0);
    EXPECT_EQ(battle->pendingCount(), pending);
    reaction.setHurtCount(2);
    EXPECT_EQ(reaction.hurtCount(), 2);
    // Two hurts of one unit are a single pending action, so the total rises by 1 and not by 2.
    EXPECT_EQ(battle->pendingCount(), pending + 1);
}

TEST(BrokenFights, EndInAWinOrALoss) {
    using Build = void (*)(BattleFixture&);
    const std::tuple<std::string, Outcome, Build> cases[] = {
        {"no data", Outcome::Lost, [](BattleFixture& f) { f.data = "oops"; }},
        {"no attacker", Outcome::Lost, [](BattleFixture& f) { f.wave("def", {f.hero()}); }},
        {"no defending wave", Outcome::Won, [](BattleFixture& f) { f.wave("atk", {f.hero()}); }},
        {"no rows", Outcome::Lost,
         [](BattleFixture& f) {
             // Mixes ids that have no row with values of the wrong kind, such as a number in place
             // of a wave, a text in place of a number and a fight id of 1e99.
             f.data = json(
                 "{'form': {'atk': [[{'id': 49999}]], 'def': [[{'id': 'x_y', 'eq': [7], 'sk': 3}], 5]}, "
                 "'roleInfo': {'atk': {'sid': 259999, 'propUp': {'1': 'x'}}, 'def': 4}, 'fightId': 1e99, "
                 "'roleSkill': {'def': [{'': 1, '109999': -1e30}]}, 'dragon': {'atk': 1}, "
                 "'exEq': {'atk': [null, {'id': '589999_1', 'stone': ['x']}]}, 'vTag': '3_4'}");
         }},
        {"everybody stunned for ever", Outcome::Lost,
         [](BattleFixture& f) {
             for (const char* side : {"atk", "def"}) {
                 // The wait for a turn is a distance divided by the speed, so 0 is its edge case.
                 // As nobody can strike, only the turn limit can end this fight, and that is a
                 // loss.
                 f.wave(side, {f.hero("'speed': 0")});
                 f.ability(side, "'changeProp': {'dizzy': 1}");
             }
         }},
        {"a summoner that never stops healing", Outcome::Lost,
         [](BattleFixture& f) {
             f.wave("atk", {f.hero()});
             f.wave("def", {f.hero()});
             f.summoner("def", {f.skill("'valueType': 1")});
         }},
        {"a seventh seat", Outcome::Won,
         [](BattleFixture& f) {
             f.wave("atk", {f.hero("'attackPower': 1e6", "", {f.skill("'skillType': 3, 'cd': 1")})});
             // Six empty seats come first, which puts the dummy at index 6.
             f.wave("def", {0, 0, 0, 0, 0, 0, f.dummy()});
         }},
    };
    for (const auto& [name, outcome, build] : cases) {
        BattleCase fight;
        build(fight);
        fight.start().runToEnd();
        EXPECT_EQ(fight.battle->outcome(), outcome) << name;
        EXPECT_EQ(fight.battle->pendingCount(), 0) << name;
    }
}

TEST(BrokenFights, SurviveAbsurdNumbers) {
    for (const std::string number : {"2147483647", "-2147483648", "1e300", "-1e300", "'x'", "-1"}) {
        // Gives every listed key the same number as raw text: for 'times' and 'stack' with -1 it
        // returns 'times': -1, 'stack': -1. That also lets the quoted 'x' stand where a number
        // belongs.
        const auto all = [&](std::initializer_list<const char*> keys) {
            std::string fields;
            for (const char* key : keys) fields += std::string(fields.empty() ? "'" : ", '") + key + "': " + number;
            return fields;
        };
        BattleCase fight;
        const std::string curse = fight.buff(
            "'property': ['rate_hp', 'up_hp', 'up_speed', 'summoning', 'changeAvaId', "
            "'up_mock'], 'restore': 1, 'value': [" +
            number + "], " + all({"times", "stack"}));
        // The skill carries the curse, so each cast brings the absurd buff along with its own
        // absurd figures.
        const std::string wild = fight.skill(
            "'ai': 1, 'buffs': [" + curse + "], " +
            all({"attack", "xixue", "breakArma", "breakArmaPer", "delay", "interval", "atkTime", "crit", "cd"}));
        for (const char* side : {"atk", "def"}) {
            // The same skill serves as a normal attack, as a listed skill and as the summoner's,
            // so each way of casting meets the number.
            fight.wave(side, {fight.hero(all({"hp", "attackPower", "speed", "startSpeed", "mock", "critPower"}), wild),
                              fight.hero("'mock': 2147483647", wild), fight.hero("", "", {wild})});
            fight.summoner(side, {wild});
            fight.ability(side, "'changeProp': {" + all({"up_fenlie", "rate_fenlie", "rate_xixue", "shield"}) + "}");
        }
        fight.start().runToEnd();
        // Either outcome will do; what counts is that the fight ends and leaves nothing pending.
        EXPECT_TRUE(fight.battle->outcome()) << number;
        EXPECT_EQ(fight.battle->pendingCount(), 0) << number;
    }
}

TEST(StepBarrier, NamesWhatWaitsAndTellsWhatComesAndGoes) {
    std::vector<std::string> lines;
    // Locals are destroyed in reverse order, so lifetime, declared after lines, ends while the
    // vector the handler writes to still exists.
    Lifetime lifetime;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) { lines.push_back(line); });
    ActionController barrier;
    // All prefixes share one counter, so the second id is hero2 and not hero1. The test expects
    // the counter at its start.
    EXPECT_EQ(ActionController::getFightId("effect"), "effect1");
    EXPECT_EQ(ActionController::getFightId("hero"), "hero2");

    PendingId hurt("hurt_hero2");
    barrier.addAction(hurt);
    barrier.addAction(hurt);
    EXPECT_EQ(barrier.pendingCount(), 1);
    barrier.removeAction(hurt);
    barrier.removeAction(hurt);
    EXPECT_EQ(barrier.pendingCount(), 0);
    // Adding an id twice counts once and logs once. The pending count is logged when the removal
    // empties the barrier, and a second removal logs an error without taking the count below 0.
    EXPECT_THAT(lines, ElementsAre("ActionController addAction: hurt_hero2",
                                   "ActionController removeAction: hurt_hero2", "ActionController pending: 0",
                                   "ActionController removeAction error: hurt_hero2 is not pending"));
}

}
}
