/*
 * Works the formation editors with taps and drags and checks what each way out saves, in which
 * commands and in which order. A test opens a panel, which clears the list of requests so far,
 * edits seats and pieces, leaves, and then compares the commands and the sandbox server's role
 * with what it expects. Panels opened before a fight get a continuation that only counts, so a
 * test can tell whether the fight would have begun. The test at the end uses no screen and sends
 * the server formations that break its rules.
 */
#include <algorithm>

#include "model/DataHelper.h"
#include "platform/Audio.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/formation/ArenaFormChooserView.h"
#include "screens/formation/FormPanel.h"
#include "screens/formation/FormSeats.h"
#include "screens/formation/FormSprite.h"
#include "tests/journeys/Journey.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGame.h"
#include "ui/core/QMGameStage.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A new role has two summoners. The first has a full team, with its own hero on seat 1; the second has only its own.
const std::string kFirst = "250001";
// The tests count on these starting seats, from seat 0 to 4: the first summoner has 40006, 40001,
// 40007, 40008 and 40009, the second has 40002, 40012 and 40014 with the last two seats empty.
const std::string kSecond = "250002";

class FormationJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
        // The pieces start in the list, so that there is something to seat.
        sandbox.editRole([](sandbox::Role& role) {
            role.edit(sandbox::section::Form, "wepon").set(kFirst, Value::array({"", ""}));
        });
        goHome();
    }

    // Requests are forgotten only after the panel has settled, so the commands seen later come
    // from the edits and the ways out. Opening a second panel also drops what was sent before it.
    void open(std::string_view name) {
        openPanel(name);
        settle();
        sandbox.forgetRequests();
    }

    /// Opens a panel with a continuation that only counts.
    void openBeforeFight(std::string_view world, std::string_view name) {
        // The world changes first, then the continuation is handed over under the panel's name,
        // and only then is the panel opened, so it is there for the panel to find.
        QMGame::gameStage().setWorld(world);
        settle();
        PanelDispatcher::setPanelParameters(name, std::function<void()>([this] { ++fights_; }));
        open(name);
    }
    void openFightForm() { openBeforeFight(WorldName::Pve, PanelRemark::FIGHT_FORM_PANEL); }

    void choose(const std::string& id) { tap("choose_" + id); }
    /// Whether the panel's list to choose from holds the arena's own cells.
    bool listsArenaCells() const {
        const auto* panel = dynamic_cast<const FormPanel*>(QMGame::gameStage().curWorld()->currentPanel().get());
        if (!panel || !panel->heroScroll()) return false;
        const auto& cells = panel->heroScroll()->chooser().views();
        // An empty list must not count as a match, and all_of alone would return true for it.
        return !cells.empty() && std::ranges::all_of(cells, [](const auto& cell) {
            return dynamic_cast<const ArenaFormChooserView*>(cell.get()) != nullptr;
        });
    }
    // The wait outlasts the slide to the other summoner, during which the editor takes no edits.
    void switchTo(const std::string& summoner) {
        tap(summoner);
        wait(0.7);
    }
    /// Carries a figure to a point that far from another seat, in an editor that lies at that height.
    void carry(int seat, int toSeat, double editorY, Point miss = {}) {
        // The seat points are relative to the editor, so its height on the screen is added. The
        // last argument moves the drop away from the target, to try how near is near enough.
        drag(areaOf("seat" + std::to_string(seat)).center(), FormSeats::pointList[toSeat] + Point{0, editorY} + miss);
    }
    // Counts the images of filled seats, so it gives the size of the team on show.
    std::size_t figures() const { return find("heroSeat_onForm").size(); }

    /// The seat numbers that the shown summoner's filled records carry, by seat; -1 for an empty seat.
    std::vector<int> seatNumbers() const {
        // Climbs from each visible object through its parents to the nearest editor, so only an
        // editor with something on the screen is found. With none the result is empty, which fails
        // a check for five numbers.
        for (const auto& seen : visible()) {
            for (const DisplayObject* at = seen.object; at; at = at->parent()) {
                if (const auto* editor = dynamic_cast<const FormSprite*>(at)) {
                    auto memory = editor->memory();
                    std::vector<int> numbers;
                    // The position in the list is the real seat, and the number is what the record
                    // says of itself. The two agree only if the editor renumbers its records when
                    // it moves them.
                    for (const auto& record : memory.formList())
                        numbers.push_back(record->hid.empty() ? -1 : record->index);
                    return numbers;
                }
            }
        }
        return {};
    }

    /// The rows of what the server has on a summoner's seats.
    std::vector<std::string> saved(std::string_view list, const std::string& summoner) {
        // The server stores ids of single items, such as "40010_99", whose last part tells copies
        // apart. Only the part before it is kept, so tests can compare with plain row ids.
        const auto seats = sandbox.role().get(sandbox::section::Form, list)[summoner];
        std::vector<std::string> rows;
        for (const auto& id : seats.items()) rows.push_back(sandbox::configIdOf(id));
        return rows;
    }
    std::string leader(std::string_view key) { return sandbox.role().get(sandbox::section::Role, key).toText(); }

    int fights_ = 0;
};

