/*
 * Plays small fights built from JSON fragments and compares what a Recorder was shown with the
 * order and numbers that the battle rules give. A test fills the tables with heroes and skills,
 * starts a battle, lets it take steps or run to its end, and then reads hits, text lines and
 * flight times from shown. Expected damages follow from a fixed sequence of draws, so one draw
 * more or less ahead of a value shifts it. Units are named by side and seat, with empty seats
 * counted. Table-driven tests make a new BattleCase for each row, so no state carries over.
 */
#include "tests/battle/BattleFixture.h"

#include <cmath>
#include <optional>

#include "battle/FightCalculator.h"
#include "battle/FightSkill.h"
#include "model/skill/AbilityData.h"
#include "support/Log.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum UnitProperty;

using CastTest = BattleFixture;

// Keeps the order in which the hits were shown and repeats a unit that was struck twice, so a
// comparison checks order and count as well as names.
std::vector<std::string> targetsOf(const Recorder& shown) {
    std::vector<std::string> names;
    for (const auto& hit : shown.hits) names.push_back(nameOf(hit.target()));
    return names;
}

// With seed 0 the first hit draws: its target, 98 % of the damage, 29 for the crit, 47 for the dodge, the armour's
// protection, and 103 % of the armour break. That breaks 51.5, rounded to 52, of 300 armour, so the plain damage is
// (1000 x 1.5 - 248 + 200 - 50) x 0.98 = 1373.96.
TEST(Damage, FollowsTheFormula) {
    // The strings are pasted into JSON text. The attacker and defender parts follow other
    // properties and so begin with a comma; the two changes stand alone between braces and must
    // not.
    struct Case {
        std::string attacker, defender, attackerChange, defenderChange;
        int value, armor, draws;
    };
    // A rate passes when it reaches its draw: 'crit': 29 meets the 29, while 30 less a tenacity of
    // 2 stops at 28. In the same way 'dodge': 47 evades and 46 doesn't.
    const Case cases[] = {
        {"", "", "", "", -1373, 52, 6},
        {", 'crit': 29", "", "", "", -2060, 52, 6},
        {", 'crit': 30", ", 'tenacity': 2", "", "", -1373, 52, 6},
        {"", ", 'dodge': 47", "", "", 0, 0, 4},
        {"", ", 'dodge': 46", "", "", -1373, 52, 6},
        {"", "", "", "'invincible': 1", 0, 0, 4},
        {"", "", "", "'armorProtect': 100", -1323, 0, 4},
        {"", ", 'defence': 5000", "", "", -245, 52, 6},
        {"", "", "", "'upDamageResistance': 50.9", -686, 52, 6},
        {"", "", "", "'upDamageResistance': 250", 0, 52, 6},
        {"", "", "", "'shield': 373", -1000, 52, 6},
        {"", "", "'damageAddition': [101, 20]", "", -1648, 52, 6},
        {"", "", "'damageAddition': [100, 20]", "", -1373, 52, 6},
        {", 'defence': 200", "", "'armorRecover': [101, 10]", "", -1373, 32, 6},
        {"", "", "'up_execute': 100", "'shield': 5000", -10000, 52, 6},
        {"", "", "'up_comboDamage': 50", "", -1373, 52, 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.attacker + test.defender + test.attackerChange + test.defenderChange);
        BattleCase fight;
        // A factor of 1 makes one point of crit or dodge worth one percent, so the points in the
        // table compare directly with the draws.
        fight.options.set("fight_param_per_unit", json("{'crit': 1, 'dodge': 1}"));
        fight.wave("atk", {fight.hero("'attackPower': 1000, 'magicPower': 200, 'breakArmor': 60" + test.attacker,
                                      fight.skill("'attack': 1, 'lvAttack': 0.5, 'breakArma': 40, "
                                                  "'breakArmaPer': 0.5"))});
        fight.wave("def", {fight.dummy("'defence': 300, 'magicDefence': 50" + test.defender)});
        fight.ability("atk", "'changeProp': {" + test.attackerChange + "}");
        fight.ability("def", "'changeProp': {" + test.defenderChange + "}");
        fight.startStepping();
        fight.step();

        ASSERT_EQ(fight.shown.hits.size(), 1u);
        // Fractions are dropped: a crit gives 1373.96 x 1.5 = 2060.94, an addition of 20 % gives
        // 1648.75, and a resistance of 50.9 counts as 50 and leaves 686.98. With the armour
        // protected the full 300 counts: (1500 - 300 + 200 - 50) x 0.98 = 1323. A shield takes its
        // 373 off the finished 1373, but an execution passes a shield of 5000 and takes the whole
        // 10000.
        EXPECT_EQ(fight.shown.hits[0].value, test.value);
        // Armour that the attacker recovers is set against what it broke: 10 % of its own defence
        // of 200 is 20, and 52 - 20 = 32.
        EXPECT_EQ(fight.shown.hits[0].armor, test.armor);
        // A dodge, invincibility or full armour protection ends at four draws, because the
        // protection and the spread of the break are then not drawn. The count catches a changed
        // draw even where the damage happens to agree.
        EXPECT_EQ(fight.battle->drawCount(), test.draws);
        // Computed and shown hit points must meet again once the step is over; a hit shown twice
        // or not at all would part them.
        EXPECT_EQ(fight.defender().stats().hp(), 10000 + test.value);
        EXPECT_EQ(fight.defender().showHp(), 10000 + test.value);
    }
}

