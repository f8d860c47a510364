/*
 * Pins down how a hero's saved record turns into its level, properties, power, skills and list of
 * things to load, mostly with figures worked out by hand. A test fills the player through login()
 * or the tables through setTable(), then builds a hero and feeds it update(); the expected figures
 * rest on the fixture's tables, so a change there moves them too. An owned hero takes its gear,
 * upgrades and level cap from the logged-in player. A FightHeroModel takes them from the ItemRole
 * and the gear handed to it, so a player with conflicting data must leave it untouched.
 */
#include <cmath>
#include <type_traits>

#include <fmt/core.h>

#include "model/DataHelper.h"
#include "model/ModelHooks.h"
#include "model/fight/ItemRole.h"
#include "model/hero/FightHeroModel.h"
#include "model/role/RolePropUpModel.h"
#include "support/Log.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using enum Prop;
using HeroTest = ModelTest;

TEST_F(HeroTest, EveryTermOfTheFormulaEntersItsProperty) {
    // Of the four slots in eq, one names a piece the player lacks and one is empty, and both must
    // add nothing. Experience 350 lies between 300 and 600, hence level 3, and the trained 2.9
    // counts as 2. Three of upgrade 400001 give 150 Hp and 6 percent of A, floor(1012 x 0.06) =
    // 60; the 253 is the 0.25 in xlb times 1012.
    login(R"({
        "Role": {"propUp": {"400001": 3}},
        "Equip": {"equips": {"70001": {"1": {"iu": "40001_1"}}, "70002": {"1": {"iu": "40001_1"}}}},
        "Hero": {"heros": {"40001": {"1": {"exp": 350, "es": 410001, "jhjd": [1, 0], "rare": 420002, "bk": [30],
            "eq": ["70001_1", "70009_9", "", "70002_1"], "xlb": {"0": 0.25}, "xle": [2.9]}}}}})");
    const auto hero = DataHelper::getHeroById("40001_1");

    // By hand, at level 3 with a level factor of 2 x (0.1 + 0.15) and two stages of books.
    const std::pair<Prop, double> expected[] = {
        {Strongth, 54},      // 20 + 2 worn + 12% of 20 floored + 30 books, and no growth
        {Agility, 13},       // 10 + 2 x 1.5
        {Intelligence, 0},   // no growth, so not even its base
        {Hp, 1530},          // A = 500 + 100 + 3 x 54 + 250 = 1012; + 40 + 253 + (10 + 5) + (60 + 150)
        {AttackPower, 269},  // 50 + 20 + 54 + 13 + 25, + 7 + 100
        {Defence, 68},       // 30 + 6 + 13 + 15, + 4 from the material put in
        {MagicPower, 15},   {MagicDefence, 33}, {BreakArmor, 19}, {Dodge, 3}, {Crit, 9},  // 5 + 2 trained + 2 worn
        {Tenacity, 4},      {CritPower, 160},   {Speed, 10},
    };
    for (const auto& [prop, value] : expected) EXPECT_EQ(hero->props[prop], value) << propName(prop);
    // The product is 824.16, of which the power keeps the whole part.
    EXPECT_EQ(hero->power, 824);  // 404 x 2.04
}

TEST_F(HeroTest, AbsentAndHugeValuesAreCutWithoutOverflow) {
    login();
    HeroModel hero("40002");
    hero.update(json(R"({"exp": 0})"));
    // NaN stands for a base value that the hero does not have. It equals nothing, not even itself,
    // so it has to be tested with isnan, and the formula must end in 0 instead of letting it
    // spread through the sums.
    EXPECT_TRUE(std::isnan(hero.base[Hp]));
    EXPECT_EQ(hero.props[Hp], 0);
    // C++ leaves the cast of a double beyond int's range undefined, so the value has to be wrapped
    // before it is stored as a whole number.
    EXPECT_EQ(hero.props[AttackPower], 705032708);  // 5,000,000,004 less 2^32
}

TEST_F(HeroTest, BooksRaiseTheMainAttributeAndTheirStagesOneMoreProperty) {
    login();
    struct Case {
        const char* books;
        int stage, next;
    };
    // Stages open at 10, 30 and 60 books: 59 has passed two of them, 60 all three. With 125 there
    // is a fourth stage, while nextBookNum stays at 60. A bk that is a bare number and not a list
    // counts as no books, so 40 adds nothing.
    for (const auto [books, stage, next] :
         {Case{"[9]", 0, 10}, {"[10]", 1, 30}, {"[59]", 2, 60}, {"[60]", 3, 60}, {"[125]", 4, 60}, {"40", 0, 10}}) {
        // A stage raises Dodge for 40002 and Crit for 40003, so each hero also shows that the
        // other's property stays at 1.
        HeroModel agile("40002"), wise("40003");
        for (auto* hero : {&agile, &wise}) hero->update({{"bk", json(books)}});
        EXPECT_EQ(agile.nextBookNum, next) << books;
        EXPECT_EQ(agile.props[Agility], 4 + json(books)[0].toInt());
        EXPECT_EQ(std::pair(agile.props[Dodge], agile.props[Crit]), std::pair(1.0 + stage, 1.0)) << books;
        EXPECT_EQ(std::pair(wise.props[Dodge], wise.props[Crit]), std::pair(1.0, 1.0 + stage)) << books;
    }
}

