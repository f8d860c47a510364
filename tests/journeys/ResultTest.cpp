#include "config/Language.h"
#include "display/Stage.h"
#include "screens/result/FightResult.h"
#include "tests/journeys/Journey.h"
#include "ui/assets/QMutils.h"
#include "ui/core/QMGameStage.h"
#include "ui/figure/BoneContainer.h"
#include "ui/figure/SkeletonManager.h"
#include "ui/list/BaseChooser.h"
#include "ui/screen/Navigation.h"

namespace veyra::testing {
namespace {

using Kind = FightResult::Kind;

class ResultJourney : public Journey {
protected:
    /// In an empty battle world, so that nothing has to be fought for it.
    void showResult(const FightResult& result) {
        QMGame::gameStage().setWorld(make<ActiveWorld>(WorldName::Fight));
        settle();
        openPanelWith(PanelRemark::FIGHT_RESULTS_PANEL, result);
        settle();
    }

    /// The first object on the stage that is wanted, seen or not.
    static const DisplayObject* seek(const std::function<bool(const DisplayObject&)>& wanted) {
        const std::function<const DisplayObject*(const DisplayObject&)> walk = [&](const DisplayObject& object) {
            if (wanted(object)) return &object;
            const auto* container = dynamic_cast<const DisplayContainer*>(&object);
            for (int i = 0; container && i < container->numChildren(); ++i) {
                if (const auto* found = walk(*container->getChildAt(i))) return found;
            }
            // Rows drawn in their list's batches are no children of the list.
            if (const auto* list = dynamic_cast<const BaseChooser*>(&object)) {
                for (const auto& row : list->views()) {
                    if (const auto* found = walk(*row)) return found;
                }
            }
            return static_cast<const DisplayObject*>(nullptr);
        };
        return walk(QMGame::stage());
    }
};

TEST_F(ResultJourney, BoardShowsHeroesFirstAndAtMostNineCells) {
    goHome();
    const auto awards = readItemAmounts({{"69004", 34},
                                         {"60031", 3},
                                         {"40010", 1},
                                         {"70001", 1},
                                         {"380010", 2},
                                         {"40011", 1},
                                         {"60021", 1},
                                         {"60022", 1},
                                         {"60023", 1},
                                         {"60024", 1},
                                         {"60032", 1}});
    showResult({.awd = awards});
    EXPECT_FALSE(has("resultCover"));
    waitFor("Tap to continue", 2.1);
    wait(0.5);
    screenshot("result_full");

    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"34", "0"}));
    // The board's row holds the two labels with their amounts, and the cells stand on the board itself.
    for (const auto* extra : {"smallIcon_69004", "smallIcon_69001", "result_shine"}) EXPECT_FALSE(has(extra)) << extra;
    EXPECT_LT(areaOf("40011").x, areaOf("40010").x);
    EXPECT_LT(areaOf("40010").x, areaOf("60031").x);
    EXPECT_GT(areaOf("60024").y, areaOf("60031").y);
    EXPECT_FALSE(has("60032"));
    const auto* tenth = seek([](const DisplayObject& object) { return object.name() == "60032"; });
    ASSERT_NE(tenth, nullptr) << "the tenth cell is built, only beyond the screen";
    EXPECT_GE(tenth->localToGlobal({}).x, 640);
    const auto* stripe = seek([](const DisplayObject& object) { return object.name() == "tip_stripes"; });
    ASSERT_NE(stripe, nullptr);
    EXPECT_FALSE(stripe->touchable()) << "the stripe across the board takes no touches";
}

// Each board is laid from its window down, and its prompt comes last, under nothing but the cover.
TEST_F(ResultJourney, EachBoardEndsWithItsPrompt) {
    goHome();
    for (const Kind kind : {Kind::Pve, Kind::Pvp}) {
        SCOPED_TRACE(static_cast<int>(kind));
        showResult({.fightType = kind, .awd = readItemAmounts({{"69004", 34}, {"60031", 3}})});
        waitFor("Tap to continue", 2.1);
        const auto shown = texts();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "Tap to continue");
        // The arena's score line keeps its full-width colon in every language.
        if (kind == Kind::Pvp) {
            EXPECT_TRUE(shows(Language::getTextFromId("integral") + "："));
        }
        tap("resultCover");
        settle();
    }
}