// The expected lists are in the order of striking. A list with one name also shows that the skill
// type doesn't spread to neighbours, and an empty one that the cast found no target.
TEST(Targets, FollowTheSkillsTypeAndPick) {
    // The first draw is 60 of 100, so 0 of 5; the second is 3 of 4. By taunt it is 2 of 4.
    const std::tuple<std::string, std::vector<std::string>> cases[] = {
        {"'skillType': 0", {"D0"}},
        {"'skillType': 0, 'ai': 1", {"D4"}},
        {"'skillType': 0, 'ai': 2", {"D1"}},
        {"'skillType': 0, 'ai': 3", {}},
        {"'skillType': 1", {"D0", "D1", "D2", "D4", "D5"}},
        {"'skillType': 2", {"D4", "D0"}},
        {"'skillType': 2, 'ai': 2", {"D1"}},
        {"'skillType': 3", {"D1", "D0", "D2"}},
        {"'skillType': 4, 'atkTime': 1", {"D4"}},
        {"'skillType': 5, 'targetCount': 2", {"D0", "D5"}},
        {"'skillType': 7", {}},
        {"'skillType': 8, 'friend': 1", {"A1"}},
        {"'skillType': 9", {"D0", "D1", "D2", "D4", "D5", "A1"}},
        {"'skillType': 10, 'atkTime': 2", {"D0", "D5"}},
        {"'skillType': 11, 'atkTime': 4, 'friend': 1", {"A1"}},
    };
    for (const auto& [fields, expected] : cases) {
        BattleCase fight;
        // Taunt weighs the random pick. D0 counts twice through its own 'mock', D4 and D5 once
        // each through this list, which makes D0, D0, D4, D5; entry 2 of those is D4, the result
        // for 'ai': 1.
        fight.options.set("upMock", json("[0, 0, 0, 0, 1, 1]"));
        // Seat 0 stays empty so that the caster is A1. A skill for friends that answered with seat
        // 0 instead of the caster would be noticed.
        fight.wave("atk", {0, fight.hero("", fight.skill(fields))});
        // D1 and D2 tie at 900 hit points, and 'ai': 2 settles the tie for the lower seat. Seat 3
        // is empty, so D3 must not appear in the lists of the area skills, and the seats after it
        // keep their numbers.
        fight.wave("def", {fight.dummy("'mock': 2"), fight.dummy("'hp': 900"), fight.dummy("'hp': 900"), 0,
                           fight.dummy(), fight.dummy()});
        fight.startStepping();
        fight.step();
        EXPECT_EQ(targetsOf(fight.shown), expected) << fields;
    }
}

