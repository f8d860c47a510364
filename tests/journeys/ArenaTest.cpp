/*
 * Plays the arena from end to end with taps and waits on the real screens, against a sandbox
 * server whose role can be read and edited. A test prepares the role if it needs to, acts through
 * the screen, and compares what is shown, which commands were sent and what the server's role now
 * holds. forgetRequests() starts the list of commands afresh, so a check after it speaks of the
 * taps since then. Challenge counts start from 8, and a match takes one when the rival is found,
 * not when the fight begins.
 */
#include <algorithm>

#include "display/Image.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "platform/Audio.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/arena/ArenaReadyPanel.h"
#include "screens/arena/PvpRankPkPop.h"
#include "screens/common/ArenaHeroView.h"
#include "screens/common/GeneralTip.h"
#include "screens/hub/PvpWorld.h"
#include "support/Text.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ScreenWalk.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/assets/QMutils.h"
#include "ui/core/QMGameStage.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Not;

// Each test starts with a role of its own already created, and the helpers cover the ways in and
// out of a fight that several tests share.
class ArenaJourney : public Journey {
protected:
    ArenaJourney() { createRole(); }

    // Level 12 opens the arena but not yet its pools of helpers; the tests of those pass 14. A
    // failed ASSERT ends this helper but not the test that called it.
    void enterArena(int level = 12) {
        setLevel(level);
        goToPortal();
        tap("MapNavigation_arena");
        ASSERT_EQ(world(), WorldName::Pvp);
        ASSERT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    }

    // Reads the server's count, so a check on it holds whatever the screen shows.
    double amount(const Value& item) { return sandbox.role().amount(item); }

    /// The visible texts that hold these words, each with how many of its glyphs show.
    static std::vector<std::pair<std::string, int>> drawnGlyphs(std::string_view words) {
        // The words may be a part of the text, and the pair keeps the whole of it. A glyph counts
        // as shown when its alpha is above 0, so a text with hidden glyphs gives fewer than its
        // quads.
        std::vector<std::pair<std::string, int>> found;
        forEachVisible(QMGame::gameStage(), [&](DisplayObject& object) {
            const auto* text = dynamic_cast<const QMQuadText*>(&object);
            if (!text || text->text().find(words) == std::string::npos) return;
            int shown = 0;
            for (int i = 0; i < text->numQuads(); ++i) shown += text->quadAt(i).alpha > 0;
            found.emplace_back(text->text(), shown);
        });
        return found;
    }

    /// The short prompt blocks the screen while it shows.
    void promptGone() {
        waitUntil(
            "the prompt to go", [&] { return !has("prompt"); }, 10);
        settle();
    }

    /// From the hub to the end of a match and back.
    void fightMatch() {
        // Counts on a challenge being left, since without one the battle button opens a purchase
        // dialog instead of the formation.
        tap("arena_click_battle");
        tap("btn_form_battle");
        waitFor("resultCover", 600);
        // The board takes a tap once it has been seen.
        wait(1);
        tap("resultCover");
        settle();
    }

    /// Chooses a tab, and says whether that clicked like a button or told the guide of one: a tab is a picture.
    bool tabClicks(std::string_view tab) {
        // Declared before the listeners' lifetime, so it outlives the callbacks that write to it.
        bool clicked = false;
        const Lifetime listening;
        Audio::instance().started.connect(listening, [&](const std::string&) { clicked = true; });
        NewBeeRebuild::instance().addEventListener(NewBeeRebuild::NEWBEE_STEP_TIGGER, listening,
                                                   [&] { clicked = true; });
        tap(tab);
        return clicked;
    }

    /// Taps through a fight or a replay until the arena is back.
    void watchToTheEnd() {
        // The arena is still on screen right after the tap that starts a fight, so the second wait
        // would end at once if the fight were not awaited first.
        waitUntil(
            "the replay", [&] { return world() == WorldName::Fight; }, 20);
        waitUntil(
            "the arena",
            [&] {
                // Each check taps the centre of the screen while the fight world lasts, which
                // moves the fight on and closes its result.
                if (world() == WorldName::Fight) tapAt(kDesignCenter);
                return world() == WorldName::Pvp;
            },
            600);
        settle();
    }
};

