/*
 * Plays the tavern against a sandbox server: drawing heroes at the card table, buying packs,
 * exchanging tokens and trading in the market. A test usually grants holdings, opens a screen,
 * taps or drags, and then compares the sandbox role, the recorded commands and the screen. The
 * reveal after a draw is state shared through CardPopUp, whose hasClear turns true when it has
 * closed, so a test has to tap the reveal away before it goes on. Special replies are armed with
 * failCommand before the action that meets them. The last test needs no client and checks the
 * market's refresh times alone.
 */
#include <ctime>
#include <string>
#include <vector>

#include "display/Image.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "model/role/SummonerModel.h"
#include "platform/Time.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/PopupHooks.h"
#include "screens/shop/CardPopUp.h"
#include "screens/shop/StorePanel.h"
#include "tests/journeys/Journey.h"
#include "ui/core/QMGameStage.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/popup/PromptPop.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using namespace sandbox;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr int kNormalCard = 60101;
constexpr int kSuperCard = 60102;
// Where a dropped card counts as a draw. A drop at {320, 620}, straight below it, draws nothing.
constexpr Point kTable{320, 350};
constexpr std::string_view kConfirm = "OK";

class TavernJourney : public Journey {
protected:
    // The role is made in the constructor, once the base has been built, so it exists before the
    // body of a test grants anything.
    TavernJourney() { createRole(); }

    // Writes to the sandbox role directly. The tests call it before they open a screen, so the
    // client meets the holdings when it gets there.
    void give(const Value& id, double count) {
        sandbox.editRole([&](Role& role) { role.grant(id, count); });
    }

    void openMarket() {
        goHome();
        tap("tavernBtn");
        settle();
        tap("tavern_store");
        settle();
    }

    /// The place in the drawing order of the first shown piece of that name; -1 when none is shown.
    int drawnAt(std::string_view name) {
        const auto sightings = visible();
        for (std::size_t index = 0; index < sightings.size(); ++index) {
            if (sightings[index].object->name() == name) return static_cast<int>(index);
        }
        return -1;
    }

    void openDrawTable() {
        goHome();
        tap("tavernBtn");
        settle();
        tap("tavern_buyCard");
        settle();
    }

    // The card has to be on screen, since the drag starts from the middle of its drawn area.
    void dragCard(std::string_view card, Point to) {
        drag(areaOf(card).center(), to);
        settle();
    }

    double amount(const Value& id) { return sandbox.role().amount(id); }
    // Keeps the listeners of tests that declare no Lifetime of their own, up to the end of the
    // fixture.
    Lifetime listening_;

    // The server's count of draws for the daily missions, read from the role and not from the
    // screen.
    int draws() { return sandbox.role().get(section::Mission, "tagValue")["day_kbkq"].toInt(); }

    /// Taps the reveal until it has closed, the second batch included.
    void tapThroughReveal() {
        // Checks before each tap, so it does nothing when no reveal is open, as after a refused
        // draw. The limit of four keeps a reveal that never closes from hanging the test; the
        // caller then sees hasClear still false.
        for (int taps = 0; taps < 4 && !CardPopUp::instanse().hasClear; ++taps) {
            wait(2);
            tapAt({320, 820});
        }
        settle();
    }
};

