/*
 * Checks how buffs are read from their rows, given, stacked, triggered, cleansed and ended, and
 * what they do to their carriers, up to death, revival, pets and changed figures. Most tests put a
 * hero or two against a dummy that draws no attention, let a blessing hand out the buffs, and go
 * on step by step to look at stats and at the recorder's lists between steps. With opensWith() the
 * first step is the opening cast, and the heroes' own turns follow it.
 */
#include "battle/PetItem.h"
#include "support/Callback.h"
#include "support/Log.h"
#include "tests/battle/BattleFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using enum UnitProperty;

// TestBody() is defined so that the fixture can also be created as a plain object, which the table
// of cases below does once per case.
class BuffTest : public BattleFixture {
public:
    /// A skill that only gives buffs, to the caster.
    std::string blessing(const std::string& buffs, const std::string& fields = "") {
        // The ids in buffs are joined with commas, and fields are appended as they stand, so they
        // have to begin with a comma of their own.
        return skill("'skillType': 8, 'friend': 1, 'valueType': 1, 'attack': 0, 'buffs': [" + buffs + "]" + fields);
    }

    /// Lets the attackers start the wave with this skill, once.
    void opensWith(const std::string& skillId) { ability("atk", "'type': 'rss', 'skill': '" + skillId + "'"); }

    // Adds a hero's row, a pet's row that names it and a buff that summons the pet, and gives the
    // id of the buff, not of the pet. As in blessing(), fields begin with a comma.
    std::string pet(const std::string& fields, const std::string& normalAttack = "") {
        const std::string id = row("fightPet", json("{'hid': " + hero("", normalAttack)["id"].toText() + fields + "}"));
        return buff("'target': '1', 'property': ['summoning'], 'value': [" + id + "], 'times': 99, 'restore': 1");
    }

    void TestBody() override {}
};

// One action of the default buff adds 11. With 'repeat' it adds them again, 111 and then 122, and
// without 'restore' they stay. The dizzy points of 2 lengthen 'times' 1 to three turns, or cut
// 'times' 2 to none. For the fire case 99 and 1 make 100, 20 percent more is 120, and the
// resistance of 50 halves that to 60, hence 160. The last buff is harmful and the carrier
// invincible, so it changes nothing.
TEST(Buffs, ActAndEndAtTheirTriggers) {
    // The carrier's attack power when the buff has been given, and after each of its next four turns.
    const std::pair<std::string, std::vector<double>> cases[] = {
        {"'dataTrigger': 1, 'times': 2, 'restore': 1", {100, 111, 111, 100, 100}},
        {"'dataTrigger': 1, 'times': 2, 'repeat': 1", {100, 111, 122, 122, 122}},
        {"'dataTrigger': 99, 'restore': 1", {111, 100, 100, 100, 100}},
        {"'dataTrigger': 3, 'times': 1, 'restore': 1", {100, 100, 100, 100, 100}},
        {"'dataTrigger': 3, 'times': 2, 'restore': 1", {100, 111, 100, 100, 100}},
        {"'dataTrigger': 1, 'times': 3, 'repeat': 1, 'restore': 1, 'operateMode': 2", {100, 111, 123, 137, 100}},
        {"'dataTrigger': 1, 'times': 1, 'restore': 1, 'additionTimes': 'dizzyTimesStrengthen'",
         {100, 111, 111, 111, 100}},
        {"'dataTrigger': 1, 'times': 2, 'antiTimes': 'dizzyTimesStrengthen'", {100, 100, 100, 100, 100}},
        {"'value': [99], 'upValue': [1], 'additionDamage': 'fireDamageStrengthen', "
         "'antiDamage': 'fireDamageResistance'",
         {160, 160, 160, 160, 160}},
        {"'benefit': '0'", {100, 100, 100, 100, 100}},
    };
    for (const auto& [fields, expected] : cases) {
        // Made anew for each case, so that the tables of one case are gone before the next one
        // adds its rows under the same ids.
        BuffTest fight;
        // Speed 100 against the other dummy's 1 gives the carrier the turns that are counted here.
        fight.wave("atk", {fight.dummy("'speed': 100")});
        fight.wave("def", {fight.dummy()});
        fight.ability("atk",
                      "'changeProp': {'upDizzyTimesStrengthen': 2, 'upFireDamageStrengthen': 20, "
                      "'upFireDamageResistance': 50, 'invincible': 1}");
        const std::string defaults = "'target': '1', 'property': ['up_attackPower'], 'value': [0, 9.5], 'upValue': [2]";
        fight.opensWith(fight.blessing(fight.buff(defaults + ", " + fields)));
        fight.startStepping();
        std::vector<double> seen;
        for (std::size_t turn = 0; turn < expected.size(); ++turn) {
            // The first step is the opening cast, so the first value seen is the one right after
            // the buff was given.
            fight.step();
            seen.push_back(fight.attacker().stats()[AttackPower]);
        }
        EXPECT_EQ(seen, expected) << fields;
    }
}