// The whole way of one match: hub, formation, face-off, fight, result and hub again, with the
// server's commands checked at the stage where each is due.
TEST_F(ArenaJourney, AMatchIsFacedCountedDownAndFoughtBackToTheHub) {
    enterArena();
    wait(1);
    screenshot(PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    EXPECT_TRUE(has("pvpHead") && has("arenaBottom"));
    EXPECT_TRUE(shows("Score (0/300)"));
    EXPECT_TRUE(shows("8"));
    // The tier's score is plain text; only the challenges left are outlined.
    EXPECT_FALSE(outlined("Score (0/300)"));
    EXPECT_TRUE(outlined("8"));

    tap("arena_click_battle");
    EXPECT_EQ(panel(), PanelRemark::PVP_FIGHT_FORM_PANEL);
    sandbox.forgetRequests();
    std::vector<std::string> sounds;
    {
        // The listener lives for this block, so the list holds the sounds of this one tap.
        const Lifetime listening;
        Audio::instance().started.connect(listening, [&](const std::string& path) { sounds.push_back(path); });
        tap("btn_form_battle");
    }
    EXPECT_THAT(sounds, ElementsAre(EndsWith("se_pipei.mp3"))) << "a match sounds otherwise than a fight";
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_FightMatching))
        << "an unchanged formation asks for the match at once";
    EXPECT_EQ(panel(), PanelRemark::PVP_READY_PANEL);
    // The challenge is taken with the match, from 8 to 7, before any fight has begun.
    EXPECT_EQ(amount(itemId::ArenaChallenges), 7);
    wait(1);
    screenshot(PanelRemark::PVP_READY_PANEL);
    // The player's half stands on the left, the opponent's on the right.
    EXPECT_EQ(areaOf("arena_battle_left"), (Rect{0, 0, 320, 960}));
    EXPECT_EQ(areaOf("arena_battle_right"), (Rect{320, 0, 320, 960}));
    EXPECT_FALSE(has("pvpHead") || has("arenaBottom")) << "the bars stay away while the face-off shows";
    EXPECT_TRUE(has("arena_battle_vs"));
    // The names and the tiers are plain text.
    EXPECT_FALSE(outlined("Tester") || outlined("Bronze"));
    // The opponent goes by the name the ranking gives it, and every one of its glyphs shows.
    const auto rival = sandbox.role().get(sandbox::section::Arena, "mRec")["roleInfo"]["def"]["name"].toText();
    // An empty name would be found in every text, so the search below needs a real one.
    ASSERT_FALSE(rival.empty());
    const auto names = drawnGlyphs(rival);
    ASSERT_FALSE(names.empty()) << rival;
    // The expected count leaves out spaces: "Orrin Marsh" would have to show at least 10 glyphs.
    // It goes by bytes, so it fits names of one-byte letters.
    for (const auto& [name, shown] : names)
        EXPECT_GE(shown, std::ranges::count_if(name, [](char c) { return c != ' '; })) << name;

    // The fight is asked for after a wait and five steps of the countdown, and not before.
    wait(5);
    // With the wait of 1 above, 6 have passed since the face-off opened, and the countdown is
    // among its last numbers.
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pvp_FightStart)));
    EXPECT_TRUE(has("arena_battle_2") || has("arena_battle_1") || has("arena_battle_3"));
    waitUntil(
        "the fight", [&] { return world() == WorldName::Fight; }, 20);
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_FightStart));
    wait(1);
    EXPECT_TRUE(has("fightMap_hall")) << "the figures stand in the arena's hall, not on black";
    screenshot("arena_fight");

    waitFor("resultCover", 600);
    // The end is reported by the time the result appears; the tap that closes the result is not
    // what sends it.
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_FightEnd));
    wait(1);
    tap("resultCover");
    settle();
    EXPECT_EQ(world(), WorldName::Pvp);
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    EXPECT_TRUE(has("pvpHead") && has("arenaBottom"));
    EXPECT_GT(amount(itemId::ArenaCoins), 0);
    // The client keeps a coin count of its own, which must agree with the server's after the
    // rewards.
    EXPECT_EQ(GameConfig::instance().role.pvpCoin.ct, amount(itemId::ArenaCoins));
    EXPECT_TRUE(shows("7"));
    screenshot("PVP_ROLE_CHOOSE_PANEL_afterFight");
}

// The match is paid for when it is made, so stopping in the middle of its fight must neither
// charge again nor lose it: the count is 7 before the restart and still 7 after the fight.
TEST_F(ArenaJourney, AMatchLeftByClosingTheWindowIsFoughtAfterTheRestartForItsOneChallenge) {
    enterArena();
    tap("arena_click_battle");
    tap("btn_form_battle");
    waitUntil(
        "the fight", [&] { return world() == WorldName::Fight; }, 20);
    EXPECT_EQ(amount(itemId::ArenaChallenges), 7);

    stop();
    // The role lives on the server and outlasts the stop, and with it the unfinished match.
    goToPortal();
    tap("MapNavigation_arena");
    EXPECT_EQ(panel(), PanelRemark::PVP_READY_PANEL) << "the match that was paid for waits";
    waitUntil(
        "the fight", [&] { return world() == WorldName::Fight; }, 20);
    waitFor("resultCover", 600);
    wait(1);
    tap("resultCover");
    settle();
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    EXPECT_EQ(amount(itemId::ArenaChallenges), 7);
    EXPECT_GT(amount(itemId::ArenaCoins), 0);
}

// The server books the result but its answer is lost, so the client stops without having heard.
// After the restart it must take over the booked amounts, and the match must not be rewarded a
// second time.
TEST_F(ArenaJourney, AMatchWhoseEndWasReportedButNotAnsweredCountsOnceAfterTheRestart) {
    enterArena();
    sandbox.failCommand(VeyraRpcTypes::BR_Type_Pvp_FightEnd, Fault::lose());
    tap("arena_click_battle");
    tap("btn_form_battle");
    // Matches() turns the matcher into a yes-or-no test, which lets the wait poll the list of
    // commands.
    waitUntil(
        "the end to be reported",
        [&] { return ::testing::Matches(Contains(VeyraRpcTypes::BR_Type_Pvp_FightEnd))(sandbox.commands()); }, 600);
    // Taken before the stop: these are the booked amounts that the restart must leave as they are.
    const double coins = amount(itemId::ArenaCoins);
    const double score = amount(itemId::ArenaScore);
    EXPECT_GT(coins, 0);

    stop();
    goToPortal();
    EXPECT_EQ(GameConfig::instance().role.pvpCoin.ct, coins);
    tap("MapNavigation_arena");
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL) << "the match is over";
    EXPECT_EQ(amount(itemId::ArenaCoins), coins);
    EXPECT_EQ(amount(itemId::ArenaScore), score);
    EXPECT_EQ(amount(itemId::ArenaChallenges), 7);
}