TEST_F(TavernJourney, ANormalCardOnTheTableDrawsAHero) {
    give(kNormalCard, 2);
    goHome();
    tap("tavernBtn");
    settle();
    EXPECT_EQ(panel(), PanelRemark::TAVERN_PANEL);
    screenshot(PanelRemark::TAVERN_PANEL);
    // The titles lie beneath the buttons and the floating cards above them all, and nothing covers a title.
    const auto drawnAt = [&](std::string_view name) {
        const auto sightings = visible();
        for (std::size_t index = 0; index < sightings.size(); ++index) {
            if (sightings[index].object->name() == name) return static_cast<int>(index);
        }
        return -1;
    };
    for (const auto* title : {"title_store", "title_buyCard", "title_pound"}) {
        SCOPED_TRACE(title);
        // A title that is not shown gives -1, which would pass the order check below, so its
        // presence is checked first.
        EXPECT_GE(drawnAt(title), 0);
        EXPECT_LT(drawnAt(title), drawnAt("tavern_buyCard"));
        for (const auto* other :
             {"tavern_buyCard", "tavern_store", "tavern_pound", "tavern_card_l", "tavern_card_c", "tavern_card_r"}) {
            EXPECT_TRUE(areaOf(title).intersection(areaOf(other)).empty()) << other;
        }
    }
    EXPECT_LT(drawnAt("tavern_store"), drawnAt("tavern_card_l"));

    tap("tavern_buyCard");
    settle();
    EXPECT_EQ(panel(), PanelRemark::STORE_BUY_CARD);
    EXPECT_TRUE(shows("2"));
    EXPECT_FALSE(has("superCard")) << "no super card is owned";
    EXPECT_TRUE(has("click_buy_card"));
    wait(1);
    screenshot(PanelRemark::STORE_BUY_CARD);

    EXPECT_FALSE(shows("Drag a card to the wheel")) << "the table shows no lasting hint";
    EXPECT_FALSE(has("buyCardTable")) << "the table is part of the background";
    // Looks four times, 0.3 seconds apart, because a card that pulsed or faded could be fully
    // opaque at one single moment.
    for (int check = 0; check < 4; ++check) {
        wait(0.3);
        for (const auto& sighting : visible()) {
            if (sighting.object->name() == "normalCard") {
                EXPECT_EQ(sighting.object->alpha(), 1) << "as it is drawn";
            }
        }
    }
    // Counted before the drop, since a new hero can only be told from the growth of this section.
    const auto heroesBefore = sandbox.role().get(section::Hero, "heros").size();
    dragCard("normalCard", kTable);
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::HR_Type_Buy));
    EXPECT_EQ(amount(kNormalCard), 1);
    EXPECT_EQ(draws(), 1) << "the missions count the draw";
    // False while the reveal is up, which shows that the draw's reply was taken as cards.
    EXPECT_FALSE(CardPopUp::instanse().hasClear);
    wait(2);
    screenshot("CARD_REVEAL");

    tapThroughReveal();
    EXPECT_TRUE(CardPopUp::instanse().hasClear);
    EXPECT_FALSE(has("cardReveal"));
    wait(0.5);
    screenshot("CARD_REVEAL_awards");
    // A card is a new hero, a spare hero's fragments, or fragments.
    const bool newHero = sandbox.role().get(section::Hero, "heros").size() > heroesBefore;
    double fragments = 0;
    // Adds up the fragments of nine heroes, 380001 to 380009, because the test does not fix which
    // hero the draw gives.
    for (int id = 380001; id <= 380009; ++id) fragments += amount(id);
    EXPECT_TRUE(newHero || fragments > 0);
    EXPECT_TRUE(shows("1"));
}

// A publisher's text table lacks the hint that this client gives at the table; it then reads as words, not a name.
TEST_F(TavernJourney, TheDragHintReadsAsWordsWhereTheTextTableLacksIt) {
    sandbox.access([](sandbox::Game& game, sandbox::Release&) {
        auto texts = game.content().table("language");
        // The keys are gathered first and erased afterwards, so the table is not changed while its
        // members are being walked.
        std::vector<std::string> hints;
        for (const auto& [key, text] : texts.members())
            if (text.toText().starts_with("Drag a card")) hints.push_back(key);
        for (const auto& key : hints) texts.erase(key);
        game.content().setTable("language", texts);
    });
    give(kNormalCard, 1);
    openDrawTable();
    tap("normalCard");
    settle();
    EXPECT_TRUE(shows("拖动卡牌到转盘")) << "a tap on a card says how to draw";
    // The test removed the text itself, so whatever was noted as missing on that account is
    // dropped.
    missing.clear();
}

TEST_F(TavernJourney, ADrawWhoseReplyWasLostIsPaidAndCountedOnceAfterARestart) {
    give(kNormalCard, 2);
    openDrawTable();
    // The draw is carried out on the server and only its answer is lost, so the client is left
    // with a dialog and no result.
    sandbox.failCommand(VeyraRpcTypes::HR_Type_Buy, Fault::lose());
    dragCard("normalCard", kTable);
    waitFor("dialog", 5);

    stop();
    openDrawTable();
    // Two cards less one: the restart must neither give the card back nor pay a second time. The
    // draw count and the client's own count have to agree with that.
    EXPECT_EQ(amount(kNormalCard), 1);
    EXPECT_EQ(draws(), 1);
    EXPECT_EQ(DataHelper::getItemCount(std::to_string(kNormalCard)), 1) << "the client counts what the server holds";
}

