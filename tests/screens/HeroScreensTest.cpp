/*
 * Drives the hero popups, list rows and reward marks through simulated frames and taps, then
 * checks what is on the screen. The fixture loads pictures, an atlas and two small tables before
 * the tests run, since the screens look them up by name and id. Popups are held through weak
 * pointers, so an expired one shows that the popup has closed and that nothing keeps it alive.
 * Stages and notes change with time, so the order of taps and waits is part of each check.
 */
#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "model/skill/SkillModel.h"
#include "screens/hero/HeroCheckView.h"
#include "screens/hero/HeroSkillSmallView.h"
#include "screens/hero/HeroUpTrainPanel.h"
#include "screens/hero/RewardPop.h"
#include "screens/hero/SumHeroPop.h"
#include "support/Json.h"
#include "tests/ui/UiFixture.h"
#include "ui/Lists.h"
#include "ui/assets/PngLoader.h"
#include "ui/screen/PanelRemark.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

// Hero 40002 has two role rows and the first test expects the name of the later one, Maldren, so
// the order of the rows matters. Hero 40001 has none, and its popup starts straight at the hero.
constexpr std::string_view kTables = R"({
"hero": [{"id": 40001, "name": "Ash", "type": 0}, {"id": 40002, "name": "Birch", "type": 2}],
"role": [{"id": 250001, "hero": 40002, "name": "Old", "longgu": "none"},
         {"id": 250002, "hero": 40002, "name": "Maldren", "longgu": "none"}]
})";

using Stage = SumHeroPop::Stage;

class HeroScreensTest : public UiFixture {
protected:
    HeroScreensTest() {
        addPictures({"upLevelSeat", "heroInfoTipBg", "attributeIcon_67010", "attributeIcon_67012", "effect_win_light",
                     "effect_win_lightline"});
        // The growth atlas comes with the game's loading and stays for good, so the popup finds it on any screen.
        packageAtlas("heroUp", {"tf_getNewHero", "tf_SumHeroAdd", "heroChooseTitleBg", "sumHero_otherBody"});
        QMGame::assetManager().keepForGood("heroUp");
        PngLoader::load({"heroUp"}, lifetime_, [] {});
        // Loading goes on across frames, so the fixture steps until nothing is pending. The limit
        // of 100 frames keeps a load that never ends from hanging the tests.
        for (int frame = 0; frame < 100 && PngLoader::pending(); ++frame) step();
        const auto tables = parseJson(kTables).valueOr({});
        for (const auto& [name, rows] : tables.members()) GameData::loadTable(name, rows);
    }

    // The local strong pointer ends with this call, so from then on the popup lives only as long
    // as something else owns it.
    std::weak_ptr<SumHeroPop> open(std::string heroId) {
        const auto pop = make<SumHeroPop>(std::move(heroId));
        pop->show();
        return pop;
    }

    /// A tap anywhere, and the time for a stage to grow or shrink.
    void tapAndWait() {
        tapAt({320, 900});
        advance(0.6);
    }
};

TEST_F(HeroScreensTest, ASummonersOwnHeroComesAfterItsSummoner) {
    const auto pop = open("40002");
    EXPECT_EQ(pop.lock()->stage(), Stage::SummonerGrowing);
    // A tap while the stage grows counts for nothing.
    tapAndWait();
    EXPECT_EQ(pop.lock()->stage(), Stage::Summoner);
    EXPECT_THAT(texts(), ::testing::Contains("Maldren"));

    // This tap is taken. Its 0.6 seconds cover the summoner's stage going away, and the hero needs
    // the 0.6 seconds further down to finish growing.
    tapAndWait();
    EXPECT_EQ(pop.lock()->stage(), Stage::HeroGrowing);
    ASSERT_TRUE(find("sumHero_otherBody"));
    EXPECT_TRUE(find("sumHero_otherBody")->visible());
    advance(0.6);
    EXPECT_EQ(pop.lock()->stage(), Stage::Hero);
    tapAndWait();
    EXPECT_TRUE(pop.expired());
}

TEST_F(HeroScreensTest, AnyOtherHeroClosesAfterOneTap) {
    const auto pop = open("40001");
    EXPECT_EQ(pop.lock()->stage(), Stage::HeroGrowing);
    advance(0.6);
    const auto* mark = find("sumHero_otherBody");
    // The mark may be absent or merely hidden; both are right for this hero.
    EXPECT_TRUE(!mark || !mark->visible());
    EXPECT_TRUE(find("attributeIcon_67010"));
    tapAndWait();
    EXPECT_TRUE(pop.expired());
}

TEST_F(HeroScreensTest, StackedPopupsAnswerFromTheTop) {
    const auto first = open("40001");
    const auto second = open("40001");
    // One wait lets both popups finish growing, so either could answer the tap and only their
    // order decides.
    advance(0.6);
    tapAndWait();
    EXPECT_TRUE(second.expired());
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(first.lock()->stage(), Stage::Hero);
}