// With seed 0 the armour step draws 34 for the protection and then a spread of 98 %.
TEST(Damage, TheArmourStepGivesTheDefenceLeftAndWhatItBroke) {
    // The two numbers of result, the defence left and the amount broken, add up to the 300 of the
    // target in each row. upArmor is the same loss as the target's own stats keep it, with a
    // negative sign.
    struct Case {
        double armorProtect;
        std::int32_t breakArma;
        std::pair<std::int32_t, std::int32_t> result;
        double upArmor;
        int draws;
    };
    const Case cases[] = {
        {0, 25, {275, 25}, -25, 2},   // 25 x 98 x 0.01 = 24.5, rounded half up
        {0, 400, {0, 300}, -300, 2},  // no more is broken than there is
        {34, 25, {300, 0}, 0, 1},     // the protection holds at its draw
        {100, 25, {300, 0}, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.breakArma);
        BattleCase fight;
        fight.wave("atk", {fight.dummy()});
        fight.wave("def", {fight.dummy("'defence': 300")});
        fight.startStepping();
        // The battle's own units, changed here as a cast would change them.
        auto& target = const_cast<FightHero&>(fight.defender());
        target.set(ArmorProtect, test.armorProtect);
        // A calculator of its own begins at the first draw of seed 0 and counts the armour step
        // alone, apart from the battle's draws. A protection of 0 still costs its draw, while one
        // of 100 is decided without a draw.
        FightCalculator calculator(0, {});

        EXPECT_EQ(calculator.checkResistance(target, test.breakArma, 1), test.result);
        EXPECT_EQ(target.stats()[UpArmor], test.upArmor);
        EXPECT_EQ(calculator.drawCount(), test.draws);
    }
}

TEST_F(CastTest, ACastIsShownOnlyOnce) {
    wave("atk", {hero("", skill("'atkTime': 2"))});
    wave("def", {dummy()});
    startStepping();
    // With the second showing switched on, the two strikes of 'atkTime': 2 must still be recorded
    // twice and not four times, and their damage must leave the shown hit points once.
    shown.showAgain = true;
    step();
    EXPECT_EQ(shown.hits.size(), 2u);
    EXPECT_EQ(defender().showHp(), defender().stats().hp());
}

// Starts two battles from the same tables: the first refuses the selection, the second, started as
// a manual fight, accepts it.
TEST_F(CastTest, TheFocusTargetCountsOnlyInAManualFightAndEndsWithItsDeath) {
    wave("atk", {hero("", skill("'canSelect': 1"))});
    wave("def", {dummy(), dummy("'hp': 1")});
    EXPECT_FALSE(startStepping().selectHero(Team::Defender, 1));

    EXPECT_TRUE(startStepping(false).selectHero(Team::Defender, 1));
    // The first step kills D1, which has 1 hit point, so the second step has to fall back to D0
    // although the selection was never withdrawn.
    step(2);
    EXPECT_THAT(targetsOf(shown), ElementsAre("D1", "D0"));
    EXPECT_FALSE(battle->selectHero(Team::Defender, 1));
}