// Opens the face-off directly, with no match made. It must then find its own way back and ask for
// no fight.
TEST_F(ArenaJourney, AFaceOffWithoutAMatchLeadsBackToTheHubAndItsBars) {
    enterArena();
    PvpWorld::instance()->setActivePanel(PanelRemark::PVP_READY_PANEL);
    settle();
    wait(12);
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    EXPECT_TRUE(has("pvpHead") && has("arenaBottom"));
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pvp_FightStart)));
}

// The refusal comes after the countdown, when the bars are already hidden, so the return must
// bring back both the bars and the hub's touches.
TEST_F(ArenaJourney, ARefusedFightStartLeadsFromTheFaceOffBackToTheHub) {
    enterArena();
    sandbox.failCommand(VeyraRpcTypes::BR_Type_Pvp_FightStart, Fault::refuse(sandbox::Refusal::NoTriesLeft));
    tap("arena_click_battle");
    tap("btn_form_battle");
    ASSERT_EQ(panel(), PanelRemark::PVP_READY_PANEL);
    waitUntil(
        "the hub", [&] { return panel() == PanelRemark::PVP_ROLE_CHOOSE_PANEL; }, 20);
    settle();
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_FightStart));
    EXPECT_EQ(world(), WorldName::Pvp);
    EXPECT_TRUE(has("pvpHead") && has("arenaBottom"));
    screenshot("PVP_ROLE_CHOOSE_PANEL_afterRefusedFight");
    // The tip is let go first, so that the tap below tests the hub and not the tip.
    waitUntil(
        "the error tip to go", [&] { return !shows("No tries left today."); }, 10);
    tap("arena_click_battle");
    EXPECT_EQ(panel(), PanelRemark::PVP_FIGHT_FORM_PANEL) << "the hub takes touches again";
}

// The other layout of the face-off adds two buttons: one trades the rival for another at the price
// of a further challenge, the other gives the match up. Each must stop the countdown that is
// running.
TEST_F(ArenaJourney, TheBadgeFaceOffOffersARematchThatCountsDownAfreshAndDropsTheRival) {
    enterArena();
    // Nothing in the game shows this layout; it is asked for as a screen would.
    PanelDispatcher::setPanelParameters(PanelRemark::PVP_READY_PANEL,
                                        ArenaReadyPanel::Parameters{ArenaReadyPanel::Layout::Badges});
    tap("arena_click_battle");
    tap("btn_form_battle");
    ASSERT_EQ(panel(), PanelRemark::PVP_READY_PANEL);
    wait(1);
    screenshot("PVP_READY_PANEL_badges");
    // Asks the server on each call, so the same line gives the first rival now and the second
    // after the rematch.
    const auto rivalOf = [&] { return sandbox.role().get(sandbox::section::Arena, "mRec")["roleInfo"]["def"]; };
    const auto first = rivalOf()["name"].toText();
    EXPECT_TRUE(shows(first));
    EXPECT_TRUE(shows(GameConfig::instance().role.name));
    EXPECT_TRUE(shows("Level：12")) << "the player's badge carries the role's level, after the wide colon";
    EXPECT_FALSE(has("pvpHead") || has("arenaBottom"));

    // Half way through the countdown the rematch asks for a new rival and starts counting again.
    wait(4);
    sandbox.forgetRequests();
    tapText("Rematch");
    settle();
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::BR_Type_Pvp_FightMatching));
    // The rematch is a match of its own and is paid for as one: 8, then 7, then 6.
    EXPECT_EQ(amount(itemId::ArenaChallenges), 6);
    const auto second = rivalOf()["name"].toText();
    EXPECT_TRUE(shows(second));
    // The new rival may happen to be the same one, whose name would then rightly be on screen.
    if (second != first) {
        EXPECT_FALSE(shows(first)) << "both sides are drawn again";
    }
    // Since the face-off opened, the waits of 1, 4 and 8 add up to 13, while the new countdown has
    // had 8. A start sent by now would be the old one's.
    wait(8);
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pvp_FightStart)))
        << "the countdown begun before the rematch was stopped";

    tapText("Drop rival");
    settle();
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_Change));
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pvp_FightStart)));
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    EXPECT_TRUE(has("pvpHead") && has("arenaBottom"));
    EXPECT_FALSE(rivalOf().truthy()) << "the match is given up";
    // Gives a countdown that was left running the time to show itself.
    wait(12);
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pvp_FightStart)));
}

// Guards the countdown of the badge layout itself: with neither button tapped it still ends in a
// fight.
TEST_F(ArenaJourney, TheBadgeFaceOffStillFightsWhenLeftAlone) {
    enterArena();
    PanelDispatcher::setPanelParameters(PanelRemark::PVP_READY_PANEL,
                                        ArenaReadyPanel::Parameters{ArenaReadyPanel::Layout::Badges});
    tap("arena_click_battle");
    tap("btn_form_battle");
    ASSERT_EQ(panel(), PanelRemark::PVP_READY_PANEL);
    waitUntil(
        "the fight", [&] { return world() == WorldName::Fight; }, 20);
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_FightStart));
}