// The height of the editor in each host, which carry() adds to the seat points. They have to
// follow the panels' layout, or the drags miss their seats.
constexpr double kFightEditorY = 115;
constexpr double kOverviewEditorY = -20;
// These points must hit nothing but the dim backdrop, or for the last one a part of the list
// without a cell. A layout that grows over them turns these taps into edits.
constexpr Point kBackdrop{20, 560};
constexpr Point kFightBackdrop{58, 351};
constexpr Point kBlankListSpot{400, 240};

TEST_F(FormationJourney, TheNextFightUsesTheEditedFormation) {
    walkToMap();
    tap("site141001");
    tapText("Trouble at the Mill");
    tap("战斗");
    // A tap on a seated hero takes it off, so seats 0 and 2 are empty and only attackers 1, 3 and
    // 4 may appear in the battle.
    tap("seat0");
    tap("seat2");
    sandbox.forgetRequests();
    tap("btn_form_battle");

    // The save has to come before the start of the fight, or the server would build the battle
    // from the old seats.
    EXPECT_THAT(sandbox.commands(),
                ElementsAre(VeyraRpcTypes::HR_Type_Multiple_Form, VeyraRpcTypes::BR_Type_Pve_FightStart));
    const bool fighting[] = {has("attacker0"), has("attacker1"), has("attacker2"), has("attacker3"), has("attacker4")};
    EXPECT_THAT(fighting, ElementsAre(false, true, false, true, true));
}

TEST_F(FormationJourney, ThePreFightPanelHoldsItsOwnAtlasesWhileItShows) {
    openFightForm();
    ASSERT_EQ(panel(), PanelRemark::FIGHT_FORM_PANEL);
    EXPECT_TRUE(QMGame::assetManager().hasAtlas("roleChoose"));
    EXPECT_TRUE(QMGame::assetManager().hasAtlas("raid"));
}

TEST_F(FormationJourney, BeforeTheFeatureOpensThePreFightPanelLeadsToTheExclusivePiecesWithoutALockOnTheirTab) {
    // The browser is opened first because the panel shows its side buttons when it is opened from
    // there, and excBtn is one of them.
    open(PanelRemark::ROLE_CHOOSE_PANEL);
    open(PanelRemark::FIGHT_FORM_PANEL);
    tap("excBtn");
    wait(1.5);
    settle();
    ASSERT_EQ(panel(), PanelRemark::ROLE_EXCLUSIVE_PANEL);
    screenshot("ROLE_EXCLUSIVE_PANEL_early");
    // Only the pet tab is locked there; the browser's own tab for the pieces is locked too.
    EXPECT_EQ(find("btn_lock2").size(), 1u);
    tap("skillBtn");
    wait(1.5);
    settle();
    ASSERT_EQ(panel(), PanelRemark::ROLE_CHOOSE_PANEL);
    EXPECT_EQ(find("btn_lock2").size(), 2u) << "the pieces and the pet";
}