TEST_F(CastTest, SplitDamageReachesTheColumnAndItsRateCountsTwice) {
    wave("atk", {hero("'attackPower': 1000", skill("'ai': 2"))});
    wave("def", {dummy(), dummy("'hp': 9000"), dummy(), dummy()});
    ability("atk", "'changeProp': {'up_fenlie': 19, 'rate_fenlie': 1}");
    // These hold what the callback saw, because the cast is examined after the step has ended. The
    // record is a copy, while skillHolder is just an address to compare.
    std::optional<SkillValue> record;
    const FightItem* skillHolder = nullptr;
    std::int32_t multiple = 0;
    Point aim;
    startStepping();
    shown.onCast = [&](const FightSkill& cast) {
        // The test for record keeps the attacker's first cast and ignores later ones, which would
        // overwrite it.
        if (cast.user().team() != Team::Attacker || record) return;
        record = cast.skillValues().front();
        skillHolder = &cast.skill().user();
        multiple = cast.multiple();
        aim = cast.targetPos();
    };
    step();
    // 'ai': 2 picks the lowest hit points without a draw, so the first draw goes to the spread and
    // gives 90 %: 1000 x 0.9 = 900. The split stat is 19 + 1 = 20, which the rate of 1 doubles to
    // 40 %: 900 x 0.4 = 360. D3 isn't next to D1 and gets nothing.
    EXPECT_THAT(shown.only("hit"), ElementsAre("hit D1 -900", "hit D0 -360", "hit D2 -360"));
    // The record reads field by field as well, the main entry first and then those that it split off.
    ASSERT_TRUE(record);
    EXPECT_THAT(record->targets(), ElementsAre(&defender(1), &defender(0), &defender(2)));
    EXPECT_THAT(record->dmgs(), ElementsAre(-900, -360, -360));
    // In both lists 1 is a factor and not a flag: the hit landed, and its damage wasn't raised by
    // a crit.
    EXPECT_THAT(record->dodges(), ElementsAre(1, 1, 1));
    EXPECT_THAT(record->crits(), ElementsAre(1, 1, 1));
    EXPECT_THAT(record->zhansha(), ElementsAre(false, false, false));
    EXPECT_EQ(skillHolder, &attacker());
    EXPECT_EQ(multiple, 1);
    EXPECT_EQ(aim.x, defender(1).place().x);
    EXPECT_EQ(aim.y, defender(1).place().y);
    // Every computed hit counts towards what the hit points come to, split damage too.
    EXPECT_EQ(defender(1).targetHp(), 8100);
    EXPECT_EQ(defender(0).targetHp(), 9640);
    EXPECT_EQ(defender(3).targetHp(), 10000);
}

// The skill's effect comes first, its number once the shown hit points have changed, and its sound and shake after the
// target's reaction.
TEST_F(CastTest, AHitShowsItsEffectThenItsNumberThenTheHurtThenItsSoundAndShake) {
    wave("atk", {hero()});
    wave("def", {dummy()});
    start().runToEnd();
    // The fight goes on to its end and records more moments than these four. The check has to be
    // an ASSERT, since begin() + 4 would be invalid on a shorter list.
    ASSERT_GE(shown.moments.size(), 4u);
    EXPECT_THAT(std::vector(shown.moments.begin(), shown.moments.begin() + 4),
                ElementsAre("effect D0", "hit D0", "hurt D0", "ended D0"));
}

TEST_F(CastTest, LifeStealIsShownAlsoWhenTheLastHitFindsNobody) {
    // The first of three strikes kills the target with its 500 hit points, so the other two find
    // nobody, and the interval of 2 s passes twice after it.
    wave("atk", {hero("'attackPower': 1000", skill("'atkTime': 3, 'interval': 2, 'xixue': 10"))});
    wave("def", {dummy("'hp': 500")});
    // Starts the attacker at 5000 of 10000, which leaves room for the stolen life to be added.
    ability("atk", "'changeProp': {'up_hp': -5000, 'rate_xixue': 5}");
    start().runToEnd();
    // The steal is a share of the damage computed, not of the 500 that the target had left: 10 %
    // from the skill and 5 % from the rate make 15 % of 980, which is 147.
    EXPECT_THAT(shown.only("steal"), ElementsAre("steal A0 147"));
    EXPECT_EQ(attacker().stats().hp(), 5147);
    // The two empty hits still had their time.
    EXPECT_EQ(battle->time(), timing::kArrival + toMicros(0.2 + 4) + timing::kResultDelay);
}