TEST(Buffs, KeepTheirDescriptionAndTheirTypesId) {
    // The first object is the buff's own row and the second its type's. A numeric type id is kept
    // as text.
    const BuffData described("220001", json("{'info': 'Burns', 'buffType': 230001}"), Value::object());
    EXPECT_EQ(described.info, "Burns");
    EXPECT_EQ(described.buffType, "230001");
    const BuffData bare("220002", json("{'info': 0, 'buffType': ''}"), json("{'icon': 0, 'show': 0, 'remove': 0}"));
    EXPECT_EQ(bare.info, "");
    EXPECT_EQ(bare.buffType, "");
    // A 0 in the type's row names no picture and no clip.
    EXPECT_EQ(bare.icon, "");
    EXPECT_EQ(bare.show, "");
    EXPECT_EQ(bare.remove, "");
}

TEST(Buffs, KeepTheirAmountsPropertiesAndWayOfStackingAsTheRowsGiveThem) {
    // Property names are kept as they are listed, even one that means nothing.
    const BuffData listed("220001", json("{'value': [5, 0], 'upValue': [2]}"),
                          json("{'property': ['up_attackPower', 'nonsense'], 'replace': 3}"));
    EXPECT_THAT(listed.value, ElementsAre(5, 0));
    EXPECT_THAT(listed.upValue, ElementsAre(2));
    EXPECT_THAT(listed.property, ElementsAre("up_attackPower", "nonsense"));
    EXPECT_EQ(listed.replace, "3");
    EXPECT_FALSE(listed.restartsWhenStacked);

    // A bare number becomes a list of one, and an empty list becomes a single 0, so there is an
    // amount to read in either case. A property that isn't in a list is dropped, and an empty
    // 'replace' counts as "1", the way of stacking that restarts the buff.
    const BuffData bare("220002", json("{'value': 0, 'upValue': []}"), json("{'property': 'up_hp', 'replace': ''}"));
    EXPECT_THAT(bare.value, ElementsAre(0));
    EXPECT_THAT(bare.upValue, ElementsAre(0));
    EXPECT_TRUE(bare.property.empty());
    EXPECT_EQ(bare.replace, "1");
    EXPECT_TRUE(bare.restartsWhenStacked);
}

TEST_F(BuffTest, ACleansingEndsOnlyTheDispellableOfItsKind) {
    const std::string lasting = "'target': '1', 'times': 99, 'restore': 1, 'value': [1], ";
    const std::string curse = buff(lasting + "'property': ['silence'], 'benefit': '0', 'dissipate': 1");
    const std::string brand = buff(lasting + "'property': ['roots'], 'benefit': '0'");
    const std::string gift = buff(lasting + "'property': ['up_crit'], 'dissipate': 1");
    const std::string cleansing = buff(lasting + "'property': ['debuffClean']");
    // The order matters: the cleansing comes last, when the other three are already carried. The
    // brand outlasts it for want of 'dissipate', the gift because it isn't harmful.
    wave("atk", {hero("", blessing(curse + "," + brand + "," + gift + "," + cleansing))});
    wave("def", {dummy()});
    startStepping();
    step();
    // Back at 0 and not merely ended, because 'restore' undoes what the curse had changed.
    EXPECT_EQ(attacker().stats()[Silence], 0);
    EXPECT_EQ(attacker().stats()[Roots], 1);
    EXPECT_EQ(attacker().stats()[Crit], 1);
}