TEST_F(FormationJourney, SavesSummonerHeroesAndPiecesInOneBatchBeforeTheFight) {
    openFightForm();
    EXPECT_TRUE(has("tf_excBody")) << "a piece's cell carries its label";
    EXPECT_EQ(find("equip_exclusive_box_0").size(), 2) << "one frame for each equipment seat";
    Lifetime listener;
    std::vector<std::string> sounds;
    Audio::instance().started.connect(listener, [&](const std::string& path) { sounds.push_back(path); });
    choose("580001");
    EXPECT_THAT(sounds, Contains(::testing::EndsWith("/se_huijinshizhe.mp3")));
    // Takes 40006 out of the first team, which is what lets the second take him further down.
    // 40007 stays seated there and is refused.
    tap("seat0");
    wait(1);
    screenshot(PanelRemark::FIGHT_FORM_PANEL);
    switchTo(kSecond);
    // The list of pieces goes with the summoner: what the first can wear is no longer offered.
    EXPECT_FALSE(has("choose_580001"));
    choose("580003");
    choose("40007");
    EXPECT_EQ(figures(), 3) << "That hero still stands with the first summoner.";
    EXPECT_TRUE(shows("in another team")) << "A refused hero says why.";
    screenshot("FIGHT_FORM_PANEL_refused");
    wait(1);
    choose("40006");
    frames(6);
    screenshot("FIGHT_FORM_PANEL_seating");

    // The answer is held back, so that the panel can be hidden between the save and its reply. The
    // fight may start only when the reply comes, and by then the panel that asked for it is gone.
    sandbox.failNext(Fault::hold());
    tapAt(areaOf("btn_form_battle").center());
    waitUntil("the save is served", [&] { return sandbox.heldCount() == 1; });
    EXPECT_EQ(fights_, 0);
    QMGame::gameStage().curWorld()->hideCurPanel();
    sandbox.releaseHeld();
    settle();

    EXPECT_EQ(fights_, 1) << "The continuation outlives its panel.";
    // Summoner, heroes and pieces travel in one envelope, in this order, although the edits were
    // made in another and on two summoners.
    EXPECT_EQ(sandbox.envelopes().size(), 1);
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::GI_Type_SellectSummoner,
                                                VeyraRpcTypes::HR_Type_Multiple_Form, VeyraRpcTypes::OR_Type_PutOn));
    // A save of the normal formation carries neither tag.
    EXPECT_FALSE(sandbox.lastParam(VeyraRpcTypes::GI_Type_SellectSummoner).has("tag"));
    EXPECT_FALSE(sandbox.lastParam(VeyraRpcTypes::HR_Type_Multiple_Form).has("formTag"));
    EXPECT_EQ(leader("role_us"), kSecond);
    EXPECT_THAT(saved("form", kFirst), ElementsAre("", "40001", "40007", "40008", "40009"));
    // Four heroes now stand on seats 1 to 4 and seat 0 is empty, because choosing a hero sorts the
    // whole team again.
    EXPECT_THAT(saved("form", kSecond), ElementsAre("", "40012", "40014", "40002", "40006"));
    EXPECT_THAT(saved("wepon", kFirst), ElementsAre("580001", ""));
    EXPECT_THAT(saved("wepon", kSecond), ElementsAre("580003", ""));
}

TEST_F(FormationJourney, WhatEndsWhereItBeganSendsNothing) {
    openFightForm();
    // Seat 1 holds the summoner's own hero, so the tap is refused and nothing changes.
    tap("seat1");
    EXPECT_TRUE(shows("own hero cannot leave"));
    wait(1);
    // The piece is put on and taken off again, which leaves no difference to save.
    choose("580002");
    tap("equipSeat0");
    // The drop lies 76 to the side of seat 2, which is too far, so the figure goes back to seat 0.
    carry(0, 2, kFightEditorY, {76, 0});
    tapAt(kBlankListSpot);
    switchTo(kSecond);
    switchTo(kFirst);
    EXPECT_EQ(figures(), 5);

    tap("btn_form_battle");
    // With nothing to save there is no reply to wait for, and the continuation runs straight from
    // the tap.
    EXPECT_EQ(fights_, 1);
    EXPECT_THAT(sandbox.commands(), IsEmpty());
}

TEST_F(FormationJourney, AChosenHeroSeatsTheTeamByTypeWithTheEmptySeatsFirst) {
    openFightForm();
    // The panel shows its list's scroller, which lies in its content area.
    const auto* host = dynamic_cast<const FormPanel*>(QMGame::gameStage().curWorld()->currentPanel().get());
    ASSERT_TRUE(host && host->heroScroll());
    EXPECT_EQ(host->heroScroll()->parent()->parent(), host);
    tap("seat0");
    switchTo(kSecond);
    // Brannoc (type 0), Tamsin (2) and Morrow (1) stand on the first three seats; Garrick (0) takes the fourth.
    choose("40006");
    // The transfer effect plays over each seated hero, on top of the carousel as well.
    const auto sightings = visible();
    // The sightings come in drawing order, so a larger index lies on top. A name that is not found
    // gives the length of the list, which would pass as topmost; the count of four effects rules
    // that out.
    const auto drawnAt = [&](std::string_view name) {
        return std::ranges::find_if(sightings, [&](const Sighting& seen) { return seen.object->name() == name; }) -
               sightings.begin();
    };
    EXPECT_EQ(
        std::ranges::count_if(sightings, [](const Sighting& seen) { return seen.object->name() == "transferEffect"; }),
        4);
    EXPECT_GT(drawnAt("transferEffect"), drawnAt("formCarouselBand"));
    // Each seated hero's record carries the number of the seat it was sorted to.
    EXPECT_THAT(seatNumbers(), ElementsAre(-1, 1, 2, 3, 4));
    tap("btn_form_battle");
    const auto seats = saved("form", kSecond);
    ASSERT_EQ(seats.size(), 5u);
    // The types fall from seat to seat: the empty seat, then 40012 with type 2 and 40014 with type
    // 1. The last two heroes are both of type 0, so either may come first.
    EXPECT_THAT(std::vector(seats.begin(), seats.begin() + 3), ElementsAre("", "40012", "40014"));
    EXPECT_THAT(std::vector(seats.begin() + 3, seats.end()), UnorderedElementsAre("40002", "40006"));
}