TEST_F(CastTest, StolenLifeShowsItsEffectBeforeTheShownHitPointsRiseAndItsNumberAfter) {
    wave("atk", {hero("'attackPower': 1000", skill("'xixue': 10"))});
    // At speed 200 the defender strikes in the first step, so the attacker is already hurt when it
    // steals in the second. At full hit points there would be no rise to see.
    wave("def", {hero("'attackPower': 1000, 'speed': 200")});
    startStepping();
    step(2);
    const auto stolen = shown.only("steal");
    ASSERT_EQ(stolen.size(), 1u);
    // The amount is read out of the recorded line, after the prefix "steal A0 ", because it
    // depends on draws that this test doesn't fix.
    const std::int32_t amount = std::stoi(stolen.front().substr(std::string("steal A0 ").size()));
    ASSERT_EQ(shown.drainHps.size(), 2u);
    // The first entry is taken at the effect, the second at the number. The first lies far enough
    // below 10000 that the rise isn't cut off at the maximum.
    EXPECT_LT(shown.drainHps[0], 10000 - amount);
    EXPECT_EQ(shown.drainHps[1], shown.drainHps[0] + amount);
}

TEST_F(CastTest, ProjectilesFlyFromTheStrikePlaceAndBeamsChain) {
    // Stores the projectile as a row and refers to it by the id that row() returns; the remaining
    // skill fields are appended as text.
    const auto flying = [&](const std::string& projectile, const std::string& fields) {
        return skill("'dandao': " + row("dandao", json(projectile)) + ", " + fields);
    };
    // At 'sameSpeed': 1 and a time of 0.64 s the flight takes 1 ms per unit of distance. The
    // offsets at the start and the end shorten the way by 15 + 5 = 20 units.
    const std::string arrow = "{'dandaoType': 1, 'time': 0.64, 'sameSpeed': 1, 'startX': 15, 'endX': 5}";
    wave("atk", {hero("", flying(arrow, "'ai': 2"),
                      {flying(arrow, "'ai': 2, 'standSkill': 0, 'cd': 1, 'atkMode': 'stand'"),
                       flying("{'dandaoType': 3}", "'skillType': 10, 'atkTime': 2, 'cd': 1")})});
    wave("def", {dummy("'hp': 5000"), dummy()});
    startStepping();
    step(3);
    // From seat to seat it is 320 units, less 20 gives 300 ms. The last arrow is loosed nearer to
    // its target: 65 ms mean 65 + 20 = 85 units. The beams between them have a set time that
    // doesn't depend on the distance.
    EXPECT_THAT(shown.flights, ElementsAre(300 * kMillisecond, timing::kBeam, timing::kBeam, 65 * kMillisecond));
    // Launch 0 is the arrow, 1 and 2 are the beams. The second beam starts from the unit that the
    // first one struck, which is hit 1 after the arrow's hit 0.
    EXPECT_EQ(shown.only("launch")[2], "launch " + nameOf(shown.hits[1].target()));
    EXPECT_THAT(shown.routines, ElementsAre(Routine::Attack, Routine::Attack, Routine::Skill));
}