TEST_F(TavernJourney, ASummonerWonAtTheTableJoinsEveryListOfSummonersAndHeroes) {
    // One card for each of the eight tries that the loop below allows.
    give(kSuperCard, 8);
    // Every screen that lists them has been seen before the draw.
    goHome();
    tap("heroBtn");
    settle();
    openPanel(PanelRemark::HERO_CHECK_PANEL);
    settle();
    tap("homePageBtn");
    settle();
    tap("tavernBtn");
    settle();
    tap("tavern_buyCard");
    settle();
    // Returns the first of the three summoners that the role owns, or an empty text while it has
    // none; the loop uses that as its sign to go on.
    const auto joined = [this] {
        for (const auto* id : {"250003", "250004", "250005"}) {
            if (sandbox.role().ownsSummoner(Value(id))) return std::string(id);
        }
        return std::string();
    };
    for (int draw = 0; draw < 8 && joined().empty(); ++draw) {
        dragCard("superCard", kTable);
        // Through both batches, and the presentation of each new hero, the summoner's stage first.
        for (int taps = 0; taps < 30 && (!CardPopUp::instanse().hasClear || has("tf_getNewHero")); ++taps) {
            // Each pass waits 1.2 seconds and taps once. The passes go on while the reveal is open
            // or a new hero is being presented, thirty at the most.
            wait(1.2);
            tapAt({320, 820});
        }
        settle();
    }
    const auto summoner = joined();
    // Nothing below has a meaning without a summoner, so a run of eight draws without one ends the
    // test here.
    ASSERT_FALSE(summoner.empty()) << "no summoner's hero came out of eight draws";
    // The summoner's row names its hero by id, and the hero's row gives the name looked for on the
    // screens.
    const auto hero = sandbox.row(summoner)["hero"].toText();
    const auto heroName = sandbox.row(hero)["name"].toText();

    const auto& role = GameConfig::instance().role;
    EXPECT_TRUE(std::ranges::any_of(role.summonerList, [&](const auto& one) { return one->id == summoner; }));
    const auto owned = DataHelper::getHeroByShortId(hero);
    ASSERT_TRUE(owned) << "the hero reached the data layer";
    EXPECT_TRUE(owned->isSumHero);

    // Leaves the draw table first; the screens seen before the draw are then opened again and must
    // list the newcomer.
    tap("btn_hero_back");
    settle();
    openPanel(PanelRemark::MAIN_PANEL);
    settle();
    EXPECT_TRUE(has(summoner)) << "among the summoner cards at home";
    openPanel(PanelRemark::HERO_CHECK_PANEL);
    settle();
    EXPECT_TRUE(shows(heroName)) << "among the heroes";
    tap("homePageBtn");
    settle();
    tap("heroBtn");
    settle();
    bool browsed = false;
    for (int step = 0; step < 12 && !browsed; ++step) {
        // Compares before it taps, so the hero shown at first counts too. One more tap follows a
        // match before the loop ends, which does no harm as the result is already kept.
        browsed = StaticLibrary::instance().HeroPanel_Hero->hid == hero;
        tap("heroRight");
    }
    EXPECT_TRUE(browsed) << "in the hero browser";
    QMGame::gameStage().setWorld(WorldName::Pve);
    settle();
    // The panel's parameter is set before the panel is opened; a callback that does nothing is
    // enough here.
    PanelDispatcher::setPanelParameters(PanelRemark::FIGHT_FORM_PANEL, std::function<void()>([] {}));
    openPanel(PanelRemark::FIGHT_FORM_PANEL);
    settle();
    EXPECT_TRUE(has(summoner)) << "in the formation's summoner bar";
    // The draw's gains have risen and gone.
    wait(5);
    screenshot("FORM_PANEL_drawn_summoner");
}

TEST_F(TavernJourney, TheDiceTableIsNotOpen) {
    goHome();
    tap("tavernBtn");
    settle();
    // A held finger keeps the tip up for as long as it is down, here two seconds, and the tip goes
    // within two frames of lifting.
    press(areaOf("tavern_pound").center());
    wait(2);
    EXPECT_TRUE(has("tip_unopen"));
    lift();
    frames(2);
    EXPECT_FALSE(has("tip_unopen"));
    EXPECT_EQ(panel(), PanelRemark::TAVERN_PANEL);

    // A quick tap shows the tip long enough to be seen.
    tap("tavern_pound");
    wait(0.5);
    EXPECT_TRUE(has("tip_unopen"));
    // Two seconds after the quick tap in all, by which time the tip must have gone by itself.
    wait(1.5);
    EXPECT_FALSE(has("tip_unopen"));
}

