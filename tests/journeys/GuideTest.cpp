/*
 * Plays the guides as a player meets them: tables describe the guides, a role enters the game, and
 * taps carry it through talks, shades and plots while the test watches what is on screen and what
 * reaches the sandbox. Each test writes its tables before it creates the role, so that the guides
 * find their content from the start. Tests of the main chain then log in and let MainGuide begin
 * by itself, while tests of a single overlay or dialogue box go home and drive an object of their
 * own. A finished guide is judged by two things together: its displays have lost their parent, and
 * the request that records it carries its id. Coordinates are in stage units, on a screen of 640
 * by 960.
 */
#include "config/Language.h"
#include "config/SysOption.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "net/NetHooks.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/guide/MainGuide.h"
#include "screens/guide/NewbeeGuide.h"
#include "screens/guide/OptionalGuides.h"
#include "support/Json.h"
#include "support/Singleton.h"
#include "tests/journeys/Journey.h"
#include "ui/Controls.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra::testing {
namespace {

using namespace sandbox;
using GuideJourney = Journey;

/// Lines, dialogues and overlay steps that the guides below are made of.
void writeGuideContent(Sandbox& sandbox) {
    // A guide reaches these lines in two ways: 360001 and 360002 through dialogue 370001, while
    // 360003 stands in a guide's stepID directly and plays as the plot.
    sandbox.setTable("dialogueInfo", *parseJson(R"([
        {"id": 360001, "name": "player", "info": "Welcome, summoner.", "source": "player", "position": 0},
        {"id": 360002, "name": "Scout", "info": "The heroes wait for you.", "source": "nobody", "position": 2},
        {"id": 360003, "info": "Long ago..."}])"));
    sandbox.setTable("dialogue", *parseJson(R"([{"id": 370001, "dialogues": [360001, 360002]}])"));
    // A point holds the middle of the hole and its size, not a corner. For 480001 that gives x
    // from 190 - 55 = 135 to 245 and y from 910 - 45 = 865 to 955. An empty point leaves no hole
    // at all, and "visible": false hides the finger but keeps the hole. The tests below rely on
    // these exact numbers, both for the shade's pieces and for the places they tap.
    sandbox.setTable("guideStep", *parseJson(R"([
        {"id": 480001, "point": [190, 910, 110, 90], "alpha": 0.6},
        {"id": 480002, "point": [68, 910, 110, 90], "alpha": 0.6, "complete": 1},
        {"id": 480003, "point": [40, 30, 80, 60], "visible": false},
        {"id": 480004, "point": []},
        {"id": 480005, "point": [320, 560, 640, 720], "visible": false},
        {"id": 480006, "point": [320, 480, 100, 100]},
        {"id": 480007, "point": [401.5, 700.5, 220, 70]}])"));
}

Point centreOf(const Rect& area) {
    return area.center();
}

// Entry 470000 only leads to the first guide through its "next"; the guides that play and get
// recorded are 470001 and 470002. The second has no "next", so completing it ends the chain.
TEST_F(GuideJourney, MainChainLeadsThroughDialogueOverlayAndPlotAndRecordsEachGuide) {
    writeGuideContent(sandbox);
    sandbox.setTable("newbee", *parseJson(R"([
        {"id": 470000, "next": "470001"},
        {"id": 470001, "next": "470002", "type": 97, "world": "BuildWorld", "stepID": [370001, 480001]},
        {"id": 470002, "type": 98, "world": "BuildWorld", "stepID": [360003]}])"));
    createRole();
    login();
    auto& guide = singleton<MainGuide>();
    ASSERT_TRUE(guide.dialogue()->parent());
    EXPECT_TRUE(shows("Welcome, summoner."));
    screenshot("guide_dialogue");
    tapAt({320, 400});
    EXPECT_TRUE(shows("The heroes wait for you."));
    EXPECT_EQ(guide.dialogue()->nameText().text(), "Scout");
    // The dialogue has two lines, so the second tap finds none left, closes the box and starts the
    // overlay step.
    tapAt({320, 400});
    EXPECT_FALSE(guide.dialogue()->parent());

    // Only the hole over the heroes button takes touches.
    ASSERT_TRUE(guide.newbeeGuide()->parent());
    screenshot("guide_overlay");
    const auto before = panel();
    tapAt(centreOf(areaOf("battleBtn")));
    EXPECT_EQ(panel(), before);
    EXPECT_TRUE(sandbox.lastParam(VeyraRpcTypes::UR_Type_Newbee).isNull());
    // This is the middle of the hole of 480001. The tap ends the last step of 470001, and only
    // then is the guide recorded; the check before it shows that finishing the talk alone sends
    // nothing.
    tapAt({190, 910});
    EXPECT_FALSE(guide.newbeeGuide()->parent());
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::UR_Type_Newbee)["sid"].toText(), "470001");

    // The plot is typed out, and no tap skips it.
    ASSERT_TRUE(guide.plotDialogue()->parent());
    // Taken while the chain still runs, so that the checks after its end look at these very
    // objects, whatever the guide hands out by then.
    const DisplayContainer* displays[] = {guide.newbeeGuide().get(), guide.dialogue().get(),
                                          guide.plotDialogue().get()};
    EXPECT_FALSE(guide.plotDialogue()->promptShown());
    tapAt({320, 480});
    EXPECT_TRUE(guide.plotDialogue()->parent());
    // Long enough for the whole line to be typed. The prompt appears only once the text is
    // complete, and from then on a tap closes the plot.
    wait(1);
    EXPECT_EQ(guide.plotDialogue()->lineText().text(), "Long ago...");
    EXPECT_TRUE(guide.plotDialogue()->promptShown());
    screenshot("guide_plot");
    tapAt({320, 480});
    settle();
    EXPECT_FALSE(guide.plotDialogue()->parent());
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::UR_Type_Newbee)["sid"].toText(), "470002");
    EXPECT_FALSE(NewbeeManager::instance().isNewbee);
    // The chain's end takes its displays down with everything in them.
    for (const auto& display : displays) {
        EXPECT_FALSE(display->parent());
        EXPECT_EQ(display->numChildren(), 0);
    }

    // The second run meets the same sandbox, so the chain must stay finished because of what was
    // recorded, not because of anything the first run held in memory.
    stop();
    login();
    EXPECT_FALSE(NewbeeManager::instance().isNewbee);
}