TEST_F(BuffTest, GivenAgainABuffStacksOnTheOneCarriedWhichKeepsItsLevelAndItsCaster) {
    wave("atk", {dummy()});
    wave("def", {dummy()});
    startStepping();
    // The accessors are read-only, while this test gives the buffs directly, without a skill, to
    // choose level, caster and stacks itself.
    auto& carrier = const_cast<FightHero&>(attacker());
    const BuffData ward("220009", json("{'value': [1]}"), json("{'property': ['up_crit'], 'stack': 3, 'replace': 3}"));
    const auto& first = carrier.buffs().initBuff(ward, 2, defender(), 2);
    EXPECT_EQ(first.stackCount, 2);
    // 2 stacks and 2 more would make 4, but 'stack' caps them at 3. The new level 5 and the new
    // caster are ignored.
    const auto& again = carrier.buffs().initBuff(ward, 5, attacker(), 2);
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(again.stackCount, 3);
    EXPECT_EQ(again.level, 2);
    EXPECT_EQ(again.castItem, &defender());
}

TEST_F(BuffTest, APercentageOfWhatUnitsDontHaveIsNothingAndTold) {
    std::vector<std::string> lines;
    // Declared after the lines that the handler writes to, so it is destroyed before them.
    const Lifetime lifetime;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) { lines.push_back(line); });
    const std::string odd =
        buff("'target': '1', 'times': 99, 'operateMode': 2, 'property': ['upDizzyTimesStrengthen'], 'value': [50]");
    wave("atk", {hero("", blessing(odd))});
    wave("def", {dummy()});
    startStepping();
    step();
    // The buff is carried all the same; only its change comes to nothing.
    EXPECT_EQ(attacker().buffs().stackCount(odd), 1);
    EXPECT_EQ(attacker().stats()[DizzyStrengthen], 0);
    EXPECT_THAT(lines, ::testing::Contains(::testing::HasSubstr("buff " + odd + " takes a percentage")));
}

TEST_F(BuffTest, UnderAttackCountsOnceForEachHurt) {
    const std::string thorn = buff("'dataTrigger': 2, 'times': 99, 'repeat': 1, 'property': ['up_hp'], 'value': [-7]");
    // At 0, 0.3, 0.6 and 0.9 s: the first and the third start a hurt.
    wave("atk", {hero("", skill("'atkTime': 4, 'interval': 0.3, 'buffs': [" + thorn + "]"))});
    wave("def", {dummy()});
    startStepping();
    step();
    // Four hits but two ticks: a hit that lands while the hurt before it is still playing starts
    // no hurt of its own, and so doesn't trigger the buff.
    EXPECT_THAT(shown.only("tick"), ElementsAre("tick D0 -7", "tick D0 -7"));
    EXPECT_EQ(shown.hits.size(), 4u);
}

TEST_F(BuffTest, AHeroDiesOnceHoweverLateItsHitsCome) {
    const std::string poison = buff("'property': ['up_hp'], 'value': [-20000]");
    // The poison acts as soon as it is given, while the skill's hit is still on its way.
    wave("atk", {hero("", skill("'delay': 5, 'fly': 1, 'buffs': [" + poison + "]"))});
    wave("def", {dummy()});
    start().runToEnd();
    // The hit arrives after the hero is gone. It is still shown, but no second death follows.
    EXPECT_THAT(shown.lines,
                ElementsAre("enter A0", "turn A0", "tick D0 -20000", "death D0", "strike A0", "gone D0", "hit D0 -98"));
    EXPECT_EQ(battle->outcome(), Outcome::Won);
}