TEST_F(HeroTest, LevelFollowsExperienceUpToThePlayersLevel) {
    login();
    HeroModel hero("40001");
    const auto at = [&](int exp) {
        hero.setExp(exp);
        return std::array{hero.lv(), hero.expLimit(), hero.expIndex()};
    };
    EXPECT_THAT(at(0), ElementsAre(1, 100, 0));
    EXPECT_THAT(at(100), ElementsAre(2, 300, 0));
    // Level 2 runs from 100 to 300, so 150 is (150 - 100) / (300 - 100) = 25 percent of the way.
    EXPECT_THAT(at(150), ElementsAre(2, 300, 25));
    // Experience past the limit of 600 is held at level 3, and the index stops at 100 instead of
    // running over.
    EXPECT_THAT(at(650), ElementsAre(3, 600, 100));
    // With 100 experience the player is at level 2, and the hero's 650 is now cut there.
    role().setCurrency(itemId::Experience, 100);
    EXPECT_THAT(at(650), ElementsAre(2, 300, 100));
}

TEST_F(HeroTest, APartialRecordKeepsAllButTrainingAndNeverAddsMaterialsTwice) {
    login();
    HeroModel hero("40001");
    hero.update(json(R"({"exp": 0, "es": 410001, "jhjd": [1], "sk": [4], "xlct": 2, "xle": {"0": 3}})"));
    for (int i = 0; i < 2; ++i) hero.update(json(R"({"jhjd": [1, 1], "rare": 420002})"));

    // The first mark of jhjd has come in three updates by now; adding its material each time would
    // make Defence 12. Speed is 10 + 1 from the second material. The 3 trained on Crit is gone
    // because the later records carry no xle, whereas the skill level from sk survives them.
    EXPECT_EQ(hero.starData.bonus[Defence], 4);
    EXPECT_EQ(hero.props[Speed], 11);
    EXPECT_EQ(hero.props[Crit], 5);
    EXPECT_THAT(each(hero.skills, &SkillModel::lv), ElementsAre(4, 0));
    EXPECT_THAT(each(hero.skills, &SkillModel::id), ElementsAre("110002", "119998"));
}

TEST_F(HeroTest, AStarsUpdateAddsTheMaterialsPutInForTheNextStar) {
    login();
    HeroStarData star("410001");
    star.update({false, true});
    EXPECT_EQ(star.bonus[Speed], 1);
    EXPECT_EQ(star.bonus[Defence], 0);
    // activeArr holds just the latest list while bonus keeps growing, so sending a full list to
    // the same HeroStarData again would count its materials twice.
    star.update({true, false});
    EXPECT_THAT(star.activeArr, ElementsAre(true, false));
    EXPECT_EQ(star.bonus[Defence], 4);
    EXPECT_EQ(star.bonus[Speed], 1) << "each update adds to what the record holds";

    // With no further star to pay for, the marks are kept but bring nothing.
    HeroStarData highest("410002");
    highest.update({true, true});
    EXPECT_THAT(highest.activeArr, ElementsAre(true, true));
    EXPECT_EQ(highest.bonus[Defence], 0);
}

// A material's bonus that names no property is left out; the rest of it and the materials after it still count.
TEST_F(HeroTest, AnUnknownMaterialBonusLeavesTheOthersStanding) {
    // The price of a star stands in the row of the star it leads to: 410101 finds its materials in
    // the need of 410102, matched to the marks by position. Both marks are set, so Hp is 5 + 7 =
    // 12.
    setTable("evolve", R"([{"id": 410101, "next": 410102}, {"id": 410102, "need": [[60101, 1], [60102, 1]]}])");
    setTable("item", R"([{"id": 60101, "propUp": {"mpRecover": 3, "hp": 5}}, {"id": 60102, "propUp": {"hp": 7}}])");
    HeroStarData star("410101");
    star.update({true, true});
    EXPECT_EQ(star.bonus[Hp], 12);
}

// The template's mount mark is the row's number, of which anything but 0 means that the hero rides.
static_assert(std::is_same_v<decltype(HeroData::spicallHorse), int>);