// The guide has a single overlay step, so the shade is already up when the login is over. The
// question has to lie above it and take its own tap, and answering must not count as the guide's
// tap.
TEST_F(GuideJourney, AQuestionFromTheNetworkTakesItsTapOverAGuidesShade) {
    writeGuideContent(sandbox);
    sandbox.setTable("newbee", *parseJson(R"([
        {"id": 470000, "next": "470001"},
        {"id": 470001, "type": 97, "world": "BuildWorld", "stepID": [480001]}])"));
    createRole();
    login();
    auto& guide = singleton<MainGuide>();
    ASSERT_TRUE(guide.newbeeGuide()->parent());
    // A lost connection while the shade is up: the player must be able to answer, or nothing goes on.
    bool resent = false;
    NetHooks::instance().showDialog.emit({.text = Language::getTextFromId("connection"),
                                          .hasCancel = true,
                                          .onConfirm = {&QMGame::gameStage(), [&] { resent = true; }}});
    frames(1);
    screenshot("guide_overlay_connection");
    tapText("OK");
    EXPECT_TRUE(resent);
    EXPECT_FALSE(shows("The connection was lost"));
    EXPECT_TRUE(guide.newbeeGuide()->parent()) << "the guide goes on after the answer";
}

// The overlay is made and driven here directly, without a running guide, so the finger moves only
// as the test asks.
TEST_F(GuideJourney, TheFingerSwaysSidewaysWhenAskedAndAGuideTellsWhetherOneFollowsIt) {
    writeGuideContent(sandbox);
    sandbox.setTable("newbee", *parseJson(R"([{"id": 470000, "next": "470001"}, {"id": 470001}])"));
    createRole();
    goHome();
    const auto overlay = make<NewbeeGuide>();
    overlay->playStep("480006");
    const auto finger = overlay->getChildByName("newBee_finger");
    ASSERT_TRUE(finger);
    EXPECT_EQ(finger->x(), 320);
    // The sway takes one second for the way out and back: from 320 it stands at 330 after half a
    // second and at 320 again after a whole one. The tolerance of 0.5 allows for the frame on
    // which the wait ends.
    overlay->arrowEffectByX(10);
    wait(0.5);
    EXPECT_NEAR(finger->x(), 330, 0.5);
    wait(0.5);
    EXPECT_NEAR(finger->x(), 320, 0.5);
    // The answer is true only for an entry with a "next". 470001 is in the table but has none, and
    // 479999 is not in the table; both give false instead of failing.
    EXPECT_TRUE(NewbeeGuide::judgeStart("470000"));
    EXPECT_FALSE(NewbeeGuide::judgeStart("470001"));
    EXPECT_FALSE(NewbeeGuide::judgeStart("479999"));
    EXPECT_EQ(&NewbeeGuide::instance(), &NewbeeGuide::instance());
    EXPECT_FALSE(NewbeeGuide::instance().parent()) << "made hidden, as every overlay is";
}