TEST_F(BuffTest, DeathByPoisonHoldsTheStepAndARevivalCancelsIt) {
    const std::string poison = buff("'dataTrigger': 1, 'property': ['up_hp'], 'value': [-20000]");
    const std::string charm = buff("'times': 99, 'dissipate': 1");
    const std::string revival = skill("'friend': 1, 'ai': 3, 'valueType': 1, 'attack': 5");
    // The poisoned dummy is faster than the healer, so it takes its turn, and dies of it, first.
    // The healer's normal attack never finds a target, which leaves the revival as its one useful
    // action.
    wave("atk", {dummy("'speed': 150"), hero("", skill("'skillType': 6"), {revival})});
    wave("def", {dummy()});
    opensWith(blessing(poison + "," + charm));

    // The second draw of seed 0 lets the healer join 0.3 s after the death.
    startStepping();
    // The first step gives the poison and the charm; in the second the poison acts and takes 20000
    // from a hero of 10000.
    step(2);
    EXPECT_THAT(shown.only("revived"), ElementsAre("revived A0"));
    // Between the healing skill's effect and its number.
    const auto revived = std::ranges::find(shown.moments, "revived A0");
    // Has to hold before the neighbours are looked at, since nothing stands before the first
    // moment or at the end.
    ASSERT_TRUE(revived != shown.moments.begin() && revived != shown.moments.end());
    EXPECT_EQ(*std::prev(revived), "effect A0");
    EXPECT_EQ(*std::next(revived), "hit A0");
    EXPECT_THAT(shown.only("gone"), ElementsAre());
    // The charm tells a cancelled death from a finished one: it is still carried here, and lost in
    // the second battle below.
    EXPECT_EQ(attacker().buffs().stackCount(charm), 1);
    EXPECT_EQ(attacker().showHp(), 501);
    EXPECT_EQ(attacker().stats()[NextActionTurn], 30 + 20);

    // With seed 3 it doesn't, and the death has played out before its turn.
    data.set("vTag", 3);
    // Starts over on the same rows with an emptied recorder, so the checks below see the second
    // battle only.
    startStepping();
    step(2);
    EXPECT_EQ(shown.lines.back(), "gone A0");
    EXPECT_EQ(attacker().buffs().stackCount(charm), 0);
    // The icons go out of sight with the hero before the charm that death ends takes its icon away.
    const auto gone = std::ranges::find(shown.moments, "gone A0");
    ASSERT_NE(gone, shown.moments.end());
    // The search begins at the hero's going, so an icon taken off earlier, such as the poison's,
    // doesn't count.
    EXPECT_NE(std::find(gone, shown.moments.end(), "icon off A0"), shown.moments.end());
}

// An ending buff takes its clip off before its changes are undone, here the pet that it summoned, and its icon after.
TEST_F(BuffTest, AnEndingBuffTakesItsClipOffBeforeItsUndoAndItsIconAfter) {
    // The row is written out here because pet() gives its buff 99 times, and this one has to end
    // during the battle.
    const std::string id = row("fightPet", json("{'hid': " + hero()["id"].toText() + ", 'hp': 0.5}"));
    const std::string summoning =
        buff("'target': '1', 'property': ['summoning'], 'value': [" + id + "], 'dataTrigger': 1, 'restore': 1");
    wave("atk", {hero()});
    wave("def", {dummy()});
    opensWith(blessing(summoning));
    start().runToEnd();
    const auto ending = std::ranges::find(shown.moments, "clip off A0");
    ASSERT_NE(ending, shown.moments.end());
    // With 'restore' the end of the buff undoes the summoning, so the pet's death marks the moment
    // of the undo between clip and icon.
    EXPECT_THAT(std::vector(ending, std::min(ending + 3, shown.moments.end())),
                ElementsAre("clip off A0", "death A0 pet", "icon off A0"));
}