TEST_F(TavernJourney, EachFloatingCardRisesAsFarAsItsPaceAllows) {
    goHome();
    tap("tavernBtn");
    settle();
    // One draw sets both the pace and the height: 2 + r seconds a way, 15 + 2r units high, so height = 2 x time + 11.
    for (const std::string_view card : {"tavern_card_l", "tavern_card_c", "tavern_card_r"}) {
        std::vector<double> heights;
        // Longer than a whole round of a rise, a fall and their pauses, so one way is seen from end to end.
        for (int frame = 0; frame < 7 * 60; ++frame, frames(1)) heights.push_back(areaOf(card).y);
        const auto [low, high] = std::ranges::minmax(heights);
        int longestWay = 0;
        // Counts frames in a row in which the height changed. A pause sets the count back to zero,
        // so a rise and the fall after it are not joined, and the longest run is one whole way.
        for (std::size_t at = 1, run = 0; at < heights.size(); ++at) {
            run = heights[at] != heights[at - 1] ? run + 1 : 0;
            longestWay = std::max(longestWay, static_cast<int>(run));
        }
        const double seconds = longestWay / 60.0;
        // For r = 1 a way takes 3 seconds and rises 17 units, and 2 x 3 + 11 is 17. A frame more
        // or less shifts the right side by 2/60, about 0.03, so the tolerance allows for about
        // three frames.
        EXPECT_NEAR(high - low, 2 * seconds + 11, 0.1) << card;
    }
}

TEST_F(TavernJourney, ASuperDrawRevealsTwoBatches) {
    give(kSuperCard, 1);
    // More than the badge can write out: a hundred cards are shown as 99+.
    give(kNormalCard, 100);
    openDrawTable();
    EXPECT_TRUE(shows("99+"));
    // The diamonds and the draws left are plain figures; only the counts on the badges are outlined.
    for (const auto& [figure, color] : {std::pair{"300", 0xFFFFFFu}, std::pair{"10", 0xFFE07Au}}) {
        const auto* text = shownText(figure);
        ASSERT_TRUE(text) << figure;
        EXPECT_FALSE(text->style().stroke) << figure;
        EXPECT_EQ(text->color(), color) << figure;
    }
    EXPECT_TRUE(shownText("99+")->style().stroke);
    wait(1);
    screenshot("STORE_BUY_CARD_both");
    // What the role owned before the draw, needed at the end to tell new heroes from those already
    // there.
    const auto before = sandbox.role();
    std::vector<std::string> presented;
    // Connected before the card is dropped, so that no presentation is missed.
    newHeroPopupAsked().connect(listening_, [&](const std::string& heroId) { presented.push_back(heroId); });
    dragCard("superCard", kTable);
    EXPECT_EQ(amount(kSuperCard), 0);
    wait(2);
    screenshot("CARD_REVEAL_five");
    EXPECT_FALSE(shows("Fragment")) << "a card shows its picture alone; the awards are named when the reveal closes";
    // A hero's card carries one of these pieces and a fragment's card the other, so their sum is
    // the number of cards whatever was drawn: five in the first batch and one in the second.
    EXPECT_EQ(find("texiao3_").size() + find("hero_big_debris_sign_text").size(), 5u);
    // This tap only moves on from the first batch to the second; the reveal stays open.
    tapAt({320, 820});
    wait(2);
    EXPECT_FALSE(CardPopUp::instanse().hasClear) << "the second batch is still shown";
    EXPECT_EQ(find("texiao3_").size() + find("hero_big_debris_sign_text").size(), 1u);
    tapThroughReveal();
    EXPECT_TRUE(CardPopUp::instanse().hasClear);
    EXPECT_FALSE(has("superCard")) << "the last super card is gone";

    // Only heroes that were not owned before are presented, each to its own popup.
    const auto after = sandbox.role();
    int newHeroes = 0;
    for (int hero = 40001; hero <= 40009; ++hero) {
        // Adds one for a hero who had no entry before the draw and has one after it.
        newHeroes += before.heroOf(hero).empty() && !after.heroOf(hero).empty();
    }
    // An upper bound, not an equality: there may be fewer presentations than new heroes, but no
    // more.
    EXPECT_LE(static_cast<int>(presented.size()), newHeroes);
    for (const auto& hero : presented) EXPECT_TRUE(before.heroOf(hero).empty()) << hero;
}

TEST_F(TavernJourney, DropsThatDrawNothing) {
    give(kNormalCard, 1);
    openDrawTable();

    tap("normalCard");
    settle();
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::HR_Type_Buy))) << "a tap";
    EXPECT_TRUE(shows("Drag a card to the wheel")) << "a tap on a card says how to draw";
    // Lets the first hint go away, so that the one expected after the next drop is a new one.
    wait(5);
    dragCard("normalCard", {320, 620});
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::HR_Type_Buy))) << "beside the table";
    EXPECT_TRUE(shows("Drag a card to the wheel")) << "beside the table";
    // The drop ends on the back button, and must neither draw nor count as a tap that leaves the
    // screen.
    dragCard("normalCard", {90, 60});
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::HR_Type_Buy))) << "on the back button";
    EXPECT_EQ(panel(), PanelRemark::STORE_BUY_CARD);
}