TEST_F(HeroTest, NamesWhatABattleMustLoad) {
    login();
    HeroModel hero("40001");
    EXPECT_TRUE(hero.pngSource().empty() && hero.avaSource().empty()) << "the lists are made by an update";
    hero.update(json(R"({"rare": 420002, "eq": ["", "", "", "70002_5"]})"));
    EXPECT_THAT(hero.pngSource(), ElementsAre("a", "b", "c", "x", "y", "z"));
    EXPECT_THAT(hero.avaSource(), ElementsAre("knight", "horse", "cleave"));
    EXPECT_TRUE(hero.skNameAva.empty()) << "the skeletons have taken the name pictures";
    EXPECT_EQ(hero.spicallHorse, 1);
}

TEST_F(HeroTest, AHeroWithAVoiceAsksForItOnceAndOneWithoutStaysSilent) {
    login();
    std::vector<std::string> voices;
    ModelHooks::instance().heroSound.connect(lifetime, [&](const std::string& sound) { voices.push_back(sound); });
    DataHelper::playHeroSound(HeroModel("40002"));
    // This hero names no voice, so no signal may be raised at all; one with an empty name would
    // show up as a second entry.
    DataHelper::playHeroSound(HeroModel("40001"));
    EXPECT_THAT(voices, ElementsAre("voice_2"));
}

TEST_F(HeroTest, OnlyAnOwnedHeroCanBeASummonersOwn) {
    // The part after the underscore makes the id that of an owned hero. The bare template id 40003
    // is refused although it names the same hero.
    EXPECT_EQ(HeroModel("40003_1").sumHeroId, "250001");
    EXPECT_TRUE(HeroModel("40003_1").minAtkForm);
    EXPECT_FALSE(HeroModel("40003").isSumHero);
    EXPECT_FALSE(HeroModel("40001_1").isSumHero);
}

TEST_F(HeroTest, AnUpgradeCountThatIsNoNumberIsLoggedAndLeftOut) {
    setTable("rolePropUp", R"([{"id": 400001, "ability": 290001}, {"id": 400002, "ability": 290001},
                               {"id": 400003, "ability": 290003}, {"id": 400004, "ability": 290002}])");
    std::vector<std::string> lines;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) { lines.push_back(line); });

    // 400002 shares ability 290001 with 400001, so any count taken from its text would move that
    // ability's ct off 2. The quoted "3" is still a number and is accepted; "a few" and {} are the
    // two logged errors.
    const RolePropUpModel upgrades(json(R"({"400001": 2, "400002": "a few", "400003": {}, "400004": "3"})"));
    EXPECT_EQ(upgrades.getProperty(Hp), 100);
    EXPECT_EQ(upgrades.rate(Hp), 4);
    EXPECT_THAT(each(upgrades.abilitys(), &ActionAbility::itemId), ElementsAre("290001", "290002"));
    EXPECT_THAT(each(upgrades.abilitys(), &ActionAbility::ct), ElementsAre(2, 3));
    EXPECT_EQ(std::ranges::count(lines, "RolePropUpModel: Update Error"), 2);
}

TEST_F(HeroTest, UpgradesAreReadByNameAndAddUpOverUpdates) {
    RolePropUpModel upgrades;
    upgrades.update(json(R"({"400001": 3})"));
    EXPECT_EQ(upgrades.getProperty("hp"), 150);
    EXPECT_EQ(upgrades.getProperty("rate_hp"), 6);
    EXPECT_EQ(upgrades.getProperty("rate_strongth"), 12);
    // An unknown name, a bare prefix or a property without a flat bonus reads as 0. The upgrade
    // raises strongth by percentage alone, so the plain name gives nothing.
    for (const char* other : {"strongth", "ability", "rate_", "rate_ability", ""})
        EXPECT_EQ(upgrades.getProperty(other), 0);

    // Counts add up: 3 + 1 of 400001 make 4 x 50 = 200 Hp.
    upgrades.update(json(R"({"400001": 1, "400002": 2})"));
    EXPECT_EQ(upgrades.getProperty("hp"), 200);
    EXPECT_THAT(each(upgrades.abilitys(), &ActionAbility::itemId), ElementsAre("290001", "290003"));
    EXPECT_THAT(each(upgrades.abilitys(), &ActionAbility::ct), ElementsAre(4, 2));
}

TEST_F(HeroTest, UpgradesGivenToTheFormulaStandInForTheOwnersButNotInABattle) {
    login();
    const RolePropUpModel extra(json(R"({"400001": 1})"));
    HeroModel hero("40001_1");
    hero.update(json(R"({"exp": 0})"));
    const double plain = hero.props[Hp];
    // One 400001 also gives 4 percent on strongth, but floor(20 x 0.04) is 0, so the main sum
    // stays put and the difference is the upgrade's own Hp.
    hero.calProp(&extra);
    EXPECT_EQ(hero.props[Hp] - plain, 61);  // floor(570 x 2 / 100) + 50
    hero.update(json(R"({"exp": 0})"), &extra);
    EXPECT_EQ(hero.props[Hp] - plain, 61);
    EXPECT_TRUE(hero.getAbilitys().empty()) << "the abilities stay the owner's";
    // Coming back to the plain value shows that each count starts afresh and does not build on the
    // last result.
    hero.calProp();
    EXPECT_EQ(hero.props[Hp], plain);

    FightHeroModel stranger("40001_1", ItemRole());
    stranger.update(json(R"({"exp": 0})"), &extra);
    EXPECT_EQ(stranger.props[Hp], plain);
}