TEST_F(GuideJourney, ShadeLeavesOutPiecesAtTheEdgeAndBlocksEverythingWithoutAHole) {
    writeGuideContent(sandbox);
    createRole();
    goHome();
    const auto overlay = make<NewbeeGuide>();
    struct Case {
        std::string_view step;
        std::vector<Rect> shade;
        bool finger;
    };
    // The pieces go round the hole without overlapping: the one above reaches to the hole's right
    // edge, the right one down to its bottom, the lower one back to its left edge, and the left
    // one fills the rest. The hole of 480003 begins at 0, 0, so the pieces above and to the left
    // would have no area and are left out. The order of the pieces is part of the comparison.
    const Case cases[] = {
        {"480001", {{0, 0, 245, 865}, {245, 0, 395, 955}, {135, 955, 505, 5}, {0, 865, 135, 95}}, true},
        {"480003", {{80, 0, 560, 60}, {0, 60, 640, 900}}, false},
        {"480004", {{0, 0, 640, 960}}, false},
    };
    for (const auto& [step, shade, finger] : cases) {
        SCOPED_TRACE(step);
        overlay->playStep(step);
        EXPECT_EQ(overlay->shadeAreas(), shade);
        EXPECT_EQ(overlay->getChildByName("newBee_finger")->visible(), finger);
    }
    // With the whole screen shaded, nothing below takes a touch.
    const auto before = panel();
    tapAt(centreOf(areaOf("heroBtn")));
    EXPECT_EQ(panel(), before);
    // The same tap now opens the panel, which proves that the shade held it back before and not a
    // wrong place or a dead button.
    overlay->hide();
    tapAt(centreOf(areaOf("heroBtn")));
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
}

TEST_F(GuideJourney, TheFingerPointsFromTheMiddleOfItsOwnHoleAndBobsBelowIt) {
    writeGuideContent(sandbox);
    createRole();
    goHome();
    const auto overlay = make<NewbeeGuide>();
    const auto finger = overlay->getChildByName("newBee_finger");
    // The ring is found as the topmost child, so it must stay the last one added to the overlay.
    const auto ring = overlay->getChildAt(overlay->numChildren() - 1);
    // A square hole, and a wide one such as a captioned button's: the same for both, cut to whole units.
    const struct {
        std::string_view step;
        Point middle;
    } cases[] = {{"480006", {320, 480}}, {"480007", {401, 700}}};
    // Another step plays first, so that the finger has a hole at 190, 910 to leave and a movement
    // under way. Anything carried over from it would show as a wrong x or as a y outside the next
    // hole's range.
    overlay->playStep("480001");
    wait(0.25);
    for (const auto& [step, middle] : cases) {
        SCOPED_TRACE(step);
        overlay->playStep(step);
        EXPECT_EQ(ring->position(), middle);
        EXPECT_EQ(finger->scaleY(), 1) << "the hand stands upright";
        // Eight looks, a tenth of a second apart, catch the finger at different points of its bob.
        // For 480006 y must stay between 480 and 490, while x never leaves 320.
        for (int check = 0; check < 8; ++check) {
            wait(0.1);
            EXPECT_EQ(finger->x(), middle.x) << check;
            EXPECT_THAT(finger->y(), ::testing::AllOf(::testing::Ge(middle.y), ::testing::Le(middle.y + 10))) << check;
        }
    }
    overlay->hide();
}