// However the reveal leaves the screen, the draw table hears of it once: the guide waits for that to go on.
TEST_F(TavernJourney, ARevealTakenDownTellsTheTableOnce) {
    give(kNormalCard, 1);
    openDrawTable();
    int closes = 0;
    NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_COMPLETE, listening_, [&] { ++closes; });
    dragCard("normalCard", kTable);
    ASSERT_FALSE(CardPopUp::instanse().hasClear);
    wait(2);
    // The draw may have completed guide steps of its own, so the count starts again just before
    // the reveal is taken down.
    closes = 0;
    // Hides the reveal directly and not by a tap, which is the way out that the other tests do not
    // take.
    CardPopUp::instanse().hide();
    settle();
    EXPECT_FALSE(has("cardReveal"));
    EXPECT_EQ(closes, 1);
    // Hiding a second time must not call the listener again, so the count stays at one.
    CardPopUp::instanse().hide();
    EXPECT_EQ(closes, 1) << "the callback is spent";
}

TEST_F(TavernJourney, RefusedOrOddDrawRepliesLeaveTheTableUsable) {
    // One reply to a draw, with reveals telling whether the reveal is expected to open for it.
    struct Case {
        std::string_view what;
        Fault fault;
        bool reveals;
    };
    // A refusal and a result of another shape open nothing. A well-formed result with an empty
    // list of cards does open the reveal, which must still close by taps.
    const Case kCases[] = {
        {"refused", Fault::refuse(), false},
        {"no result", Fault::reply(R"({"result": [{"type": 1}]})"), false},
        {"no cards", Fault::reply(R"({"result": [[[], null, null]]})"), true},
    };
    give(kNormalCard, 1);
    openDrawTable();
    for (const auto& [what, fault, reveals] : kCases) {
        // Armed anew in each pass, because a fault is spent on the draw that meets it.
        sandbox.failCommand(VeyraRpcTypes::HR_Type_Buy, fault);
        dragCard("normalCard", kTable);
        wait(2);
        EXPECT_EQ(!CardPopUp::instanse().hasClear, reveals) << what;
        // Returns at once after the two replies that open no reveal.
        tapThroughReveal();
        EXPECT_TRUE(CardPopUp::instanse().hasClear) << what;
        EXPECT_EQ(panel(), PanelRemark::STORE_BUY_CARD) << what;
        // None of the three replies costs the card, so the badge keeps its 1 and the next pass has
        // something to drag.
        EXPECT_TRUE(shows("1")) << what;
    }
    // No fault is armed any more, so this draw reaches the server and takes the last card.
    dragCard("normalCard", kTable);
    EXPECT_EQ(amount(kNormalCard), 0) << "the table still draws";
}

TEST_F(TavernJourney, AFragmentAwardsSignStandsThirtyUnitsOnForEachCharacterOfItsName) {
    give(kNormalCard, 1);
    openDrawTable();
    // A reply with one card, which stands for five fragments of 380001, so the award's name is
    // known beforehand.
    sandbox.failCommand(VeyraRpcTypes::HR_Type_Buy, Fault::reply(R"({"result": [[["380001"], null, {"380001": 5}]]})"));
    dragCard("normalCard", kTable);
    wait(2);
    tapThroughReveal();
    wait(0.5);
    const auto names = findText("Isolde Fragment");
    const auto signs = find("tf_card_debris");
    // Both lists must hold exactly one entry before their first elements are read.
    ASSERT_EQ(names.size(), 1u);
    ASSERT_EQ(signs.size(), 1u);
    // "Isolde" has 6 characters, the blank 1 and "Fragment" 8, which makes 15; at 30 units each
    // the sign stands 450 units to the right of the name's start.
    EXPECT_NEAR(signs[0].x - names[0].x, 30 * 15, 1) << "fifteen characters";
}

TEST_F(TavernJourney, AGuidedDrawsReplyMovesTheGuideOnAndRevealsNothing) {
    // The server may write the guided draw's true as 1.
    const std::string_view kReplies[] = {R"({"result": [true]})", R"({"result": [1]})"};
    give(kNormalCard, 1);
    openDrawTable();
    for (const auto reply : kReplies) {
        // Declared inside the loop, so each listener ends with its pass and each reply is counted
        // from zero.
        Lifetime listener;
        int steps = 0;
        NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listener, [&] { ++steps; });
        sandbox.failCommand(VeyraRpcTypes::HR_Type_Buy, Fault::reply(std::string(reply)));
        dragCard("normalCard", kTable);
        wait(2);
        EXPECT_EQ(steps, 1) << reply;
        // No reveal may open for a guided draw, so hasClear is still true.
        EXPECT_TRUE(CardPopUp::instanse().hasClear) << reply;
        EXPECT_EQ(panel(), PanelRemark::STORE_BUY_CARD) << reply;
    }
}