TEST_F(HeroTest, AHeroWithoutAvatarsReadsAnEmptyAvatarRow) {
    const HeroModel plain("40002");
    EXPECT_TRUE(plain.avaConfig().isObject());
    EXPECT_EQ(plain.avaConfig().size(), 0);
    EXPECT_EQ(HeroModel("40001").avaConfig()["ava"].toText(), "squire");
}

TEST_F(HeroTest, AHeroFedToAnotherGivesItsTemplatesExperienceAndItsOwn) {
    setTable("hero", R"([{"id": 40009, "swallowExp": 50}])");
    HeroModel hero("40009_1");
    // HeroModel has a method of the same name that hides HeroData's field, so the cast is needed
    // to read the template's 50. The method adds the hero's own 120 to it.
    EXPECT_EQ(static_cast<const HeroData&>(hero).swallowExp, 50);
    hero.setExp(120);
    EXPECT_EQ(hero.swallowExp(), 170);
}

TEST_F(HeroTest, AFightHeroTakesEverythingFromItsSideAndNothingFromThePlayer) {
    login(R"({"Role": {"propUp": {"400001": 9}}, "Equip": {"equips": {"70001": {"1": {"lv": 9, "mac": [12, 0]}}}}})");
    const auto seat = json(R"({"exp": 650, "eq": ["70001_1"]})");

    // An empty ItemRole brings no experience, which holds the hero at level 1 in spite of its 650.
    FightHeroModel stranger("40001_1", ItemRole());
    stranger.update(seat);
    EXPECT_EQ(stranger.lv(), 1);
    EXPECT_EQ(stranger.props[Hp], 560);
    EXPECT_TRUE(stranger.getAbilitys().empty());
    // Two of these are JSON texts and one is a number. A rank that no row explains must count like
    // no rank at all.
    for (const char* rare : {R"("0")", R"("429999")", "420001"}) {
        FightHeroModel unranked("40001_1", ItemRole());
        unranked.update(json(fmt::format(R"({{"exp": 650, "eq": ["70001_1"], "rare": {}}})", rare)));
        EXPECT_EQ(unranked.props[Hp], 560) << rare;
        EXPECT_EQ(unranked.props[AttackPower], stranger.props[AttackPower]) << rare;
    }

    const ItemRole side(json(R"({"exp": 100, "propUp": {"400002": 2, "400001": 1}})"));
    FightHeroModel rival("40001_1", side, json(R"({"70001_1": {"lv": 0, "mac": [6, 0]}})"));
    rival.update(seat);
    EXPECT_EQ(rival.lv(), 2);
    EXPECT_EQ(rival.props[Hp], 689);           // A = 500 + 3 x 22 + 50; + 11 worn + (12 + 50)
    // The sum is 194.5, and the half is cut.
    EXPECT_EQ(rival.props[AttackPower], 194);  // 50 + 22 + 11.5 + 5, + 106
    // The worn piece's ability comes first, then those of the upgrades by ascending id, although
    // the side's record names 400002 before 400001.
    EXPECT_THAT(each(rival.getAbilitys(), &ActionAbility::itemId), ElementsAre("290002", "290001", "290003"));
    EXPECT_THAT(each(rival.getAbilitys(), &ActionAbility::ct), ElementsAre(1, 1, 2));
    const FightHeroModel pet("40002", rival);
    EXPECT_EQ(std::pair(pet.itemRole.exp, pet.itemRole.rpModel), std::pair(side.exp, side.rpModel));

    const int power = rival.power;
    // The tag works on the finished 194, not on 194.5, and its result is not cut again: 194 x 1.25
    // = 242.5.
    rival.setFightTag("arena");
    EXPECT_EQ(rival.props[AttackPower], 242.5);
    EXPECT_EQ(rival.power, power);
}

TEST_F(HeroTest, ASkillsBuffsAreSortedAndKeepTheirOpenLevels) {
    const SkillModel skill("110002");
    EXPECT_THAT(skill.buffs, ElementsAre("220001", "220002"));
    // The open level is found by the buff's id, so sorting the buffs does not part them from it.
    EXPECT_EQ(skill.getBuffOpenLv("220002"), 3);
    EXPECT_TRUE(std::isnan(skill.attack));
    EXPECT_EQ(SkillModel("").id, "");
}

}
}