// The changed heroes and the changed pieces travel in two commands, each with its own answer. The
// match must be asked for once in all, not once for each.
TEST_F(ArenaJourney, AFormationWhoseHeroesAndPiecesChangedAsksForOneMatch) {
    enterArena();
    tap("arena_click_battle");
    tap("choose_40007");
    tap("choose_580001");
    sandbox.forgetRequests();
    tap("btn_form_battle");
    const auto sent = sandbox.commands();
    EXPECT_THAT(sent, Contains(VeyraRpcTypes::HR_Type_Multiple_Form));
    EXPECT_THAT(sent, Contains(VeyraRpcTypes::OR_Type_PutOn));
    EXPECT_EQ(std::ranges::count(sent, VeyraRpcTypes::BR_Type_Pvp_FightMatching), 1);
    EXPECT_EQ(amount(itemId::ArenaChallenges), 7);
    EXPECT_EQ(panel(), PanelRemark::PVP_READY_PANEL);
}

TEST_F(ArenaJourney, WithNoChallengeLeftTheBattleButtonOffersThemForDiamonds) {
    // Charges exactly what the role has, whatever the starting count, which leaves 0.
    sandbox.editRole(
        [](sandbox::Role& role) { role.charge(itemId::ArenaChallenges, role.amount(itemId::ArenaChallenges)); });
    enterArena();
    const double diamonds = amount(itemId::Diamonds);

    // The first dialog is declined to see that the button offers it again; the second is left open
    // for the purchase below.
    for (int offer = 0; offer < 2; ++offer) {
        tap("arena_click_battle");
        EXPECT_TRUE(has("dialog"));
        EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
        if (offer == 0) {
            screenshot("PVP_ROLE_CHOOSE_PANEL_buyChallenges");
            tap("quxiao");
        }
    }
    sandbox.forgetRequests();
    tap("queding");
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::RR_Type_BuyChallenge));
    EXPECT_EQ(amount(itemId::ArenaChallenges), 8);
    EXPECT_EQ(amount(itemId::Diamonds), diamonds - 50);
    EXPECT_TRUE(shows("8"));
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL) << "the purchase leads nowhere by itself";

    tap("arena_click_battle");
    EXPECT_EQ(panel(), PanelRemark::PVP_FIGHT_FORM_PANEL);
}

// Follows a player of the ranking from the row to the card and on to a test fight. Such a fight
// sends a command of its own, reports no end and takes no challenge.
TEST_F(ArenaJourney, ARankedPlayersCardLeadsToATestThatCostsNothingAndEndsOnTheHub) {
    sandbox.editRole([](sandbox::Role& role) { role.grant(itemId::ArenaScore, 500); });
    enterArena();
    tap("btn_arena_rank");
    EXPECT_EQ(panel(), PanelRemark::PVP_RANKING_PANEL);
    wait(1);
    screenshot(PanelRemark::PVP_RANKING_PANEL);
    EXPECT_TRUE(has("rankingGold") && has("rankingSilver") && has("rankingCopper") && has("rankingIron"));
    EXPECT_EQ(find("arena_info_view_bg").size(), 2u) << "every second row is striped";
    EXPECT_TRUE(shows("Orrin Marsh"));
    EXPECT_FALSE(outlined("Orrin Marsh") || outlined("Mirela Vance"));
    // The summoners' "Lv12" is set at the size of "Lv8", and the tier plate beside it covers neither.
    auto levels = findText("Lv");
    // Levels to the right of 250 belong to the heroes in the rows. What is left is one summoner's
    // level for each of the four rows.
    std::erase_if(levels, [](const Rect& level) { return level.x > 250; });
    ASSERT_EQ(levels.size(), 4u);
    for (const auto& level : levels) {
        EXPECT_NEAR(level.height, levels.front().height, 1);
        for (const auto& plate : find("rankingDanBg")) EXPECT_TRUE(plate.intersection(level).empty());
    }
    // The first row's five heroes stand 70 apart, clear of the tier plate and inside the frame.
    auto heroLevels = findText("Lv");
    // The list starts at 208 and its rows are 120 high.
    std::erase_if(heroLevels, [](const Rect& level) { return level.x <= 250 || level.center().y > 208 + 120; });
    // The spacing is checked between neighbours, so the levels must stand in order from left to
    // right.
    std::ranges::sort(heroLevels, {}, &Rect::x);
    ASSERT_EQ(heroLevels.size(), 5u);
    for (std::size_t hero = 1; hero < heroLevels.size(); ++hero) {
        EXPECT_NEAR(heroLevels[hero].center().x - heroLevels[hero - 1].center().x, 70, 0.5);
    }
    for (const auto& plate : find("rankingDanBg")) EXPECT_LT(plate.right(), heroLevels.front().center().x - 30);
    const Rect frame = areaOf("arena_info_bg");
    // 35 is half of the 70 between heroes, so the last hero's whole place must end more than 6
    // inside the frame.
    EXPECT_LT(heroLevels.back().center().x + 35, frame.right() - 6);

    // The card takes the touches beside it, but dims nothing: the tier bar under it is drawn as before.
    const Rect tierBar{0, 840, 640, 110};
    const double lit = brightness(tierBar);
    tapText("Orrin Marsh");
    EXPECT_TRUE(has("tip_bg"));
    EXPECT_EQ(brightness(tierBar), lit);
    EXPECT_TRUE(shows("Rank: 1"));
    EXPECT_TRUE(shows("Arena tier: Gold"));
    EXPECT_FALSE(outlined("Arena tier: Gold") || outlined("Rank: 1"));
    wait(0.5);
    screenshot("PvpRankPkPop");
    // The card shown is the one instance; closing it drops it, so the next opening is a fresh card.
    const WeakRef<PvpRankPkPop> card = refOf(&PvpRankPkPop::instance());
    // The weak reference does not keep the card alive, so lock() fails once the card's last owner
    // lets go.
    EXPECT_TRUE(card.lock()->isShown());
    tap("btn1_tipClose");
    EXPECT_FALSE(has("tip_bg"));
    EXPECT_FALSE(card.lock()) << "a closed card is dropped";

    tapText("Orrin Marsh");
    // The closed card is gone, so this instance is a new one, and it must be on screen too.
    EXPECT_TRUE(PvpRankPkPop::instance().isShown());
    const double challenges = amount(itemId::ArenaChallenges);
    tap("btn_blue_88_45");
    EXPECT_FALSE(has("tip_bg"));
    EXPECT_EQ(panel(), PanelRemark::PVP_FIGHT_FORM_PANEL);
    sandbox.forgetRequests();
    tap("btn_form_battle");
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_Test_Fight));
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Test_Fight)["pid"], "590003");
    watchToTheEnd();
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pvp_FightEnd)));
    EXPECT_EQ(amount(itemId::ArenaChallenges), challenges);
}