TEST_F(TavernJourney, CardsThatAreTooFewAreNotSent) {
    give(kNormalCard, 1);
    Value options;
    sandbox.access([&](Game& game, Release&) { options = game.content().table("sysoption"); });
    // The price of a draw, written as text: two of item 60101. The role holds one, so the client
    // must turn the draw down without asking the server.
    options.set("heroCall_ordinary", "[60101, 2]");
    sandbox.setTable("sysoption", options);
    openDrawTable();
    dragCard("normalCard", kTable);
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::HR_Type_Buy)));
    EXPECT_TRUE(shows("Summoning Card is not enough."));
}

TEST_F(TavernJourney, TheCardsOfEveryStackPayForADraw) {
    give(kSuperCard, 1);
    sandbox.editRole([](Role& role) {
        // Puts one more card into a stack of its own, under the key 9, beside the one granted
        // above.
        role.edit(section::Item, "item").edit(std::to_string(kSuperCard)).set("9", {{"ct", 1}});
    });
    Value options;
    sandbox.access([&](Game& game, Release&) { options = game.content().table("sysoption"); });
    // A draw now costs two cards, and neither stack has more than one. It can be paid only if the
    // client adds the stacks up, 1 + 1 = 2, as the badge does.
    options.set("heroCall_diamond", "[60102, 2]");
    sandbox.setTable("sysoption", options);
    openDrawTable();
    EXPECT_TRUE(shows("2"));
    dragCard("superCard", kTable);
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::HR_Type_Buy)) << "the badge's two cards are enough";
    EXPECT_FALSE(shows("Royal Card is not enough."));
}

TEST_F(TavernJourney, PacksOfSuperCards) {
    // The role starts with 300 diamonds, so it has 800: enough for the pack at 360 and too little
    // for the fourth.
    give(itemId::Diamonds, 500);
    openDrawTable();
    tap("click_buy_card");
    wait(1);
    screenshot("CARD_PACKS");

    // The buy button has one look; its tap says what is missing.
    const auto buttonColour = [&] {
        for (const auto& seen : visible()) {
            if (const auto* image = dynamic_cast<const Image*>(seen.object);
                image && image->name() == "btn_blue_111_45")
                return image->color();
        }
        // Zero is not the white expected below, so a button that is not shown fails the check.
        return 0u;
    };
    EXPECT_EQ(buttonColour(), 0xFFFFFFu) << "nothing chosen";
    tap("btn_blue_111_45");
    wait(1);
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::SR_Type_BuyItem))) << "no pack is chosen";
    EXPECT_TRUE(shows("Choose a pack first."));

    // Choosing a pack that cannot be paid must not change the button's colour; only choosing is
    // tested here, not buying.
    tap("quad_card4");
    EXPECT_EQ(buttonColour(), 0xFFFFFFu) << "a pack dearer than the diamonds";
    tap("quad_card3");
    EXPECT_TRUE(shows("360"));
    // The cards fly in over the tiles.
    wait(1);
    EXPECT_LT(drawnAt("quad_card4"), drawnAt("superCard"));
    tap("btn_blue_111_45");
    wait(1);
    // The third tile stands for shop row 50013, as the fourth does for 50014.
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::SR_Type_BuyItem)["cid"].toInt(), 50013);
    EXPECT_EQ(amount(kSuperCard), 20);
    // 300 at the start and 500 granted, less the price of the pack.
    EXPECT_EQ(amount(itemId::Diamonds), 800 - 360);
    EXPECT_TRUE(shows("You got 20 Royal Summoning Cards!"));
    settle();
    EXPECT_FALSE(has("cardPacks"));
    EXPECT_TRUE(has("superCard")) << "the new cards show at once";
}

TEST_F(TavernJourney, APackTheShopDoesNotSellHasNoTile) {
    // Gives the fourth pack's row another type before the table is opened; the other three tiles
    // must be unaffected.
    sandbox.editRow("shop", 50014, {{"type", 2}});
    openDrawTable();
    tap("click_buy_card");
    wait(1);
    for (const auto* tile : {"quad_card1", "quad_card2", "quad_card3"}) EXPECT_TRUE(has(tile)) << tile;
    EXPECT_FALSE(has("quad_card4"));
}

TEST_F(TavernJourney, TappingBesideThePacksClosesThem) {
    openDrawTable();
    tap("click_buy_card");
    wait(1);
    EXPECT_TRUE(has("packDimmer"));
    // A point outside the packs. Only the packs close, and the draw table under them stays open.
    tapAt({320, 900});
    wait(1);
    EXPECT_FALSE(has("cardPacks"));
    EXPECT_EQ(panel(), PanelRemark::STORE_BUY_CARD);
}