TEST_F(FormationJourney, AHostCanSlideTheEditorToAnotherSummonerWithoutTheCarousel) {
    openFightForm();
    auto* host = dynamic_cast<FormPanel*>(QMGame::gameStage().curWorld()->currentPanel().get());
    ASSERT_TRUE(host);
    FormSprite* editor = nullptr;
    // The editor is a sibling of the list, and the first one found is taken.
    for (const auto& child : host->heroScroll()->parent()->children()) {
        if (!editor) editor = dynamic_cast<FormSprite*>(child.get());
    }
    ASSERT_TRUE(editor);
    ASSERT_EQ(figures(), 5u);
    editor->stopHeroAnimation();
    // Calls the editor itself, past the carousel, which is why formIndex() still says 0 while
    // formId names the second summoner.
    editor->changeForm(kSecond);
    wait(0.7);
    EXPECT_EQ(editor->memory().formId, kSecond);
    EXPECT_EQ(figures(), 3u) << "the second summoner's team before a fight";
    EXPECT_EQ(editor->formIndex(), 0) << "the carousel stays on the first";
    // The list of figures keeps one entry for each of the five seats and a null for an empty one,
    // so a team of three leaves two nulls. The equipment list has its two entries.
    ASSERT_EQ(editor->avaList().size(), 5u);
    EXPECT_EQ(std::ranges::count(editor->avaList(), nullptr), 2);
    EXPECT_EQ(editor->eAvaList().size(), 2u);
}

TEST_F(FormationJourney, AFigureCarriedToAnotherSeatSwapsPlacesWithItsFigureAndAPieceLeavesTheFiguresBe) {
    openFightForm();
    auto* host = dynamic_cast<FormPanel*>(QMGame::gameStage().curWorld()->currentPanel().get());
    ASSERT_TRUE(host);
    FormSprite* editor = nullptr;
    for (const auto& child : host->heroScroll()->parent()->children()) {
        if (!editor) editor = dynamic_cast<FormSprite*>(child.get());
    }
    ASSERT_TRUE(editor);
    // A copy of the pointers, so the checks below compare the very figures: a swap has to move
    // them and may not build new ones in their place.
    const auto before = editor->avaList();
    ASSERT_TRUE(before.at(0) && before.at(2));
    carry(0, 2, kFightEditorY);
    settle();
    EXPECT_EQ(editor->avaList().at(2), before[0]) << "the carried figure itself stands on its new seat";
    EXPECT_EQ(editor->avaList().at(0), before[2]);
    EXPECT_EQ(editor->avaList().at(1), before[1]);

    const auto seated = editor->avaList();
    choose("580001");
    // Either equipment seat will do, since the test is about the figures alone.
    ASSERT_TRUE(has("equipSeat0") || has("equipSeat1"));
    EXPECT_EQ(editor->avaList(), seated) << "a piece seated redraws only the icons and the seats";
}

TEST_F(FormationJourney, TapsDuringASlideEditNothing) {
    openFightForm();
    tap("seat0");
    // The spots are taken before the slide, because the list changes with the summoner and the old
    // cells can no longer be looked up then. Seat 0 was emptied first, so 40006 is free and a tap
    // on him could really seat him.
    const auto freeHero = areaOf("choose_40006").center();
    const auto oldPiece = areaOf("choose_580001").center();
    tapAt(areaOf(kSecond).center());
    tapAt(areaOf("seat4").center());
    tapAt(freeHero);
    // The second batch of taps falls in the middle of the slide. With the next wait 0.75 seconds
    // have passed, a little more than switchTo() allows for a whole slide.
    wait(0.25);
    tapAt(oldPiece);
    wait(0.5);

    // The change of summoner and the hero taken off beforehand are saved. There is no command for
    // pieces, so the late tap on the piece did nothing.
    tap("btn_form_battle");
    EXPECT_THAT(sandbox.commands(),
                ElementsAre(VeyraRpcTypes::GI_Type_SellectSummoner, VeyraRpcTypes::HR_Type_Multiple_Form));
    EXPECT_THAT(saved("form", kFirst), ElementsAre("", "40001", "40007", "40008", "40009"));
    EXPECT_THAT(saved("form", kSecond), ElementsAre("40002", "40012", "40014", "", ""));
}