// Needs a fought match, since its report is what both tabs replay. The first viewing fetches the
// fight from the server; the later ones, from either tab, use the copy kept for the login.
TEST_F(ArenaJourney, AFoughtMatchIsReportedKeptAndReplayedFromEitherTab) {
    enterArena();
    fightMatch();
    tap("btn_arena_info");
    EXPECT_EQ(panel(), PanelRemark::PVP_MAIN_PANEL);
    wait(1);
    screenshot(PanelRemark::PVP_MAIN_PANEL);
    EXPECT_TRUE(shows("arena match"));
    EXPECT_TRUE(shows("has reached the Gold tier")) << "a template may name a row";
    EXPECT_FALSE(outlined("has reached the Gold tier"));

    // Cleared first, so that an empty list below proves that the tap asked the server for nothing.
    sandbox.forgetRequests();
    tapText("has reached");
    EXPECT_EQ(panel(), PanelRemark::PVP_MAIN_PANEL) << "a report without a fight replays nothing";
    EXPECT_TRUE(shows("This report keeps no fight to watch.")) << "and the tap says so";
    EXPECT_TRUE(sandbox.commands().empty());
    wait(1);

    tapText("arena match");
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_Get_Video));
    watchToTheEnd();
    EXPECT_EQ(panel(), PanelRemark::PVP_MAIN_PANEL);
    sandbox.forgetRequests();
    tapText("arena match");
    watchToTheEnd();
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pvp_Get_Video)))
        << "a fetched fight is kept for the login";

    EXPECT_FALSE(tabClicks("tab1_arena_myinfo"));
    wait(0.5);
    screenshot("PVP_MAIN_PANEL_myInfo");
    EXPECT_TRUE(has("tab2_arena_myinfo") && has("tab1_arena_info"));
    EXPECT_TRUE(has("arena_win_42_42") && has("arena_lose_42_42"));
    sandbox.forgetRequests();
    tap("img_chanllenge");
    watchToTheEnd();
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::BR_Type_Pvp_Ranking))
        << "a kept fight needs no server; the new panel asks for reports";
    EXPECT_EQ(panel(), PanelRemark::PVP_MAIN_PANEL);
}