TEST_F(TavernJourney, TokensBuyFromTheExchange) {
    // Exactly the price of one card, so the first purchase leaves nothing for the second.
    give(itemId::ExchangeToken, 30);
    openDrawTable();
    tap("btn1_buyCardRecharge");
    settle();
    EXPECT_EQ(panel(), PanelRemark::CARD_EXCHANGE_PANEL);
    EXPECT_TRUE(shows("Token Exchange"));
    // The frame, its title and the way back, then the list.
    EXPECT_LT(drawnAt("img_storeTitle"), drawnAt("btn_hero_back"));
    EXPECT_LT(drawnAt("btn_hero_back"), drawnAt("listingViewBg"));
    screenshot(PanelRemark::CARD_EXCHANGE_PANEL);

    tap("row0");
    settle();
    tap("duihuan");
    settle();
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::SR_Type_BuyItem)["cid"].toInt(), 50001);
    EXPECT_EQ(amount(itemId::ExchangeToken), 0);
    EXPECT_EQ(amount(kSuperCard), 1);

    EXPECT_TRUE(shows("Purchased!"));
    wait(1);
    // Forgets the purchase that went through, so that the check below sees only the second
    // attempt, which the client must stop by itself.
    sandbox.forgetRequests();
    tap("row0");
    settle();
    tap("duihuan");
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::SR_Type_BuyItem)));
    EXPECT_TRUE(shows("Tavern Token is not enough."));

    wait(1);
    tap("btn_hero_back");
    settle();
    EXPECT_EQ(panel(), PanelRemark::STORE_BUY_CARD);
    // The exchange was opened from the draw table, so the first step back leads there and this
    // second one to the tavern.
    tap("btn_hero_back");
    settle();
    EXPECT_EQ(panel(), PanelRemark::TAVERN_PANEL);
}

TEST_F(TavernJourney, TheMarketSellsAndMarksTheSlotSold) {
    // Plenty of both currencies, so the first slot can be paid for whichever of the two it asks.
    give(itemId::Gold, 100000);
    give(itemId::Diamonds, 1000);
    openMarket();
    EXPECT_EQ(panel(), PanelRemark::STORE_PANEL);
    EXPECT_EQ(find("listingViewBg").size(), 6u);
    EXPECT_FALSE(has("img_sold"));
    EXPECT_TRUE(shows("12:00")) << "opened at 10:00";
    screenshot(PanelRemark::STORE_PANEL);
    EXPECT_FALSE(outlined("Market")) << "the title is plain text";

    tap("row0");
    settle();
    tap("duihuan");
    settle();
    // A market purchase names the slot by its position from zero, unlike the shop's purchases,
    // which name a row by cid.
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::SR_Type_BuyRefreshItem)["idx"].toInt(), 0);
    EXPECT_EQ(find("img_sold").size(), 1u);
    // The server keeps a sold slot in the list and empties its item, so the positions of the
    // others do not shift.
    EXPECT_TRUE(sandbox.role().get(section::Private, "store")[0]["item"].isNull());

    sandbox.forgetRequests();
    tap("row0");
    settle();
    EXPECT_FALSE(has("itemInfoPop")) << "a sold slot offers nothing";

    // Read after the purchase, which may itself have cost diamonds, so the difference below is the
    // refresh alone.
    const double diamonds = amount(itemId::Diamonds);
    tap("storeRefresh");
    settle();
    EXPECT_TRUE(shows("Start afresh for 20 ◆"));
    tapText(kConfirm);
    settle();
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::SR_Type_RefreshItemList));
    EXPECT_FALSE(has("img_sold"));
    EXPECT_EQ(amount(itemId::Diamonds), diamonds - 20);

    // The one refresh of the day is used.
    sandbox.forgetRequests();
    tap("storeRefresh");
    settle();
    EXPECT_TRUE(shows("No refreshes left today"));
    // The same button now leads to the pay panel and no longer asks for new offers.
    tapText(kConfirm);
    settle();
    EXPECT_EQ(panel(), PanelRemark::PAY_PANEL);
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::SR_Type_RefreshItemList)));
}

TEST_F(TavernJourney, AnOfferInACurrencyOtherThanGoldOrDiamondsIsNotSentForPurchase) {
    give(itemId::Gold, 100000);
    openMarket();
    // The market is left before its offer is changed and opened again afterwards, so that the
    // client shows the changed one.
    tap("btn_hero_back");
    settle();
    sandbox.editRole([](Role& role) {
        // Changes the currency and the price of the first slot and leaves its item, so the slot
        // still looks like one for sale.
        auto& offer = role.edit(section::Private, "store").editItem(0);
        offer.set("ck", "67020");
        offer.set("cost", 5);
    });
    tap("tavern_store");
    settle();
    sandbox.forgetRequests();
    tap("row0");
    settle();
    tap("duihuan");
    settle();
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::SR_Type_BuyRefreshItem)));
    EXPECT_FALSE(has("img_sold"));
    // The item is still in its slot on the server, so nothing was bought.
    EXPECT_TRUE(sandbox.role().get(section::Private, "store")[0]["item"].truthy());
}