TEST_F(FormationJourney, ARefusedSaveGoesOnAndLeavesNoFlagWrong) {
    openFightForm();
    // The dim backdrop is the way out, without a title or a hint of the panel's own over it.
    EXPECT_FALSE(has("formTitle") || has("formBackHint"));
    // It is the first thing of the area that holds the list and the seats, and still covers the whole screen.
    const auto sightings = visible();
    const auto sightingOf = [&](std::string_view name) {
        return std::ranges::find_if(sightings, [&](const Sighting& seen) { return seen.object->name() == name; });
    };
    const auto backdrop = sightingOf("backQuad");
    ASSERT_NE(backdrop, sightings.end());
    // Being the first child puts the backdrop below the list and the seats, while its area still
    // has to match the whole design area.
    EXPECT_EQ(backdrop->area, kDesignArea);
    const auto* area = sightingOf("fightLine")->object->parent();
    EXPECT_EQ(backdrop->object->parent(), area);
    EXPECT_EQ(area->getChildAt(0).get(), backdrop->object);
    tap("seat0");
    choose("580001");
    // The server turns the save down. The panel closes all the same, and no fight begins, since
    // the backdrop is a way out and not the battle button.
    sandbox.failNext(Fault::refuse());
    tapAt(kFightBackdrop);
    wait(1);
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::HR_Type_Multiple_Form, VeyraRpcTypes::OR_Type_PutOn));
    EXPECT_NE(panel(), PanelRemark::FIGHT_FORM_PANEL);
    EXPECT_EQ(fights_, 0);

    // Opened again, the panel has to show what the server holds and not the refused edits. The
    // piece can be chosen once more, and 40006 is back with the first summoner, so the second may
    // not take him and keeps three figures.
    open(PanelRemark::FIGHT_FORM_PANEL);
    choose("580001");
    EXPECT_TRUE(has("equipSeat0"));
    switchTo(kSecond);
    choose("40006");
    EXPECT_EQ(figures(), 3);
}

TEST_F(FormationJourney, BeforeAFightATouchOnTheFramesRimSavesAndLeaves) {
    openFightForm();
    tap("seat0");
    choose("580001");
    const auto frame = areaOf("img_fightBox");
    // Four units below the frame's top edge, in the middle of its width: still on the frame, yet
    // treated like the backdrop.
    tapAt({frame.center().x, frame.y + 4});
    wait(1);
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::HR_Type_Multiple_Form, VeyraRpcTypes::OR_Type_PutOn));
    EXPECT_NE(panel(), PanelRemark::FIGHT_FORM_PANEL);
}