// Unlike a guide of the main chain, an optional one is recorded when it starts: its id has been
// sent before the first line is tapped away. The new role meets LV_1 but not LV_2, so only the
// first of the two entries may run.
TEST_F(GuideJourney, OptionalGuideIsRecordedAndEndsWhenTheHighlightedButtonsPanelHasShown) {
    writeGuideContent(sandbox);
    sandbox.setTable("newbeeWeak", *parseJson(R"([
        {"id": 530001, "type": 1, "condition": "LV_1", "world": "BuildWorld", "panel": "HERO_PANEL",
         "stepID": [370001, 480002]},
        {"id": 530002, "type": 1, "condition": "LV_2", "world": "BuildWorld", "stepID": [480001]}])"));
    createRole();
    goHome();
    auto& guides = singleton<OptionalGuides>();
    ASSERT_TRUE(guides.curData());
    EXPECT_EQ(guides.curData()->id, "530001");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::UR_Type_Weak_Newbee)["sid"].toText(), "530001");
    // It leads to its panel, then talks, then points.
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_FALSE(guides.newbeeGuide()->parent());
    ASSERT_TRUE(guides.dialogue()->parent());
    tapAt({320, 400});
    tapAt({320, 400});
    ASSERT_TRUE(guides.newbeeGuide()->parent());
    screenshot("guide_optional");
    EXPECT_TRUE(NewBeeRebuild::instance().onPlay);
    // The hole of 480002 lies over the button that leads back from the hero panel, so this one tap
    // both changes the panel and ends the guide.
    tapAt({68, 910});
    settle();
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    EXPECT_FALSE(guides.curData());
    // The ended guide leaves its list; the one of a level not reached yet waits on.
    ASSERT_EQ(guides.lvList().size(), 1u);
    EXPECT_EQ(guides.lvList().front().id, "530002");
    EXPECT_FALSE(NewBeeRebuild::instance().onPlay);
    EXPECT_FALSE(guides.newbeeGuide()->parent());
    // The engine keeps its box, but the pictures of its plate and speakers are given back with the guide, and a login
    // without a guide that talks doesn't load them.
    ASSERT_TRUE(guides.dialogue());
    EXPECT_FALSE(guides.dialogue()->parent());
    EXPECT_FALSE(guides.dialogue()->ready());
    EXPECT_FALSE(QMGame::assetManager().hasAtlas(NewbeeDialogue::kAtlas));

    stop();
    login();
    // The guides start at the last step of the loading, which ends in the home world; the world of the last run may
    // still stand until then, so wait for the engine itself.
    // A new run has guides of its own: the reference above was the last run's.
    waitUntil("the guides' start", [] { return singleton<OptionalGuides>().dialogue() != nullptr; });
    settle();
    EXPECT_EQ(world(), WorldName::Build);
    // The new run has to learn this from the sandbox, which shows that the record outlived the run
    // that sent it.
    EXPECT_FALSE(NewBeeRebuild::instance().completes["530001"].isNull());
    EXPECT_FALSE(QMGame::assetManager().hasAtlas(NewbeeDialogue::kAtlas));
}

// The first check makes sure that the plate's atlas is not loaded yet; otherwise the box would be
// ready at once and the wait would not be tested.
TEST_F(GuideJourney, ADialogueStartedBeforeItsPlateIsInWaitsWithEmptyTextsAndBeginsOnceItIs) {
    writeGuideContent(sandbox);
    createRole();
    goHome();
    ASSERT_FALSE(QMGame::assetManager().hasAtlas(NewbeeDialogue::kAtlas));
    auto box = make<NewbeeDialogue>();
    box->startDialogue("370001");
    ASSERT_TRUE(box->parent()) << "it shows at once, so that the screen beneath waits for it";
    EXPECT_FALSE(box->ready());
    EXPECT_EQ(box->lineText().text(), "");
    EXPECT_EQ(box->nameText().text(), "");
    settle();
    ASSERT_TRUE(box->ready());
    EXPECT_EQ(box->lineText().text(), "Welcome, summoner.");
    tapAt({320, 400});
    EXPECT_EQ(box->nameText().text(), "Scout");
    box->completeDialogue();
    // Gives up the last reference to the box, which lets its atlas go. The second half needs that,
    // since it must start without the atlas too.
    box = nullptr;

    // One hidden before its plate comes shows nothing when it does.
    ASSERT_FALSE(QMGame::assetManager().hasAtlas(NewbeeDialogue::kAtlas)) << "the plate goes with its last box";
    const auto hidden = make<NewbeeDialogue>();
    hidden->startDialogue("370001");
    hidden->hide();
    settle();
    // Hiding doesn't call off the loading: the plate is built all the same, but the text stays
    // empty and the box stays off the screen.
    EXPECT_TRUE(hidden->ready());
    EXPECT_FALSE(hidden->parent());
    EXPECT_EQ(hidden->lineText().text(), "");
}