TEST_F(TavernJourney, TheMarketFetchesAgainAtTheRefreshPoint) {
    // The sandbox starts at 10:00 and counts in seconds, so this is 12:00, one of the market's
    // refresh points.
    const double noon = Sandbox::startTime() + 2 * 3600;
    sandbox.setTime(noon - 20);
    openMarket();
    EXPECT_TRUE(shows("12:00"));
    sandbox.forgetRequests();
    sandbox.setTime(noon + 1);
    // The market was opened with twenty seconds to go, and those are waited out here without a
    // touch. The fetch must come from the open screen itself.
    wait(20);
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::SR_Type_RequestItem));
    EXPECT_TRUE(shows("18:00"));

    tap("btn_hero_back");
    settle();
    EXPECT_EQ(panel(), PanelRemark::TAVERN_PANEL);
}

TEST_F(TavernJourney, APurchaseJustAfterTheRefreshPointShowsTheNewOffersAndBuysNothing) {
    give(itemId::Gold, 100000);
    give(itemId::Diamonds, 1000);
    const double noon = Sandbox::startTime() + 2 * 3600;
    sandbox.setTime(noon - 20);
    openMarket();
    // The offers as they were before noon, kept to show later that they have been replaced.
    const auto shown = sandbox.role().get(section::Private, "store");
    // Takes the server past noon while the client still shows the old offers, so the tap below
    // asks for something that is no longer there.
    sandbox.setTime(noon + 1);
    sandbox.forgetRequests();
    tap("row0");
    settle();
    tap("duihuan");
    settle();

    // The exact list: the purchase is tried once, the offers are then fetched again, and the
    // purchase is not repeated on the new ones.
    EXPECT_THAT(sandbox.commands(),
                ElementsAre(VeyraRpcTypes::SR_Type_BuyRefreshItem, VeyraRpcTypes::SR_Type_RequestItem));
    EXPECT_TRUE(shows("The store has new offers"));
    EXPECT_FALSE(has("img_sold"));
    EXPECT_NE(sandbox.role().get(section::Private, "store"), shown);
    EXPECT_TRUE(sandbox.role().get(section::Private, "store")[0]["item"].truthy());
}

TEST_F(TavernJourney, ALeftMarketFetchesNothingLater) {
    const double noon = Sandbox::startTime() + 2 * 3600;
    sandbox.setTime(noon - 20);
    openMarket();
    tap("btn_hero_back");
    settle();
    sandbox.forgetRequests();
    sandbox.setTime(noon + 1);
    // Longer than the twenty seconds that were left when the market was opened, so a timer that
    // had outlived the screen would have fired.
    wait(30);
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::SR_Type_RequestItem)));
}

TEST(StoreRefreshPoints, NextPointAndItsLabel) {
    struct Case {
        int month, day, hour, minute;
        int nextDay, nextHour;
        std::string_view label;
    };
    // A time exactly on a point gives the following one: 6:00 leads to 12:00, and 18:00 to 6:00 of
    // the next day. Months count from zero, so {2, 31} is 31 March, and its next point falls on
    // the first of April.
    constexpr Case kCases[] = {
        {2, 11, 5, 59, 11, 6, "am6"}, {2, 11, 6, 0, 11, 12, "pm12"}, {2, 11, 12, 0, 11, 18, "pm6"},
        {2, 11, 18, 0, 12, 6, "am6"}, {2, 31, 23, 30, 1, 6, "am6"},
    };
    for (const auto& when : kCases) {
        const LocalDate date{
            .year = 2026, .month = when.month, .day = when.day, .hour = when.hour, .minute = when.minute};
        // nextRefresh takes and returns seconds while LocalDate works in milliseconds, hence the
        // division here and the multiplication below.
        const auto next = StorePanel::nextRefresh(date.epochMs() / 1000);
        const auto at = LocalDate::at(next.at * 1000);
        EXPECT_EQ(at.day, when.nextDay) << when.day << " " << when.hour;
        EXPECT_EQ(at.hour, when.nextHour) << when.day << " " << when.hour;
        EXPECT_EQ(at.minute, 0);
        EXPECT_EQ(next.label, when.label);
    }
}

}
}
