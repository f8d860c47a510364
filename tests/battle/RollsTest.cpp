/*
 * Fixes the number sequence, the stat arithmetic and the event order on which the battle's results
 * rest. Random turns a seed into bits, and FightCalculator makes ranges and chances of them and
 * counts the draws. UnitStats combines base values with changes, and Timeline runs callbacks by
 * due time. The sequences are written out as numbers, so a change in how a draw is made or skipped
 * shows up here first.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "battle/FightCalculator.h"
#include "battle/Timeline.h"

namespace veyra {
namespace {

using ::testing::ElementsAre;
using enum UnitProperty;

// Makes a new calculator per call, so the list begins at the seed's first draw.
std::vector<int> draws(std::uint32_t seed, int min, int max, int count) {
    FightCalculator calculator(seed, {});
    std::vector<int> drawn;
    while (count-- > 0) drawn.push_back(calculator.random(min, max));
    return drawn;
}

TEST(Rolls, GiveTheKnownSequences) {
    // Both bounds can be drawn. They may also be given in reverse, as with 110 and 90 below, where
    // the first draw of 60 becomes 90.
    EXPECT_THAT(draws(0, 0, 100, 8), ElementsAre(60, 48, 29, 47, 15, 53, 91, 61));
    EXPECT_THAT(draws(1, 0, 100, 8), ElementsAre(56, 28, 1, 31, 79, 33, 79, 93));
    EXPECT_THAT(draws(0, 110, 90, 5), ElementsAre(90, 98, 99, 97, 105));
    EXPECT_THAT(draws(0, 0, 4, 5), ElementsAre(2, 3, 0, 2, 2));
    // 65536 and 0x80000000 have no bits among the lowest 16, so they start the same sequence as 0.
    EXPECT_EQ(draws(65536, 0, 100, 8), draws(0, 0, 100, 8));
    EXPECT_EQ(draws(0x80000000, 0, 100, 8), draws(0, 0, 100, 8));
}

TEST(Rolls, SeedFromTheLowBitsOfTheFirstWordAndAllOfTheSecond) {
    const auto sequence = [](Random random) {
        std::vector<std::uint32_t> drawn;
        for (int i = 0; i < 4; ++i) drawn.push_back(random.next(32));
        return drawn;
    };
    EXPECT_EQ(sequence(Random(0x10001, 7)), sequence(Random(1, 7)));
    EXPECT_NE(sequence(Random(1, 7)), sequence(Random(1, 0)));
    Random reseeded(5, 0);
    reseeded.setSeed(1, 7);
    EXPECT_EQ(sequence(reseeded), sequence(Random(1, 7)));
    EXPECT_EQ(sequence(Random()), sequence(Random(2147480000, 0)));
    EXPECT_NE(sequence(Random()), sequence(Random(0, 0)));
}

TEST(Rolls, DrawEvenWhenTheResultIsCertain) {
    FightCalculator calculator(0, {});
    // Equal bounds and a rate of 100 are answered without a draw, whereas a rate of 0 and one of
    // 99 are certain too but use up a draw each.
    EXPECT_EQ(calculator.random(3, 3), 3);
    EXPECT_TRUE(calculator.judgeHit(100));
    EXPECT_EQ(calculator.drawCount(), 0);

    EXPECT_EQ(calculator.random(0, 1), 0);
    // The second number of the known sequence, which shows that random(0, 1) before it took
    // exactly one draw.
    EXPECT_EQ(calculator.random(0, 100), 48);
    for (int i = 0; i < 500; ++i) {
        ASSERT_FALSE(calculator.judgeHit(0));
        ASSERT_TRUE(calculator.judgeHit(99));
    }
    // Two calls of random() and 500 x 2 judgements make 1002.
    EXPECT_EQ(calculator.drawCount(), 1002);
}

TEST(Rolls, CritAndDodgeCountTheirExtraPoints) {
    // The first draw from seed 0 is 60: a rate of 60 passes, 59 fails.
    const UnitStats unit({.hp = 1000, .critPower = 150});
    // Builds the calculator anew for each question, so that the first draw of 60 decides every
    // time.
    const auto dodged = [&](double extra) {
        return FightCalculator(0, {.dodge = 1}).checkDodge(unit, unit, extra) == 0;
    };
    const auto crit = [&](double extra) {
        return FightCalculator(0, {.crit = 1}).checkCrit(unit, &unit, extra) == 1.5;
    };
    EXPECT_TRUE(dodged(60));
    EXPECT_FALSE(dodged(59));
    EXPECT_FALSE(dodged(0));
    EXPECT_TRUE(crit(60));
    EXPECT_FALSE(crit(59));
}

TEST(Rolls, DodgeGivesOneForAHitThatLandsAndCritNeedsNoDefender) {
    UnitStats unit({.hp = 1000, .critPower = 150});
    FightCalculator calculator(0, {.crit = 1, .dodge = 1});
    // The draw of 60 meets the rate of 60, so the result 0 wipes out the damage it is multiplied
    // with.
    EXPECT_EQ(calculator.checkDodge(unit, unit, 60), 0);
    EXPECT_EQ(calculator.checkDodge(unit, unit), 1);
    // Without points the rate is 1, so only a draw of 0 or 1 is critical; the next draw from seed 0 is 29.
    EXPECT_EQ(calculator.checkCrit(unit), 1);
    // A dizzy unit can't dodge even at 100 extra points, and the answer costs no draw: the count
    // stays at three.
    unit.set(UnitProperty::Dizzy, 1);
    EXPECT_EQ(calculator.checkDodge(unit, unit, 100), 1);
    EXPECT_EQ(calculator.drawCount(), 3);
}

TEST(Rolls, RefuseABoundWithNoNumberBelowIt) {
    Random random;
    EXPECT_THROW(random.nextInt(0), std::invalid_argument);
    EXPECT_THROW(random.nextInt(-5), std::invalid_argument);
    // The bound itself is excluded, so 1 leaves 0 as the sole result.
    EXPECT_EQ(random.nextInt(1), 0u);
}

TEST(UnitStats, FloorRatesAndKeepTheirLimits) {
    UnitStats stats({.hp = 1000, .attackPower = 1001, .defence = 300});
    // 1001 x 0.85 = 850.85, floored to 850.
    stats.set(RateAttackPower, -15);
    EXPECT_EQ(stats[AttackPower], 850);

    stats.set(UpHp, 500);
    EXPECT_EQ(stats.hp(), 1000);
    // The maximum is now 1150, so up to 150 points above the base are accepted. hp() counts them
    // on top of the raised value: 1150 + 150 = 1300.
    stats.set(RateHp, 15);
    stats.set(UpHp, 500);
    EXPECT_EQ(stats.maxHp(), 1150);
    EXPECT_EQ(stats.hp(), 1300);

    // Lost armour stops at the defence of 300. Dizzy doesn't go below 0, but Roots keeps its -3.
    stats.set(UpArmor, -500);
    stats.set(Dizzy, -3);
    stats.set(Roots, -3);
    EXPECT_EQ(stats[UpArmor], -300);
    EXPECT_EQ(stats[Dizzy], 0);
    EXPECT_EQ(stats[Roots], -3);
    EXPECT_FALSE(stats.checkNoneDodeg());
}

TEST(UnitStats, CountTheirBattleExtrasFromTheBaseUp) {
    UnitStats stats({.xixue = 10,
                     .fenlie = 20,
                     .execute = 30,
                     .dizzyTimesResistance = 5,
                     .poisonDamageResistance = 7,
                     .fireDamageStrengthen = 1.5});
    stats.set(UpXixue, 2.5);
    stats.set(UpFenlie, 1.5);
    stats.set(RateFenlie, 3);
    stats.set(UpExecute, 4);
    stats.set(UpDizzyResistance, 2);
    stats.set(UpPoisonResistance, 0.5);
    stats.set(UpFireStrengthen, 0.25);
    stats.set(UpDamageResistance, 9.5);
    // Floored after adding: 10 + 2.5 = 12.5 gives 12, and 20 + 1.5 + 3 = 24.5 gives 24.
    // FireStrengthen keeps its fraction.
    EXPECT_EQ(stats[Xixue], 12);
    EXPECT_EQ(stats[Fenlie], 24);
    EXPECT_EQ(stats[Execute], 34);
    EXPECT_EQ(stats[DizzyResistance], 7);
    EXPECT_EQ(stats[PoisonResistance], 7);
    EXPECT_EQ(stats[FireStrengthen], 1.75);
    EXPECT_EQ(stats[DamageResistance], 9) << "a damage resistance has no base";
}

TEST(UnitStats, GatherSpeedTowardsTheirTurns) {
    const auto turns = [](BaseStats base) {
        UnitStats stats(base);
        std::vector<double> seen;
        for (int action = 0; action < 2; ++action) {
            // setNextActionTurn() works from the action's number, so the turns count from the
            // start of the battle and not from the previous action.
            stats.set(ActionCount, action);
            stats.setNextActionTurn();
            seen.insert(seen.end(), {stats[NextActionTurn], stats[ExtraSpeed]});
        }
        return seen;
    };
    // An action needs 3000 points. At 140 a turn, 22 turns give 3080, 80 too many, and 43 turns
    // give 6020 against 6000.
    EXPECT_THAT(turns({.speed = 140}), ElementsAre(22, 80, 43, 20));
    // The start speed helps towards the first action alone: 20 x 150 = 3000, then 25 more turns at
    // 120.
    EXPECT_THAT(turns({.speed = 120, .startSpeed = 30}), ElementsAre(20, 0, 45, 0));
    // Speed 0 must not lead to a division by zero; the turn stays 0 and the shortfall grows.
    EXPECT_THAT(turns({.speed = 0}), ElementsAre(0, -3000, 0, -6000));
}

TEST(Timeline, RunsByDueTimeThenByOrderAndCountsFollowUpsFromTheirParent) {
    Timeline timeline;
    std::string order;
    // Due at 30 like 'd', which is added later as a follow-up at 10 + 20, so the order of adding
    // decides for 'c'.
    timeline.after(30, [&] { order += 'c'; });
    timeline.after(10, [&] {
        order += 'a';
        timeline.after(20, [&] { order += 'd'; });
        timeline.after(5, [&] { order += 'b'; });
    });
    timeline.after(31, [&] { order += 'e'; });
    // The limit of 30 is inclusive, so 'c' and 'd' still run and 'e' at 31 doesn't.
    while (timeline.runNext(30)) {
    }
    EXPECT_EQ(order, "abcd");
}

}
}