// The pet's stats are shares of its owner's: 0.05 of 30000 hit points is 1500, and 0.8 of 1234
// attack power is 987.2, kept as 987. The foe is slower than the owner, so the first two steps are
// the summoning and the attack of owner and pet, and the third is the foe's blow.
TEST_F(BuffTest, APetAttacksWithItsOwnerTakesItsShareAndEndsItsBuffByDying) {
    const std::string summoning = pet(", 'hp': 0.05, 'attackPower': 0.8, 'absorb': 0.5");
    wave("atk", {hero("'hp': 30000, 'attackPower': 1234")});
    wave("def", {hero("'speed': 60, 'attackPower': 10000")});
    opensWith(blessing(summoning));
    startStepping();
    step(2);
    ASSERT_TRUE(attacker().pet());
    EXPECT_EQ(attacker().pet()->stats().hp(), 1500);
    EXPECT_EQ(attacker().pet()->stats()[AttackPower], 987);
    EXPECT_THAT(shown.only("strike"), ElementsAre("strike A0", "strike A0 pet"));
    EXPECT_EQ(battle->turnCount(), 1);
    EXPECT_EQ(battle->actionHeros(), -1) << "the pet's action counts down the one actor of its owner's step too";

    // Taken while the owner still has its pet, because attacker().pet() is empty after the next
    // step.
    const FightHero& pet = *attacker().pet();
    const auto& summoned = static_cast<const PetItem&>(pet);
    EXPECT_EQ(&summoned.user(), &attacker());
    EXPECT_EQ(summoned.absorb(), 0.5);
    EXPECT_EQ(summoned.petConfig()["attackPower"], 0.8);
    step();
    // An absorb of 0.5 splits the blow evenly between owner and pet, give or take 1 for rounding.
    // Half of a blow from 10000 attack power is far more than the pet's 1500 hit points, so it
    // dies and its buff ends with it.
    EXPECT_NEAR(shown.hits.back().value, pet.stats()[UpHp], 1);
    EXPECT_THAT(shown.only("death"), ElementsAre("death A0 pet"));
    EXPECT_FALSE(attacker().pet());
    EXPECT_EQ(attacker().buffs().stackCount(summoning), 0);
}

TEST_F(BuffTest, PetsThatSummonPetsComeToAnEnd) {
    // The rows form a circle: the buff names the pet, the pet's hero the attack, and the attack
    // this buff. The pet's id is therefore written down before its row exists, and holds only if
    // the pet() call below adds the first row of fightPet.
    const std::string summoning = buff("'target': '1', 'property': ['summoning'], 'value': [240001], 'times': 99");
    const std::string attack = skill("'buffs': [" + summoning + "]");
    pet(", 'hp': 1", attack);
    wave("atk", {hero("", attack)});
    wave("def", {dummy()});
    start().runToEnd();
    // That runToEnd() returns at all is half of the check; the other half is that the battle was
    // decided.
    EXPECT_TRUE(battle->outcome());
}

TEST_F(BuffTest, ATransformedHeroStrikesWithItsNewFiguresDelay) {
    // A figure with nothing but a delay of 3 s, far from the 0.2 and 0.5 s of the figure that
    // hero() gives.
    const std::string sheep = row("heroAva", json("{'atkDelay': 3}"));
    const std::string hex = buff("'target': '1', 'property': ['changeAvaId'], 'restore': 1, 'value': [" + sheep + "]");
    wave("atk", {hero("", skill(), {blessing(hex, ", 'cd': 1")})});
    wave("def", {dummy()});
    startStepping();
    step();
    // The first step casts the hex, so the time from here on is that of the first attack in the
    // new figure.
    const Micros before = battle->time();
    step();
    EXPECT_TRUE(attacker().transformed());
    EXPECT_EQ(battle->time() - before, timing::kSkillCharge + 3 * kSecond);
    step();
    EXPECT_FALSE(attacker().transformed());
}

}
}