TEST_F(GuideJourney, ABoxWhosePlateComesOnDemandTalksAgainAfterLettingItGo) {
    writeGuideContent(sandbox);
    createRole();
    goHome();
    const auto box = make<NewbeeDialogue>(NewbeeDialogue::Plate::OnDemand);
    settle();
    ASSERT_FALSE(QMGame::assetManager().hasAtlas(NewbeeDialogue::kAtlas)) << "made, it asks for nothing";
    // The second round uses the same box, so it has to load its atlas and build its plate anew. A
    // plate left over from the first round would make the count below two.
    for (const auto* when : {"first", "after letting go"}) {
        SCOPED_TRACE(when);
        box->startDialogue("370001");
        settle();
        ASSERT_TRUE(box->ready());
        EXPECT_EQ(box->lineText().text(), "Welcome, summoner.");
        EXPECT_EQ(find("dialogue_bottom").size(), 1u) << "one plate";
        box->letGo();
        EXPECT_FALSE(box->parent());
        settle();
        EXPECT_FALSE(QMGame::assetManager().hasAtlas(NewbeeDialogue::kAtlas));
    }
    // A plate let go of while its atlas is still coming is not built when it comes.
    box->startDialogue("370001");
    // Letting go reaches further than hiding: the box is not even ready once the loading has
    // settled.
    box->letGo();
    settle();
    EXPECT_FALSE(box->ready());
    EXPECT_FALSE(box->parent());
}

// The hole of 480005 spans the full width from y 200 to 920, so the drag of the card begins and
// ends inside it. The same step stands twice in the guide, and the one drag brings the guide to
// its end.
TEST_F(GuideJourney, CardLessonDrawsTheFirstHeroWithoutADrawItemThroughTheGuidesReport) {
    writeGuideContent(sandbox);
    sandbox.setTable("newbee", *parseJson(R"([
        {"id": 470000, "next": "470001"},
        {"id": 470001, "type": 97, "start": "CARD", "world": "BuildWorld", "panel": "STORE_BUY_CARD",
         "stepID": [480005, 480005]}])"));
    createRole();
    login();
    ASSERT_EQ(panel(), PanelRemark::STORE_BUY_CARD);
    screenshot("guide_card_lesson");
    EXPECT_TRUE(has("shouzhiyindao"));
    // Only the normal card moves; the way out waits for the draw.
    tapAt(areaOf("btn_hero_back").center());
    EXPECT_EQ(panel(), PanelRemark::STORE_BUY_CARD);

    // Drops what the login sent, so that both checks after the drag speak of the drag alone: the
    // guide's report went out and no purchase did.
    sandbox.forgetRequests();
    drag(areaOf("normalCard").center(), {320, 350});
    settle();
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::UR_Type_Newbee)["sid"].toText(), "470001");
    EXPECT_TRUE(sandbox.lastParam(VeyraRpcTypes::HR_Type_Buy).isNull());
    EXPECT_FALSE(has("shouzhiyindao"));
    EXPECT_EQ(NewbeeManager::instance().tag, "");
}

TEST_F(GuideJourney, ALineSpokenFromTheMiddleLeavesThePlateAndTheNameAsTheyWere) {
    writeGuideContent(sandbox);
    // Replaces the whole table written above, under the same ids. The positions go middle, left,
    // middle, so the name is seen in the middle both before and after a line spoken from the left.
    sandbox.setTable("dialogueInfo", *parseJson(R"([
        {"id": 360001, "name": "Chronicler", "info": "It began at the pass.", "source": "speaker_chronicler",
         "position": 1},
        {"id": 360002, "name": "Scout", "info": "Hold the line!", "source": "speaker_wren", "position": 0},
        {"id": 360003, "name": "Chronicler", "info": "And they held it.", "source": "speaker_chronicler",
         "position": 1}])"));
    sandbox.setTable("dialogue", *parseJson(R"([{"id": 370001, "dialogues": [360001, 360002, 360003]}])"));
    sandbox.setTable("newbee", *parseJson(R"([
        {"id": 470000, "next": "470001"},
        {"id": 470001, "type": 97, "world": "BuildWorld", "stepID": [370001, 480001]}])"));
    createRole();
    login();
    auto& guide = singleton<MainGuide>();
    ASSERT_TRUE(guide.dialogue()->parent());
    const auto nameX = [&] { return guide.dialogue()->nameText().x(); };
    // The middle moves neither the plate nor the name, which starts at the left on the plate's band.
    EXPECT_TRUE(shows("It began at the pass."));
    EXPECT_EQ(nameX(), 30);
    screenshot("guide_dialogue_middle");
    tapAt({320, 400});
    EXPECT_EQ(nameX(), 30);
    tapAt({320, 400});
    EXPECT_TRUE(shows("And they held it."));
    EXPECT_EQ(nameX(), 30);
}