TEST_F(FormationJourney, TheOverviewAndItsEditingPanelSaveOnEveryWayOut) {
    open(PanelRemark::HERO_MAIN_PANEL);
    screenshot(PanelRemark::HERO_MAIN_PANEL);
    // The overview does not take heroes off by a tap: 40006 is still in the save below.
    tap("seat0");
    // The drop is 73 off on both axes, about 103 in a straight line, and still counts for seat 4,
    // while 76 on one axis misses in the test above. The reach is therefore not a circle. The swap
    // puts 40009 on seat 0 and 40006 on seat 4.
    carry(0, 4, kOverviewEditorY, {73, -73});
    tap("btn_form_edit");
    EXPECT_EQ(world(), WorldName::Formation);
    EXPECT_THAT(saved("form", kFirst), ElementsAre("40009", "40001", "40007", "40008", "40006"));

    tap("seat2");
    screenshot(PanelRemark::HERO_FORM_PANEL);
    // The list, the seats and the completion: no title or back hint of the panel's own.
    EXPECT_FALSE(has("formTitle") || has("formBackHint"));
    // Full-sized figures, standing over the names and levels, which lie over every seat image.
    const auto sightings = visible();
    // Gives the place in the drawing order of the first object that fits, or the length of the
    // list if none does.
    const auto drawnAt = [&](const auto& isIt) {
        return std::ranges::find_if(sightings, [&](const Sighting& seen) { return isIt(*seen.object); }) -
               sightings.begin();
    };
    const auto frontFigure = drawnAt([](const DisplayObject& object) { return object.name() == "seat3"; });
    // The index is used to read the list below, so a missing figure has to stop the test here.
    ASSERT_LT(frontFigure, std::ssize(sightings));
    // Figures face the other way by a negative horizontal scale. The size itself is 1 on both
    // axes.
    EXPECT_EQ(sightings[frontFigure].object->scaleX(), -1);
    EXPECT_EQ(sightings[frontFigure].object->scaleY(), 1);
    const auto name = drawnAt([](const DisplayObject& object) {
        const auto* text = dynamic_cast<const QMQuadText*>(&object);
        return text && text->text() == "Cinder";
    });
    EXPECT_LT(name, frontFigure);
    const auto pedestal = drawnAt([](const DisplayObject& object) { return object.name() == "heroSeat_onForm"; });
    EXPECT_GT(name, pedestal);
    // The names lie among the seat images, in a second pass over the seats, and an empty equipment seat's mark over
    // them.
    EXPECT_EQ(sightings[name].object->parent(), sightings[pedestal].object->parent());
    EXPECT_GT(drawnAt([](const DisplayObject& object) { return object.name() == "fight_role_exclusive_bg"; }), name);
    EXPECT_EQ(textBox("Cinder").width, 120);
    tapAt(kBackdrop);
    settle();
    EXPECT_EQ(panel(), PanelRemark::HERO_MAIN_PANEL);
    // The backdrop saves here as well: the hero tapped on seat 2 is gone and the others keep their
    // seats.
    EXPECT_THAT(saved("form", kFirst), ElementsAre("40009", "40001", "", "40008", "40006"));

    // Seat 2 is empty by now, so the carried hero moves there and leaves seat 1 empty. The
    // summoner's own hero may change seats, though not leave.
    carry(1, 2, kOverviewEditorY);
    // The swapped records take the numbers of their new seats.
    EXPECT_THAT(seatNumbers(), ElementsAre(0, -1, 2, 3, 4));
    tap("homePageBtn");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    EXPECT_THAT(saved("form", kFirst), ElementsAre("40009", "", "40001", "40008", "40006"));
    // One save for each way out: the edit button, the backdrop and the home button.
    EXPECT_THAT(sandbox.commands(),
                ElementsAre(VeyraRpcTypes::HR_Type_Multiple_Form, VeyraRpcTypes::HR_Type_Multiple_Form,
                            VeyraRpcTypes::HR_Type_Multiple_Form));
}

TEST_F(FormationJourney, TheGuidesHearOfEachChoiceAndEachChangeOfWorldOnce) {
    open(PanelRemark::HERO_MAIN_PANEL);
    Lifetime listener;
    int steps = 0;
    int optionalSteps = 0;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listener, [&] { ++steps; });
    tap("btn_form_edit");
    EXPECT_EQ(steps, 1);

    // Joined only after the edit button was tapped, so the two counts differ by one from here on.
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, listener, [&] { ++optionalSteps; });
    // Emptying a seat and touching a blank spot are not choices and move neither count. The tap
    // also frees 40006, so the first choice below seats him and the second finds him seated.
    tap("seat0");
    tapAt(kBlankListSpot);
    EXPECT_EQ(std::pair(steps, optionalSteps), std::pair(1, 0));
    choose("40006");
    choose("40006");
    EXPECT_EQ(std::pair(steps, optionalSteps), std::pair(3, 2)) << "A hero that is seated already counts too.";

    tap("btn_form_complete");
    EXPECT_EQ(steps, 4);
}

TEST_F(FormationJourney, ALostConnectionDoesNotTrapThePlayerInTheOverview) {
    open(PanelRemark::HERO_MAIN_PANEL);
    carry(0, 4, kOverviewEditorY);
    // The connection breaks on the save that the home button sends. The player has to confirm the
    // message and must still reach the main panel.
    sandbox.failNext(Fault::drop());
    tapAt(areaOf("homePageBtn").center());
    waitFor("connection was lost");
    settle();
    tapText("OK");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    // The swap is on the server in spite of the break, so the edit is not lost.
    EXPECT_EQ(saved("form", kFirst)[0], "40009");
}

TEST_F(FormationJourney, OverTheMapOnlyHeroesAreEditedAndTheBackdropDiscards) {
    openFightForm();
    // Saves a piece first, so that there is one on show which the editing panel over the map must
    // leave alone.
    choose("580001");
    tap("btn_form_battle");
    open(PanelRemark::PVE_HERO_PANEL);
    // The dim backdrop is the way back, with no hint of the panel's own over it.
    EXPECT_FALSE(has("formBackHint"));
    screenshot(PanelRemark::PVE_HERO_PANEL);
    tap("btn_form_edit");
    // The tap has no effect, as pieces cannot be taken off here.
    tap("equipSeat0");
    EXPECT_TRUE(has("equipSeat0"));
    tap("seat3");
    screenshot(PanelRemark::PVE_FORM_PANEL);
    // Here a tap on the summoner does not switch: it ends the editing and keeps the change, so
    // four figures are left.
    tap(kFirst);
    EXPECT_EQ(panel(), PanelRemark::PVE_HERO_PANEL);
    EXPECT_EQ(figures(), 4);

    tap("btn_form_edit");
    choose("40008");
    tapAt(kBackdrop);
    settle();
    // Just the first round of editing was sent. The backdrop dropped the second, and the hero's
    // own flag has to go back too, or the list would show him as seated.
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::HR_Type_Multiple_Form));
    EXPECT_FALSE(DataHelper::getHeroByShortId("40008")->onForm);
}