// The 70 coins are matched to the prices: 20 for the first pool leave 50, which is short of the 60
// for the next one in the chain.
TEST_F(ArenaJourney, APoolIsHiredWithCoinsAlongItsChainAndChosenOrLetGo) {
    sandbox.editRole([](sandbox::Role& role) { role.grant(itemId::ArenaCoins, 70); });
    enterArena(14);
    tap("btn_arena_hero");
    ASSERT_EQ(panel(), PanelRemark::PVP_HERO_PANEL);
    wait(1);
    screenshot(PanelRemark::PVP_HERO_PANEL);
    EXPECT_EQ(find("poolActivate").size(), 1u) << "only the first of the chain";
    EXPECT_FALSE(has("smallIcon_69006")) << "the price is written beside the button, and only that";
    const auto hire = areaOf("poolActivate");
    const auto prices = findText("20");
    // The price must overlap the button in height and start at or beyond its right edge. The same
    // digits may stand elsewhere too, so one match in the right place is enough.
    EXPECT_TRUE(std::ranges::any_of(prices, [&](const Rect& price) {
        return price.x >= hire.right() && price.right() <= areaOf("arena_hero_view_bg").right() &&
               price.y < hire.bottom() && price.bottom() > hire.y;
    })) << "the price stands on the button's right, within the row";
    EXPECT_FALSE(has("poolChoose"));
    EXPECT_FALSE(shows("Tavern Call") || shows("Empty Pool"));

    sandbox.forgetRequests();
    tap("poolActivate");
    // Hiring also chooses the pool, so one tap sends two commands, in this order.
    EXPECT_THAT(sandbox.commands(),
                ElementsAre(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, VeyraRpcTypes::BR_Type_Pvp_HeroChoose));
    EXPECT_TRUE(has("tip_title_arena_hero"));
    // Two pools account for this count: the hired one with its box and the next one with its hire
    // button. A third would have to come from the popup.
    EXPECT_EQ(find("poolChoose").size() + find("poolActivate").size(), 2u) << "the popup shows the heroes alone";
    const auto inPopup = visible();
    EXPECT_TRUE(std::ranges::any_of(inPopup, [](const Sighting& seen) {
        // Tells the popup's view from those in the list: it has a parent to be drawn in, but no
        // chooser.
        const auto* view = dynamic_cast<const ArenaHeroView*>(seen.object->parent());
        return view && !view->parentChooser() && view->parent();
    })) << "the popup's pool is a view of its own, in no list";
    screenshot("PVP_HERO_PANEL_hired");
    tapAt(kDesignCenter);
    settle();
    EXPECT_FALSE(has("tip_title_arena_hero"));
    EXPECT_EQ(amount(itemId::ArenaCoins), 50);
    EXPECT_EQ(find("poolChoose").size(), 1u);
    EXPECT_TRUE(has("pvpViewSelect"));
    const auto drawn = visible();
    const auto named = [](std::string_view name) {
        return [name](const Sighting& seen) { return seen.object->name() == name; };
    };
    // The search from the back finds the last box drawn, and base() points one past it. With that
    // box at 7, afterBox is 8, so the mark has to be at 8 or later to be drawn over it.
    const auto afterBox = std::find_if(drawn.rbegin(), drawn.rend(), named("poolChoose")).base() - drawn.begin();
    const auto mark = std::ranges::find_if(drawn, named("pvpViewSelect")) - drawn.begin();
    EXPECT_LE(afterBox, mark) << "the mark lies over its box";

    sandbox.forgetRequests();
    // A tap on the box of the chosen pool lets it go. The mark disappears, while the pool itself
    // stays hired.
    tap("poolChoose");
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::BR_Type_Pvp_HeroChoose));
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_HeroChoose)["jdsId"], "");
    EXPECT_FALSE(has("pvpViewSelect"));
    EXPECT_EQ(sandbox.role().get(sandbox::section::Arena, "jds_us"), "");

    sandbox.forgetRequests();
    tap("poolActivate");
    EXPECT_TRUE(sandbox.commands().empty()) << "60 coins are more than 50";
    EXPECT_TRUE(shows("Not enough arena coins"));
    int buttons = 0;
    for (const auto& seen : visible()) {
        if (const auto* hire = dynamic_cast<const Image*>(seen.object); hire && hire->name() == "poolActivate") {
            EXPECT_EQ(hire->color(), 0xFFFFFFu) << "the button keeps its one look; its tap says what is short";
            ++buttons;
        }
    }
    // Without this count the loop above would also pass if no button were found.
    EXPECT_EQ(buttons, 1);
    screenshot("PVP_HERO_PANEL_short");
}

// The touch is pressed and kept down, because the tip lasts as long as the touch does.
TEST_F(ArenaJourney, HoldingAPoolsHeroShowsThePanelsOwnTipUntilTheTouchEnds) {
    enterArena(14);
    tap("btn_arena_hero");
    ASSERT_EQ(panel(), PanelRemark::PVP_HERO_PANEL);
    wait(1);
    press(areaOf("40001").center());
    EXPECT_TRUE(shows("Isolde"));
    EXPECT_FALSE(GeneralTip::instance().isShown()) << "the panel makes a tip of its own";
    lift();
    EXPECT_FALSE(shows("Isolde"));
}

// A pool that cannot be hired still answers a tap in two ways: with the reason, and with the event
// that the guide hears. No coins are granted, so neither tap hires anything.
TEST_F(ArenaJourney, APoolHeldBackByTheOneBeforeSaysSoAndEveryPoolTappedTellsTheGuide) {
    enterArena(14);
    tap("btn_arena_hero");
    ASSERT_EQ(panel(), PanelRemark::PVP_HERO_PANEL);
    wait(1);
    int told = 0;
    const Lifetime listening;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listening, [&] { ++told; });

    // The second pool waits for the first: a tap on its row, beside its heroes, says why it offers nothing.
    sandbox.forgetRequests();
    const auto locked = areaOf("arena_hero_view_bg", 0);
    tapAt({locked.right() - 30, locked.center().y});
    EXPECT_TRUE(shows("Hire the pool before this one first."));
    EXPECT_TRUE(sandbox.commands().empty());
    EXPECT_EQ(told, 1);
    // Without this the next tap would meet the prompt instead of the button.
    promptGone();

    // The first pool's button tells the guide as well, whatever comes of the tap.
    tap("poolActivate");
    EXPECT_TRUE(shows("Not enough arena coins"));
    EXPECT_EQ(told, 2);
}