// A flight is timed between the figures as they are at its launch: the second arrow finds its target in the air or
// hopping back from the first, 320 units off at its place.
TEST(Projectiles, FlyToTheFigureWhereAKnockUpOrADodgeHasTakenIt) {
    struct Case {
        std::string skill, defender;
        double milliseconds;
    };
    // At 0.18 s of the 0.4 s rise 300 x (1 - 0.55^3) up, or at 0.18 s of the 0.3 s hop 30 x (1 - 0.4^3) back.
    const Case cases[] = {{", 'fly': 1", "", std::sqrt(320 * 320 + std::pow(300 * (1 - std::pow(0.55, 3)), 2))},
                          {"", "'dodge': 1000", 320 + 30 * (1 - std::pow(0.4, 3))}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.skill + test.defender);
        BattleCase fight;
        // With a factor of 1 the 'dodge': 1000 of the second case lies far above the highest draw,
        // so the dodge is certain.
        fight.options.set("fight_param_per_unit", json("{'crit': -1, 'dodge': 1}"));
        const std::string arrow = fight.row("dandao", json("{'dandaoType': 1, 'time': 0.64, 'sameSpeed': 1}"));
        // The second arrow leaves 0.5 s after the first, which lands at 0.32 s. That leaves the
        // 0.18 s of rise or hop on which the expected distances rest.
        fight.wave("atk", {fight.hero(
                              "", fight.skill("'dandao': " + arrow + ", 'atkTime': 2, 'interval': 0.5" + test.skill))});
        fight.wave("def", {fight.dummy(test.defender)});
        fight.startStepping();
        fight.step();
        ASSERT_EQ(fight.shown.flights.size(), 2u);
        EXPECT_EQ(fight.shown.flights[0], 320 * kMillisecond);
        // One unit takes 1 ms here too, so a distance reads as milliseconds. The knock-up gives
        // the slant line over 320 and about 250 units, some 406 ms; the hop back gives 320 + 28.08
        // = 348.08 ms.
        EXPECT_EQ(fight.shown.flights[1], toMicros(test.milliseconds / 1000));
    }
}

// Each projectile waits at the step under a battle-wide number of its own, from its launch until its hit is shown.
TEST_F(CastTest, AProjectileWaitsUnderANumberOfItsOwn) {
    std::vector<std::string> lines;
    // Declared after lines and therefore destroyed before it, so that the connection bound to it
    // ends while the vector that the handler writes to still exists.
    Lifetime lifetime;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) {
        if (line.find("dandao") != std::string::npos) lines.push_back(line);
    });
    const std::string arrow = row("dandao", json("{'dandaoType': 1, 'time': 0.5}"));
    wave("atk", {hero("", skill("'dandao': " + arrow + ", 'atkTime': 2"))});
    wave("def", {dummy("'hp': 5000")});
    startStepping();
    step();
    ASSERT_EQ(shown.flights.size(), 2);
    std::vector<std::string> added;
    std::vector<std::string> removed;
    for (const auto& line : lines) {
        // The name of the waiting action is the last word of the line, after the last blank.
        const auto name = line.substr(line.rfind(' ') + 1);
        if (line.starts_with("ActionController addAction: ")) added.push_back(name);
        if (line.starts_with("ActionController removeAction: ")) removed.push_back(name);
    }
    EXPECT_EQ(added.size(), 2);
    // Compares the order as well: the projectile launched first is also the first to be taken off
    // the list.
    EXPECT_EQ(added, removed);
    for (const auto& name : added) EXPECT_TRUE(name.starts_with("dandao")) << name;
    // A projectile whose wait wasn't ended would remain pending here and keep the step from
    // finishing.
    EXPECT_EQ(battle->pendingCount(), 0);
}

TEST_F(CastTest, ABeamLastsOnePassOfItsClipAtAnyDistance) {
    // The row's time of 3 s is a decoy: a beam that used it would show up as 3000 ms among the
    // flights.
    const auto beam = [&](const std::string& clip, const std::string& fields) {
        return skill("'dandao': " + row("dandao", json("{'dandaoType': 2, 'dandao': '" + clip + "', 'time': 3}")) +
                     ", " + fields);
    };
    wave("atk", {hero("", beam("ray_", "'ai': 2"), {beam("missing_", "'cd': 1")})});
    wave("def", {dummy("'hp': 5000"), 0, 0, dummy("'hp': 5000")});
    startStepping();
    // Set after the start and before the first step, so the clip's length has to be asked for when
    // the beam is cast and not when the battle is built.
    shown.clips = {{"ray_", 12}};
    step(3);
    // Twelve frames at 24 a second, near or far and whatever the row says; a clip that the screen lacks has a set time.
    EXPECT_THAT(shown.flights, ElementsAre(500 * kMillisecond, timing::kBeam, 500 * kMillisecond));
}