TEST_F(FormationJourney, TheArenaKeepsItsOwnFormationAndSummoner) {
    openBeforeFight(WorldName::Pvp, PanelRemark::PVP_FIGHT_FORM_PANEL);
    EXPECT_TRUE(listsArenaCells()) << "the arena's lists are of its own cells";
    // As before any fight, the dim backdrop is the way out, with no title or hint of the panel's own over it.
    EXPECT_FALSE(has("formTitle") || has("formBackHint"));
    switchTo(kSecond);
    // He stands in the first summoner's normal team and can still be chosen, because the arena
    // keeps flags of its own. The second choice does not take him off again: he is in the saved
    // team below.
    choose("40006");
    choose("40006");
    choose("580003");
    wait(1);
    screenshot(PanelRemark::PVP_FIGHT_FORM_PANEL);
    tapAt(kBackdrop);
    settle();
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::GI_Type_SellectSummoner,
                                                VeyraRpcTypes::HR_Type_Multiple_Form, VeyraRpcTypes::OR_Type_PutOn));
    EXPECT_EQ(panel(), QMGame::gameStage().curWorld()->defaultPanel);
    // The arena has its own leader and its own seats and pieces on the server. The normal leader
    // and team must come out of this unchanged.
    EXPECT_EQ(leader("jjc_us"), kSecond);
    EXPECT_EQ(leader("role_us"), kFirst);
    EXPECT_THAT(saved("arenaForm", kSecond), UnorderedElementsAre("", "", "", "40002", "40006"));
    EXPECT_THAT(saved("arenaWepon", kSecond), ElementsAre("580003", ""));
    EXPECT_THAT(saved("form", kFirst), Contains("40006"));

    // Over the arena it stands on the dimmed hub with the arena's bars away, as the pre-fight formation does.
    open(PanelRemark::Arena_Form_Panel);
    EXPECT_TRUE(listsArenaCells());
    EXPECT_EQ(figures(), 2);
    EXPECT_FALSE(has("formTitle") || has("formBackHint"));
    EXPECT_FALSE(has("pvpHead") || has("arenaBottom"));
    // The button that ends the editing is away while the seats slide, so the editing cannot be
    // ended halfway through a change of summoner.
    tap(kFirst);
    EXPECT_FALSE(has("btn1_form_done"));
    wait(0.7);
    choose("40007");
    wait(1.2);
    screenshot(PanelRemark::Arena_Form_Panel);
    // Its corner at (270, 758) of the area, over the foot of the card on show.
    EXPECT_EQ(areaOf("btn1_form_done").origin(), Point(270, 923));
    tap("btn1_form_done");
    settle();
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    EXPECT_TRUE(has("pvpHead") && has("arenaBottom"));
    EXPECT_THAT(saved("arenaForm", kFirst), Contains("40007"));
}

TEST_F(FormationJourney, TheEditorSeatsAChoiceAndLeavesItsFlagToThePanel) {
    openBeforeFight(WorldName::Pvp, PanelRemark::PVP_FIGHT_FORM_PANEL);
    auto* host = dynamic_cast<FormPanel*>(QMGame::gameStage().curWorld()->currentPanel().get());
    ASSERT_TRUE(host);
    FormSprite* editor = nullptr;
    for (const auto& child : host->heroScroll()->parent()->children()) {
        if (!editor) editor = dynamic_cast<FormSprite*>(child.get());
    }
    ASSERT_TRUE(editor);
    // The arena's own editor and cells, which read the arena's saved formations and flags.
    EXPECT_TRUE(dynamic_cast<ArenaFormSprite*>(editor));
    ASSERT_FALSE(host->heroScroll()->chooser().rows().empty());
    EXPECT_TRUE(dynamic_cast<const ArenaFormChooserView*>(host->heroScroll()->chooser().rows().front().get()));
    switchTo(kSecond);
    const auto seatedAlone = DataHelper::getHeroByShortId("40006");
    const auto chosen = DataHelper::getHeroByShortId("40007");
    // Both heroes must start without the arena's flag, or the checks below would hold whatever the
    // editor and the panel do.
    ASSERT_FALSE(seatedAlone->arenaForm || chosen->arenaForm);
    // Kept to show that seating in the arena does not touch the flag of the normal formation
    // either.
    const bool normal = seatedAlone->onForm;
    EXPECT_TRUE(editor->onSellectHero(seatedAlone));
    EXPECT_FALSE(seatedAlone->arenaForm) << "the editor seats, the panel flags";
    EXPECT_EQ(seatedAlone->onForm, normal);
    // This choice goes through the panel's list, and now the flag is set. Code that calls the
    // editor directly has to set it itself.
    choose("40007");
    EXPECT_TRUE(chosen->arenaForm);
}