// The 400 coins pay for the two purchases that succeed: 60 for the first leave 340, and 300 for
// the second leave 40. The refused one in between must leave the 340 as they are.
TEST_F(ArenaJourney, TheStoreSellsArenaAndSeasonGoodsForCoinsAndShowsTheSeasonsRewards) {
    sandbox.editRole([](sandbox::Role& role) { role.grant(itemId::ArenaCoins, 400); });
    enterArena();
    tap("btn_arena_exchange");
    ASSERT_EQ(panel(), PanelRemark::PVP_STORE_PANEL);
    wait(1);
    screenshot(PanelRemark::PVP_STORE_PANEL);
    EXPECT_TRUE(shows("Gilded Tome") && shows("Royal Card"));
    EXPECT_FALSE(outlined("Gilded Tome"));
    EXPECT_FALSE(shows("Five Tomes") || shows("Five cards")) << "only the arena's rows of the shop";

    tapText("Gilded Tome");
    ASSERT_TRUE(has("itemInfoPop"));
    screenshot("PVP_STORE_PANEL_goods");
    sandbox.forgetRequests();
    tapText("Trade");
    EXPECT_THAT(sandbox.commands(), ElementsAre(VeyraRpcTypes::SR_Type_BuyItem));
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::SR_Type_BuyItem)["cid"].toInt(), 50021);
    EXPECT_TRUE(shows("Purchased!"));
    EXPECT_EQ(amount(itemId::ArenaCoins), 340);
    EXPECT_EQ(sandbox.role().amount(60012), 3);
    promptGone();

    EXPECT_FALSE(tabClicks("tab1_arena_season_store"));
    wait(1);
    screenshot("PVP_STORE_PANEL_season");
    EXPECT_TRUE(shows("Tier: Bronze"));
    EXPECT_TRUE(shows("Requirement not met") && shows("Own a Moon Pearl and a Prism"));
    for (const auto* words : {"Tier: Bronze", "Requirement not met", "Own a Moon Pearl and a Prism"}) {
        EXPECT_FALSE(outlined(words)) << words;
    }

    // A row whose needs are not met can still be asked for; the server refuses it.
    tapText("Ember Cores");
    tapText("Trade");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::SR_Type_BuyItem)["cid"].toInt(), 510002);
    EXPECT_EQ(amount(itemId::ArenaCoins), 340);
    EXPECT_FALSE(shows("Purchased!"));
    promptGone();

    tapText("Stormedge");
    tapText("Trade");
    EXPECT_TRUE(shows("Purchased!"));
    EXPECT_EQ(amount(itemId::ArenaCoins), 40);
    EXPECT_TRUE(shows("Stormedge")) << "the rows are redrawn, not chosen again";
    promptGone();
    // Going to the other tab and back chooses the rows anew, and that is when the owned piece
    // drops out.
    tap("tab1_arena_normal_store");
    tap("tab1_arena_season_store");
    EXPECT_FALSE(shows("Stormedge")) << "an owned piece is not offered again";
    EXPECT_TRUE(shows("Royal Summoning Cards"));

    tap("tab1_arena_ranking_store");
    wait(1);
    screenshot("PVP_STORE_PANEL_rewards");
    for (const auto* tier : {"arena_season_title_gold", "arena_season_title_silver", "arena_season_title_bronze"})
        EXPECT_TRUE(has(tier)) << tier;
    EXPECT_TRUE(shows("Season ends on 4/1 at 0:00"));
    EXPECT_FALSE(outlined("Season ends on 4/1 at 0:00"));

    tap("btn_hero_back", 0);
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL);
}

TEST_F(ArenaJourney, ATouchThatEndsOverATabChoosesItWhereverItBegan) {
    enterArena();
    // From a goods cell of the store, and from the chosen tab of the reports.
    const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
        {"btn_arena_exchange", "Gilded Tome", "tab1_arena_season_store", "tab2_arena_season_store"},
        {"btn_arena_info", "tab2_arena_info", "tab1_arena_myinfo", "tab2_arena_myinfo"},
    };
    for (const auto& [button, from, tab, chosen] : cases) {
        SCOPED_TRACE(button);
        tap(button);
        wait(1);
        // The starting point is a picture's name in one case and a text in the other, so a picture
        // is looked for first.
        const auto start = has(from) ? areaOf(from).center() : findText(from).at(0).center();
        drag(start, areaOf(tab).center());
        settle();
        EXPECT_TRUE(has(chosen));
        EXPECT_FALSE(has("itemInfoPop")) << "the cell where it began does nothing";
        // Back to the hub, where the next case finds its button.
        tap("btn_hero_back", 0);
    }
}

// The edited row names item 60012 twice, with 3 and with 77, so the last reward shows its own
// count only if entries of the same item are kept apart and none is cut off.
TEST_F(ArenaJourney, ASeasonRewardOfManyItemsShowsEveryOneOfThem) {
    // Seven rewards, the last of 77, in a row among rows of three and two.
    sandbox.editRow(
        "seasonAwd", 520003,
        {{"awd", Value::array({Value::array({69002, 50}), Value::array({69001, 10000}), Value::array({60102, 2}),
                               Value::array({60012, 3}), Value::array({69006, 11}), Value::array({69005, 12}),
                               Value::array({60012, 77})})}});
    enterArena();
    tap("btn_arena_exchange");
    tap("tab1_arena_ranking_store");
    wait(1);
    EXPECT_TRUE(shows("77")) << "the seventh reward";
    EXPECT_TRUE(has("arena_season_title_gold")) << "the other rows keep theirs";
}