// Only the end of a touch on the cover counts, and it counts from the moment the board stands.
TEST_F(ResultJourney, TheEndOfATouchOnTheBoardLeadsAwayAsSoonAsItShows) {
    goHome();
    showResult({.awd = readItemAmounts({{"69004", 34}, {"60031", 3}})});
    waitFor("resultCover", 2.1);
    press(areaOf("resultCover").center());
    frames(2);
    EXPECT_EQ(world(), WorldName::Fight) << "a touch that has only begun";
    lift();
    settle();
    EXPECT_EQ(world(), WorldName::Pve);
}

TEST_F(ResultJourney, ADefeatWithoutItsBannerStillReturns) {
    goHome();
    SkeletonManager::instance().removeSkeletons({"fightfail", "fightfail_cloud"});
    showResult({.win = false});
    wait(3);
    settle();
    EXPECT_EQ(world(), WorldName::Pve);
    missing.clear();
}

// A defeat that leads back by itself shows its banner where an arena defeat shows it over the board.
TEST_F(ResultJourney, ADefeatBannerStandsInOnePlaceWithOrWithoutABoard) {
    goHome();
    std::vector<Point> places;
    for (const Kind kind : {Kind::Pvp, Kind::Pve}) {
        SCOPED_TRACE(static_cast<int>(kind));
        showResult({.fightType = kind, .win = false});
        wait(0.5);
        const auto* found = seek([](const DisplayObject& object) {
            const auto* figure = dynamic_cast<const BoneContainer*>(&object);
            return figure && figure->boneName() == "fightfail";
        });
        ASSERT_NE(found, nullptr);
        places.push_back(found->localToGlobal({}));
        if (kind == Kind::Pve) screenshot("result_defeat");
    }
    EXPECT_EQ(places[0], places[1]);
}

TEST_F(ResultJourney, EachKindOfFightLeadsBackToItsWorld) {
    const struct {
        Kind kind;
        bool win;
        bool needsTap;
        std::string_view world;
        std::string_view panel;
    } cases[] = {
        {Kind::Pve, true, true, WorldName::Pve, ""},
        {Kind::Pve, false, false, WorldName::Pve, ""},
        {Kind::College, false, false, WorldName::City, ""},
        {Kind::Mining, true, true, WorldName::City, PanelRemark::MINING_TEMP_FORM_PANEL},
        {Kind::Mining, false, false, WorldName::City, PanelRemark::MINING_AREA_PANEL},
        {Kind::Arsenal, true, true, WorldName::City, ""},
        {Kind::Pvp, false, true, WorldName::Pvp, PanelRemark::PVP_ROLE_CHOOSE_PANEL},
    };
    goHome();
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        showResult({c.kind, c.win, {{"69008", -12}}});
        wait(6);
        EXPECT_EQ(has("resultCover"), c.needsTap);
        if (c.needsTap) {
            // The window is squeezed to its share of the picture's height, however many cells it holds.
            const double share = c.kind == Kind::Pvp ? 0.5 : 0.7;
            EXPECT_NEAR(areaOf("tip_bg").height, share * QMutils::getTexture("tip_bg")->height(), 1);
            if (c.kind == Kind::Mining) screenshot("result_noCells");
        }
        if (c.kind == Kind::Pvp) {
            screenshot("result_arena");
            EXPECT_THAT(texts(), ::testing::IsSupersetOf({"Bronze", "-12", "+0"}));
        }
        if (c.needsTap) tap("resultCover");
        settle();
        EXPECT_EQ(world(), c.world);
        EXPECT_EQ(panel(), c.panel);
    }
}

}
}