// The steps stand in the reverse of the usual order, overlay first, so the box has to open over a
// shade that is still up.
TEST_F(GuideJourney, AShadeStaysUnderTheDialogueThatFollowsItUntilTheGuideCompletes) {
    writeGuideContent(sandbox);
    sandbox.setTable("newbee", *parseJson(R"([
        {"id": 470000, "next": "470001"},
        {"id": 470001, "type": 97, "world": "BuildWorld", "stepID": [480001, 370001]}])"));
    createRole();
    login();
    auto& guide = singleton<MainGuide>();
    ASSERT_TRUE(guide.newbeeGuide()->parent());
    // Completes the overlay step without a tap through the hole, so the button below is not
    // pressed and no panel opens.
    NewbeeManager::raise();
    waitFor("Welcome, summoner.");
    EXPECT_TRUE(guide.newbeeGuide()->parent()) << "the shade of the step before lies under the box";
    EXPECT_EQ(guide.newbeeGuide()->shadeAreas().size(), 4u);
    tapAt({320, 400});
    tapAt({320, 400});
    settle();
    EXPECT_FALSE(guide.dialogue()->parent());
    EXPECT_FALSE(guide.newbeeGuide()->parent()) << "the guide is complete";
}

// Dialogue 370001 has one line here, so the first tap already leads to 370002, which has none. It
// costs a tap of its own before the overlay of 480001 may come.
TEST_F(GuideJourney, DialogueWithoutLinesKeepsTheLastLineUpUntilATap) {
    writeGuideContent(sandbox);
    sandbox.setTable("dialogue",
                     *parseJson(R"([{"id": 370001, "dialogues": [360002]}, {"id": 370002, "dialogues": []}])"));
    sandbox.setTable("newbee", *parseJson(R"([
        {"id": 470000, "next": "470001"},
        {"id": 470001, "type": 97, "world": "BuildWorld", "stepID": [370001, 370002, 480001]}])"));
    createRole();
    login();
    auto& guide = singleton<MainGuide>();
    tapAt({320, 400});
    // The empty dialogue leaves the last line up, and the next step waits for a tap.
    ASSERT_TRUE(guide.dialogue()->parent());
    EXPECT_TRUE(shows("The heroes wait for you."));
    EXPECT_FALSE(guide.newbeeGuide()->parent());
    tapAt({320, 400});
    EXPECT_FALSE(guide.dialogue()->parent());
    EXPECT_TRUE(guide.newbeeGuide()->parent());
}

// The step names its hero as "1", but the hero expected is the one that campInfo holds for the
// role's camp. The step has no point, and the overlay passes its hero on through the StaticLibrary
// field that the hero screens read as well.
TEST_F(GuideJourney, CampHeroStepShowsTheCampsHeroAtTheRarityOfTheLesson) {
    sandbox.setTable("guideStep", *parseJson(R"([{"id": 489001, "hid": "1", "world": "BuildWorld"}])"));
    createRole();
    goHome();
    const auto overlay = make<NewbeeGuide>();
    overlay->playStep("489001");
    const auto& shown = StaticLibrary::instance().HeroPanel_Hero;
    ASSERT_TRUE(shown);
    const auto campHero = SysOption::sys("campInfo", GameConfig::instance().role.camp, "hero").toText();
    EXPECT_EQ(shown->hid, campHero);
    EXPECT_EQ(shown->rareData.id, "421002");
    overlay->hide();
}

}
}