// Goes through the states of a medal: locked behind another, open to be unlocked for coins, ready
// to be fought for, and won. The 10 coins granted are the exact price of the first, so the count
// ends at 0.
TEST_F(ArenaJourney, AMedalIsUnlockedFoughtForAndShinesOnceWon) {
    sandbox.editRole([](sandbox::Role& role) { role.grant(itemId::ArenaCoins, 10); });
    enterArena();
    tap("btn_arena_honor");
    ASSERT_EQ(panel(), PanelRemark::PVP_HONOR_PANEL);
    wait(1);
    screenshot(PanelRemark::PVP_HONOR_PANEL);
    EXPECT_EQ(find("arena_honor_box").size(), 4u) << "one row until it is all won";
    EXPECT_EQ(find("arena_honor_lock").size(), 4u);

    tap("honor330002");
    EXPECT_FALSE(has("dialog")) << "locked behind the first";
    EXPECT_TRUE(shows("Beat Fenwick first to open this medal.")) << "the tap says what opens it";
    wait(1);
    tap("honor330001");
    EXPECT_TRUE(shows("Unlock this medal for 10 Arena Coins?"));
    tap("quxiao");
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor)));
    tap("honor330001");
    tap("queding");
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_Unlock_Honor));
    EXPECT_EQ(amount(itemId::ArenaCoins), 0);
    EXPECT_EQ(find("arena_honor_lock").size(), 3u);
    wait(2.2);
    EXPECT_TRUE(shows("Tap to fight"));
    EXPECT_FALSE(outlined("Tap to fight"));
    screenshot("PVP_HONOR_PANEL_fightable");

    tap("honor330001");
    ASSERT_EQ(panel(), PanelRemark::PVP_FIGHT_FORM_PANEL);
    tap("btn_form_battle");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pvp_Honor_Fight)["mid"], "330001");
    waitFor("resultCover", 600);
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::BR_Type_Pvp_Honor_End));
    wait(1);
    tap("resultCover");
    settle();
    EXPECT_EQ(panel(), PanelRemark::PVP_HONOR_PANEL);
    EXPECT_EQ(StaticLibrary::instance().ArenaHonorPanel_FightHonorId, "");

    EXPECT_FALSE(has("xunzhangxiaoguo")) << "nothing was won";

    // As if that fight had been won: the medal shows its boost and shines, once.
    DataLibrary::instance().pvpInfo.medal["330001"] = PvpModel::Medal::Won;
    // The panel learns through this shared field which medal to celebrate, so it is set before the
    // panel is opened again.
    StaticLibrary::instance().ArenaHonorPanel_FightHonorId = "330001";
    // Leaves the panel, so that the next tap opens it anew with the state set above.
    tapAt({58, 168});
    settle();
    tap("btn_arena_honor");
    // The medal takes its boss's place on the black ground, drawn at the same scale as the bosses beside it.
    EXPECT_NEAR(areaOf("medalBg").width, 0.6 * QMutils::getIMG("medalBg")->width(), 1);
    EXPECT_TRUE(shows("Vigour"));
    EXPECT_TRUE(has("xunzhangxiaoguo"));
    screenshot("PVP_HONOR_PANEL_won");
    EXPECT_EQ(StaticLibrary::instance().ArenaHonorPanel_FightHonorId, "");
    wait(2);
    EXPECT_FALSE(has("xunzhangxiaoguo")) << "it plays once";
}

// The shine lies over one cell of a scrolling list. Were it fixed to the panel, it would stay
// behind when the list moves.
TEST_F(ArenaJourney, TheShineOfAWonMedalMovesWithTheListAsItScrolls) {
    // A ladder of twenty, of which the first thirteen are won: five rows, more than the list shows at once.
    auto won = Value::object();
    for (int id = 330001; id <= 330020; ++id) {
        // Ids up to 330006 keep the rows they have. The rest get rows here, each naming the one
        // before it as its parent, so that the chain has no gap: 330007 names 330006.
        if (id > 330006) {
            sandbox.editRow("medal", id,
                            {{"name", "Laurel"},
                             {"parentId", std::to_string(id - 1)},
                             {"bossId", "40013"},
                             {"cost", Value::array({itemId::ArenaCoins, 10})},
                             {"boostId", "400001"}});
        }
        // Marks 330001 to 330017 as won. With four medals to a row, 16 fill four rows and 330017
        // starts the fifth.
        if (id <= 330017) won.set(std::to_string(id), 1);
    }
    sandbox.editRole([&](sandbox::Role& role) { role.edit(sandbox::section::Arena, "medal") = won; });
    enterArena();
    // As if that medal had just been won.
    StaticLibrary::instance().ArenaHonorPanel_FightHonorId = "330013";
    tap("btn_arena_honor");
    ASSERT_TRUE(has("xunzhangxiaoguo"));
    const auto shine = areaOf("xunzhangxiaoguo");
    const auto medal = areaOf("honor330013");
    // The touch stays down from here to lift(), and the positions are read while it does.
    press({320, 650});
    moveTo({320, 600});
    moveTo({320, 550});
    frames(2);
    // Were the list not to move, both distances would be 0 and the comparison below would pass for
    // nothing.
    ASSERT_LT(areaOf("honor330013").y, medal.y);
    EXPECT_EQ(areaOf("xunzhangxiaoguo").y - shine.y, areaOf("honor330013").y - medal.y);
    lift();
}

TEST_F(ArenaJourney, TheHeadBarLeadsToTheRulesAndHome) {
    enterArena();
    tap("btn_arena_hero");
    EXPECT_EQ(panel(), PanelRemark::PVP_ROLE_CHOOSE_PANEL) << "the helpers open at a higher level";
    tap("btn1_pvpRanking");
    EXPECT_EQ(panel(), PanelRemark::PVP_RULE_PANEL);
    EXPECT_TRUE(has("pvpHead"));
    // From the rules, the way back leaves the arena altogether for the home world, not just the
    // panel.
    tap("btn_hero_back", 0);
    settle();
    EXPECT_EQ(world(), WorldName::Build);
}

}
}