TEST_F(HeroScreensTest, SkillLevelNotesHoldTheScreenAndCloseOneATouch) {
    int below = 0;
    // The area covers the whole screen of 640 by 960 and counts the taps that get past the notes.
    world().addHitArea("below", {0, 0, 640, 960}, [&below] { ++below; });
    std::vector<std::weak_ptr<SkillLvUpTop>> notes;
    for (int raised = 0; raised < 2; ++raised) {
        const auto note = make<SkillLvUpTop>();
        note->showPop(SkillModel("110001", 3), 1);
        notes.push_back(note);
    }
    // In their first second the notes close for nothing, and what lies below takes no tap through them.
    tapAt({320, 900});
    EXPECT_EQ(below, 0);
    EXPECT_FALSE(notes[0].expired() || notes[1].expired());

    advance(1);
    tapAt({320, 900});
    EXPECT_TRUE(notes[1].expired());
    ASSERT_FALSE(notes[0].expired());
    // The tap that closes the last note is used up by it, so the area below gets only the one
    // after.
    tapAt({320, 900});
    EXPECT_TRUE(notes[0].expired());
    EXPECT_EQ(below, 0);
    tapAt({320, 900});
    EXPECT_EQ(below, 1);
}

TEST_F(HeroScreensTest, AHeroRowMarksATeamMemberAndOpensTheBrowser) {
    addPictures({"newSmallBg", "heroPower", "img_onForm", "heroStar1", "roleBag_white_0", "roleBag_white_1"});
    auto inTeam = make<HeroModel>("40001");
    inTeam->onForm = true;
    const auto other = make<HeroModel>("40002");
    for (const auto& hero : {inTeam, other}) hero->name = "Birchwood Warden of the Vale";
    world().addChild(make<Chooser<HeroCheckView>>(Size{640, 110}, std::vector{inTeam, other}));
    step();
    // Both rows have a heroName, and find gives the topmost, which is the second row's. That is
    // why the colour is compared with the second hero's.
    const auto* name = find("heroName");
    ASSERT_TRUE(name);
    EXPECT_LE(areaOf(*name).width, 130) << "a long name is fitted to the list's name box";
    const auto* nameText = dynamic_cast<const QMQuadText*>(name);
    ASSERT_TRUE(nameText);
    EXPECT_FALSE(nameText->style().stroke) << "a plain text in the rarity's colour";
    EXPECT_EQ(nameText->color(), other->rareData.color);

    // The second row draws its mark too, but hidden, so the topmost one that shows is the first row's.
    const auto* mark = find("img_onForm");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(areaOf(*mark).contains({510, 70}));
    // Rows are 110 high, so y 180 falls in the second one, from 110 to 220, and opens the second
    // hero.
    tapAt({300, 180});
    EXPECT_EQ(StaticLibrary::instance().HeroPanel_Hero, other);
    EXPECT_EQ(world().currentPanelName(), PanelRemark::HERO_PANEL);
}

// A skill's ground stands by its corner inside the icon, whatever its picture's size; a skill not learnt is veiled.
TEST_F(HeroScreensTest, ASkillsGroundAndVeilStandInsideItsIcon) {
    addPictures({"new_skillBg"}, {96, 96});
    addPictures({"skillIcon_bg"}, {98, 98});
    world().addChild(
        make<Chooser<HeroSkillSmallView>>(Size{100, 100}, std::vector{SkillModel("110001"), SkillModel("110002", 0)}));
    step();
    // The topmost of each is the second cell's, 88 along.
    const auto* ground = find("new_skillBg");
    ASSERT_TRUE(ground);
    // Without the 88 of the cell before it, the ground starts at (20, 20) in its own cell and the
    // veil below at (4, 4). Each keeps the size of its picture, 96 and 98.
    EXPECT_EQ(areaOf(*ground), (Rect{108, 20, 96, 96}));
    const auto* veil = find("skillIcon_bg");
    ASSERT_TRUE(veil);
    EXPECT_EQ(areaOf(*veil), (Rect{92, 4, 98, 98}));
    EXPECT_DOUBLE_EQ(veil->alpha(), 0.7);
}

TEST_F(HeroScreensTest, ARewardMarkPreparesOneRowAHeroWithoutShowingIt) {
    DataLibrary::instance().init(
        *parseJson(R"({"Src_Core_Model_Hero": {"heros": {"40001": {"1": {}}, "40002": {"2": {}}}}})"));
    auto& pop = RewardPop::instance();
    pop.updata(Value{{"heros", 1}});
    ASSERT_TRUE(pop.heroList());
    EXPECT_EQ(pop.heroList()->configs().size(), 2u);
    // Counted after the first mark, so an equal number later means that the second mark let go of
    // as many objects as it made.
    const long built = DisplayObject::liveCount();
    pop.updata(true);
    EXPECT_EQ(DisplayObject::liveCount(), built) << "a second mark replaces the content";
    EXPECT_EQ(pop.heroList()->configs().size(), 2u);
    EXPECT_FALSE(pop.isShown());
    EXPECT_FALSE(find("rewardHeroes"));
}

}
}