TEST_F(FormationJourney, OpenedFromTheSummonerBrowserItHasSideButtons) {
    open(PanelRemark::ROLE_CHOOSE_PANEL);
    open(PanelRemark::FIGHT_FORM_PANEL);
    screenshot("FIGHT_FORM_PANEL_sideButtons");
    EXPECT_FALSE(has("btn_form_battle"));
    for (const auto* idle : {"formatBtn", "petBtn"}) {
        // Pressed and lifted in two steps, because the tip is looked for while the button is held
        // down.
        press(areaOf(idle).center());
        wait(0.3);
        EXPECT_TRUE(has("tip_unopen")) << idle << " says that it leads nowhere yet";
        lift();
        settle();
        EXPECT_EQ(panel(), PanelRemark::FIGHT_FORM_PANEL) << idle;
    }
    // A plain tap on the idle button neither leaves the panel nor saves. The one save comes from
    // the skill button, which leads back to the browser.
    tap("formatBtn");
    tap("seat0");
    tap("skillBtn");
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::HR_Type_Multiple_Form));
    EXPECT_EQ(panel(), PanelRemark::ROLE_CHOOSE_PANEL);
}

// Talks to a sandbox of its own, without a client, so the rules are checked for requests that the
// screens would not send. Seven requests have to be refused before a last one is accepted.
TEST(FormationServer, RefusesFormationsThatBreakTheRules) {
    Sandbox server;
    const auto session = server.createRole();
    // The role before the requests, for comparison afterwards.
    const auto role = server.role();
    const auto own = role.heroOf(40002);
    // An item's id is its row, an underscore and the key under which the role holds it.
    const auto piece = "580001_" + role.get(sandbox::section::ExcEquip, "soulWepons")["580001"].members()[0].key;
    const auto heroes = [](const std::string& summoner, const std::string& first, const std::string& second) {
        return Value{{"form", {{summoner, Value::array({first, second, "", "", ""})}}}};
    };
    const auto pieces = [](const std::string& summoner, const std::string& first, const Value& second) {
        return Value{{"weponTag", "ore"}, {"weponForm", {{summoner, Value::array({first, second})}}}};
    };

    // Each request breaks one rule: a summoner the role does not have, a hero from the first team,
    // a hero it does not own, a piece in a hero's place, a team of nobody, a piece with the wrong
    // summoner, and one piece on both seats. Where a hero list has a bad entry, 40002 stands
    // beside it as a good one.
    server.send(session, VeyraRpcTypes::GI_Type_SellectSummoner, {{"sid", "250003"}});
    server.send(session, VeyraRpcTypes::HR_Type_Multiple_Form, heroes(kSecond, own, role.heroOf(40006)));
    server.send(session, VeyraRpcTypes::HR_Type_Multiple_Form, heroes(kSecond, own, "40010_99"));
    server.send(session, VeyraRpcTypes::HR_Type_Multiple_Form, heroes(kSecond, own, piece));
    server.send(session, VeyraRpcTypes::HR_Type_Multiple_Form, heroes(kSecond, "", ""));
    server.send(session, VeyraRpcTypes::OR_Type_PutOn, pieces(kSecond, piece, ""));
    server.send(session, VeyraRpcTypes::OR_Type_PutOn, pieces(kFirst, piece, piece));
    // The whole section is compared, so a request that was refused but partly applied would show
    // up too.
    EXPECT_EQ(server.role().state()[sandbox::section::Form], role.state()[sandbox::section::Form]);
    EXPECT_EQ(server.role().get(sandbox::section::Role, "role_us").toText(), kFirst);

    // The same form of request with one piece is accepted, so the refusals above were not due to
    // its shape. A null for the second seat is stored as an empty seat, and the tag "ore" leads to
    // the list "oreWepon".
    server.send(session, VeyraRpcTypes::OR_Type_PutOn, pieces(kFirst, piece, Value()));
    EXPECT_EQ(server.role().get(sandbox::section::Form, "oreWepon")[kFirst], Value::array({piece, ""}));
}

}
}