TEST_F(CastTest, HitEventsGiveTheirBuffsAsTheCastersOwn) {
    // Gives one side an ability that hands out a buff of its own on the event. Up to 9 stacks can
    // gather, and with 99 times the buff doesn't run out within the step, so the stack count tells
    // how often the event fired.
    const auto mark = [&](const std::string& side, const std::string& event) {
        std::string id = buff("'target': '1', 'times': 99, 'stack': 9");
        ability(side, "'type': '" + event + "', 'buffs': [" + id + "]");
        return id;
    };
    wave("atk", {hero("", skill("'skillType': 1"))});
    wave("def", {dummy("'hp': 1"), dummy()});
    // The cast strikes two defenders and kills one. So a1 counts once for the cast, a2 once for
    // each unit struck, and k1 and k2 once for the death, while c1 and d1 don't occur.
    const std::pair<std::string, int> expected[] = {{mark("atk", "a1"), 1}, {mark("def", "a2"), 2},
                                                    {mark("atk", "k1"), 1}, {mark("def", "k2"), 1},
                                                    {mark("atk", "c1"), 0}, {mark("def", "d1"), 0}};
    startStepping();
    step();
    // Looks at the attacker for the defenders' abilities too: target '1' means the caster of the
    // skill, whichever side owns the ability.
    for (const auto& [id, stacks] : expected) EXPECT_EQ(attacker().buffs().stackCount(id), stacks) << id;
}

TEST_F(CastTest, ARoundAbilityIsRolledBeforeTheTurnAndAgainAfterTheCast) {
    wave("atk", {hero("", skill("'skillType': 8, 'friend': 1, 'valueType': 1"))});
    wave("def", {dummy()});
    // A rate of 99 passes on any draw but still uses one up, which makes the rolls countable. At
    // 100 nothing would be drawn.
    ability("atk", "'type': 'rrcp', 'hitRate': 99, 'changeProp': {'up_attackPower': 2.5, 'hp': 7}", 3);
    startStepping();
    step(2);
    // The second heal is no larger than the first, so the bonus of a repeated roll replaces the
    // earlier one and doesn't pile up.
    EXPECT_THAT(shown.only("hit"), ElementsAre("hit A0 107", "hit A0 107"));
    // Two rolls of the ability and the heal's unused crit in each step.
    EXPECT_EQ(battle->drawCount(), 6);
}

TEST_F(CastTest, AnAbilityRowKeepsItsFunctionsAndTakesA0HitRateForSure) {
    const std::string id = row("ability", json("{'type': 'hss', 'hitRate': 0, 'function': [3, 'x'], "
                                               "'changeProp': {'damageAddition': [50, 20], 'hp': 5}}"));
    const std::string bare = row("ability", Value::object());
    // Both rows are written before format() and looked up by their ids after it.
    format();
    const AbilityData ability(id);
    EXPECT_THAT(ability.funs, ElementsAre("3", "x"));
    // A rate of 0 in the row is read as certain, so an ability can't be switched off by writing 0.
    EXPECT_EQ(ability.hitRate, 100);
    EXPECT_THAT(ability.damageAddition, ElementsAre(50, 20));
    EXPECT_THAT(AbilityData(bare).funs, IsEmpty());
}

TEST_F(CastTest, ARootedHeroWithoutAStandSkillCastsNothing) {
    // Neither the basic skill nor the second one may be cast without moving, so the hero has
    // nothing to fall back on.
    wave("atk", {hero("", skill("'standSkill': 0"), {skill("'standSkill': 0, 'cd': 2")})});
    wave("def", {dummy()});
    ability("atk", "'changeProp': {'roots': 1}");
    startStepping();
    step(3);
    EXPECT_THAT(shown.hits, IsEmpty());
    // The cooldown still stands at its 2 after three steps, and no turn is counted, so a hero that
    // can't cast doesn't wait its cooldowns down either.
    EXPECT_EQ(attacker().skills()[0].curCD(), 2);
    EXPECT_EQ(battle->turnCount(), 0);
}

}
}
