/*
 * Walks the campaign from a site on the map through its stage list and a stage's details to a
 * fight or a sweep, and compares the screen with the role and the commands the sandbox server
 * holds. A test first shapes the role and the tables, then opens the stage through openFirstSite
 * or openStage. Table rows are edited before the map is first opened or after stop(), so that the
 * client starts with them. A second start after stop() also shows what the server kept of an
 * interrupted fight or sweep.
 */
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "display/Image.h"
#include "model/GameConfig.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/campaign/stages/StageDetailsPanel.h"
#include "screens/campaign/stages/SweepPopup.h"
#include "screens/common/GeneralTip.h"
#include "screens/common/PopupHooks.h"
#include "tests/journeys/Journey.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using namespace sandbox;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

constexpr int kFirstStage = 150001;
constexpr int kSecondStage = 150002;
constexpr int kEliteStage = 350001;
constexpr int kVipFiveScore = 2000;
constexpr std::string_view kVortexName = "MapNavigation_bg_quan";

class Stages : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
    }

    void setAmount(const Value& item, double count) {
        sandbox.editRole([&](Role& role) {
            // Taking all that is held before granting makes the result exact: a holding of 120 set
            // to 5 goes to 0 and then to 5.
            role.charge(item, role.amount(item));
            role.grant(item, count);
        });
    }

    /// The helpers of the second stage become these, at these prices in gold.
    void offerHelpers(int firstPrice, int secondPrice) {
        // A price is a pair of currency id and amount, and an amount of 0 makes the helper free.
        sandbox.editRow("hero", 40010, {{"hireCost", Value::array({itemId::number(itemId::Gold), firstPrice})}});
        sandbox.editRow("hero", 40011, {{"hireCost", Value::array({itemId::number(itemId::Gold), secondPrice})}});
    }

    void openFirstSite() {
        goToMap();
        tap("site141001");
    }

    void openStage(std::string_view name) {
        openFirstSite();
        tapText(name);
    }

    /// A hired hero's icon is named by its id.
    std::string chosenHelper() const {
        for (const auto* id : {"40010", "40011"}) {
            // The choice is read off the picture: the helper whose icon holds the centre of the
            // mark is the chosen one. Without a mark, or with one on neither icon, the answer is
            // empty.
            if (has("chooseHelper") && areaOf(id).contains(areaOf("chooseHelper").center())) return id;
        }
        return "";
    }

    void confirmFormation() { tap("btn_form_battle"); }

    // Finds the first visible text that equals the words whole, not in part. A miss fails the test
    // without stopping it, and the empty area returned then usually fails the caller's comparisons
    // too.
    Rect areaOfText(std::string_view words) const {
        for (const auto& [object, area] : visible()) {
            if (const auto* text = dynamic_cast<const QMQuadText*>(object); text && text->text() == words) return area;
        }
        ADD_FAILURE() << "no text \"" << words << "\"";
        return {};
    }
    double amount(const Value& item) { return sandbox.role().amount(item); }
};

// A publisher's text table lacks the note that this client adds to the reset; it then reads as words.
TEST_F(Stages, TheResetsNoteReadsAsWordsWhereTheTextTableLacksIt) {
    sandbox.access([](sandbox::Game& game, sandbox::Release&) {
        auto texts = game.content().table("language");
        // The keys are gathered first and erased afterwards, so that the table is not changed
        // while its members are being walked.
        std::vector<std::string> notes;
        for (const auto& [key, text] : texts.members()) {
            if (text.toText().starts_with("All of today's tries")) notes.push_back(key);
        }
        for (const auto& key : notes) texts.erase(key);
        game.content().setTable("language", texts);
    });
    clearStagesUpTo(kFirstStage);
    openFirstSite();
    tap("row0");
    tap("reset");
    // Neither the bare key nor an empty note may show: the client falls back on its own Chinese
    // wording.
    EXPECT_FALSE(shows("resetPveUnused"));
    EXPECT_TRUE(shows("今日挑战次数尚未使用"));
    missing.clear();
}

TEST_F(Stages, ListShowsOpenStagesNewestFirstOnTwoTabs) {
    clearStagesUpTo(kFirstStage);
    openFirstSite();
    screenshot("PVE_RAID_PANEL");
    EXPECT_FALSE(outlined("Millbrook")) << "the title is plain text";
    // The finger stands higher than the second row, so it points at the newest stage in row0.
    EXPECT_LT(areaOf("newBee_finger").y, areaOf("row1").y);
    EXPECT_TRUE(shows("The Sunken Road") && shows("New") && shows("Cleared"));
    EXPECT_LT(textBox("The Sunken Road").y, textBox("Trouble at the Mill").y);
    EXPECT_FALSE(has("170002")) << "a row shows its texts, not its foe";
    // Rows are named row0, row1 and so on without a gap, so the first missing name gives their
    // number.
    int rows = 0;
    while (has("row" + std::to_string(rows))) ++rows;
    EXPECT_EQ(find("fightLine").size(), static_cast<std::size_t>(rows)) << "the rows' own lines, and no other";

    // An unchosen tab is dimmed whole, its caption as dark as its picture.
    const auto tints = [this] {
        // Captions and button pictures share one map. It is compared whole, so a tab that is
        // missing or has an unexpected tint fails as well.
        std::map<std::string, std::uint32_t> seen;
        for (const auto& sighting : visible()) {
            if (const auto* text = dynamic_cast<const QMQuadText*>(sighting.object);
                text && (text->text() == "Normal" || text->text() == "Elite")) {
                seen[text->text()] = text->color();
            }
            if (const auto* picture = dynamic_cast<const Image*>(sighting.object))
                if (picture->name().starts_with("btn1_raid")) seen[std::string(picture->name())] = picture->color();
        }
        return seen;
    };
    EXPECT_EQ(tints(), (std::map<std::string, std::uint32_t>{{"Elite", 0x505050},
                                                             {"Normal", 0xFFFFFF},
                                                             {"btn1_raidhardChooser", 0x505050},
                                                             {"btn1_raidnormalChooser", 0xFFFFFF}}));

    tap("hard");
    EXPECT_FALSE(shows("Cleared") || shows("The Sunken Road")) << "the elite stage is not open yet";
    EXPECT_EQ(tints(), (std::map<std::string, std::uint32_t>{{"Elite", 0xFFFFFF},
                                                             {"Normal", 0x505050},
                                                             {"btn1_raidhardChooser", 0xFFFFFF},
                                                             {"btn1_raidnormalChooser", 0x505050}}));
    screenshot("PVE_RAID_PANEL_hard");

    tap("normal");
    tap("row0");
    EXPECT_TRUE(shows("20/20"));
    EXPECT_FALSE(has("pveRaidSweep")) << "only a cleared stage is swept";
    tap("reset");
    EXPECT_FALSE(has("dialog"));
    EXPECT_TRUE(shows("All of today's tries are still left")) << "a tap with nothing to reset says why";
    wait(1);

    // A tap at this height leaves the details for the list and goes no further back; only the back
    // button then closes the list.
    tapAt({320, 90});
    settle();
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_PANEL);
    tap("btn_hero_back", 0);
    wait(1);
    EXPECT_EQ(panel(), "");
    EXPECT_TRUE(has("newBee_finger")) << "the site's marker has its finger back";
}

TEST_F(Stages, FightsWithTheChosenHelper) {
    clearStagesUpTo(kFirstStage);
    offerHelpers(300, 400);
    openStage("The Sunken Road");
    EXPECT_EQ(chosenHelper(), "");
    // The taps in turn choose the first helper, drop him, choose him again and move the choice to
    // the second, so a tap on the chosen helper undoes it and there is never more than one.
    for (const auto& [tapped, chosen] :
         {std::pair{"40010", "40010"}, {"40010", ""}, {"40010", "40010"}, {"40011", "40011"}}) {
        tap(tapped);
        EXPECT_EQ(chosenHelper(), chosen);
    }

    const double gold = amount(itemId::Gold);
    tap("战斗");
    EXPECT_EQ(panel(), PanelRemark::FIGHT_FORM_PANEL);
    confirmFormation();
    EXPECT_EQ(world(), WorldName::Fight);
    // The stage id is sent with the level behind an underscore, 0 for a normal stage, and the
    // helper is the one chosen last.
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_FightStart),
              Value({{"pid", "150002_0"}, {"helper", "40011"}}));
    // Only the last choice is paid, when the fight starts: 400, neither the 300 of the helper
    // given up nor both prices together.
    EXPECT_EQ(amount(itemId::Gold), gold - 400);
}

TEST_F(Stages, AFightLeftUnfinishedGivesBackWhatItsStartCost) {
    clearStagesUpTo(kFirstStage);
    offerHelpers(300, 400);
    openStage("The Sunken Road");
    tap("40011");
    // Both amounts are noted after the helper is chosen but before the start, which is what
    // charges them.
    const double stamina = amount(itemId::Stamina);
    const double gold = amount(itemId::Gold);
    tap("战斗");
    confirmFormation();
    ASSERT_EQ(world(), WorldName::Fight);
    EXPECT_LT(amount(itemId::Stamina), stamina);

    // The window closes before the fight is over.
    stop();
    goHome();
    // The next start of the client brings the refund, so the role is back at the amounts from
    // before the fight.
    EXPECT_EQ(amount(itemId::Stamina), stamina);
    EXPECT_EQ(amount(itemId::Gold), gold);
    EXPECT_EQ(GameConfig::instance().role.power.ct, stamina) << "and the head bar shows it";

    // Once only.
    stop();
    goHome();
    // A refund granted at every start would lift the stamina above the first amount here.
    EXPECT_EQ(amount(itemId::Stamina), stamina);
}

TEST_F(Stages, AFightWhoseEndWasReportedButNotAnsweredKeepsItsOutcomeAfterARestart) {
    clearStagesUpTo(kFirstStage);
    openStage("The Sunken Road");
    // The server carries out the command and only its answer is lost, so the client cannot know
    // that the fight was settled.
    sandbox.failCommand(VeyraRpcTypes::BR_Type_Pve_FightEnd, Fault::lose());
    tap("战斗");
    confirmFormation();
    waitUntil(
        "the end to be reported",
        [&] { return ::testing::Matches(Contains(VeyraRpcTypes::BR_Type_Pve_FightEnd))(sandbox.commands()); }, 600);
    // Taken once the end is reported, so the stage's cost and its reward are both already in these
    // amounts. A refund or a second reward after the restart would show as a difference.
    const double spent = amount(itemId::Stamina);
    const double gold = amount(itemId::Gold);

    // The fight's end reached the server: nothing is given back, and nothing given twice.
    stop();
    goHome();
    EXPECT_EQ(amount(itemId::Stamina), spent);
    EXPECT_EQ(amount(itemId::Gold), gold);
    // The client's own count has to agree with the server's after the restart, not just the
    // server's with itself.
    EXPECT_EQ(GameConfig::instance().role.gold.ct, gold);
}

TEST_F(Stages, AFreeHelperStaysAndADearOneIsRefused) {
    clearStagesUpTo(kFirstStage);
    offerHelpers(300, 0);
    openStage("The Sunken Road");
    tap("40010");
    tap("40011");
    // The free helper takes the choice over from the one that costs 300, as a paid one would.
    EXPECT_EQ(chosenHelper(), "40011");
    EXPECT_TRUE(areaOf("40011").contains(areaOf("UIxiaogu").center())) << "the clip stands on the free helper";

    stop();
    // The price is beyond what the role holds, so the tap brings a dialog and leaves no helper
    // chosen.
    offerHelpers(300, 1'000'000);
    openStage("The Sunken Road");
    tap("40011");
    EXPECT_TRUE(has("dialog"));
    EXPECT_EQ(chosenHelper(), "");
}

TEST_F(Stages, DropsTellWhatTheyAre) {
    openStage("Trouble at the Mill");
    Lifetime listener;
    std::vector<std::string> tapped;
    itemPopupAsked().connect(listener, [&](const std::string& id) { tapped.push_back(id); });

    // The touch is held down without a lift, as the tip lives only between the two.
    press(areaOf("60021").center());
    frames(2);
    EXPECT_TRUE(shows("Wolf Fang"));
    // The tip is the one these details made for their drops.
    const auto tip = StageDetailsPanel::rardDropTip();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isShown());
    screenshot("PVE_RAID_CONTENT_PANEL_tip");
    lift();
    frames(2);
    EXPECT_FALSE(has("tip"));
    // A drop only tells what it is while it is held: the lift opens nothing.
    EXPECT_THAT(tapped, ::testing::IsEmpty());
    EXPECT_FALSE(has("itemInfoPop"));

    // Details built again make a tip of their own, and the details that are left take theirs along.
    tap("btn_hero_back");
    settle();
    tapText("Trouble at the Mill");
    settle();
    EXPECT_TRUE(StageDetailsPanel::rardDropTip());
    // The first tip is kept only for this comparison; details that reused it would give the same
    // one again.
    EXPECT_NE(StageDetailsPanel::rardDropTip(), tip);
    tap("btn_hero_back");
    settle();
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_PANEL);
    EXPECT_FALSE(StageDetailsPanel::rardDropTip());
}

TEST_F(Stages, SweepsOnceAndKeepsTheCountAcrossOtherPanels) {
    clearStagesUpTo(kSecondStage);
    setLevel(20);
    openStage("The Sunken Road");
    screenshot("PVE_RAID_CONTENT_PANEL");
    EXPECT_EQ(find("fightLine").size(), 4U);
    EXPECT_EQ(find("font_green_ ").size(), 1) << "the map's stamina button is framed, the reset button is not";
    EXPECT_FALSE(has("btn_border_107_62")) << "the fight button is a plain image button";
    tap("pveRaidSweep");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_RaidSweep), Value({{"pid", "150002_0"}, {"ct", 1}}));
    EXPECT_TRUE(shows("Battle 1") && shows("Gold   250") && shows("Experience   40"));
    // The role starts with fifteen tickets, so one sweep leaves fourteen and, further down, ten
    // sweeps leave five.
    EXPECT_EQ(amount(itemId::SweepTicket), 14);
    tap("close");
    EXPECT_TRUE(shows("19/20"));

    // Ten sweeps ask for VIP level 5, which this role lacks, so the button brings a question whose
    // yes leads to the recharge panel.
    tap("pveRaidSweep_10");
    EXPECT_TRUE(shows("VIP level 5"));
    tap("queding");
    EXPECT_EQ(panel(), PanelRemark::PAY_PANEL);
    goBack();
    settle();
    // The details are shown again after the recharge panel, and must still count the sweep made
    // before it instead of starting from 20/20.
    EXPECT_TRUE(shows("19/20"));
}

TEST_F(Stages, ASweepWhoseReplyWasLostCountsOnceAfterARestart) {
    clearStagesUpTo(kSecondStage);
    setLevel(20);
    openStage("The Sunken Road");
    const double tickets = amount(itemId::SweepTicket);
    const double gold = amount(itemId::Gold);
    // The sweep happens on the server, but its reply never arrives, and the client answers with a
    // dialog.
    sandbox.failCommand(VeyraRpcTypes::BR_Type_Pve_RaidSweep, Fault::lose());
    tap("pveRaidSweep");
    waitFor("dialog", 5);

    // The window closes before the player answers.
    stop();
    openStage("The Sunken Road");
    // One ticket less and 250 gold more is exactly one sweep: a repeated request would cost two
    // tickets, and a forgotten one would leave both amounts as they were.
    EXPECT_EQ(amount(itemId::SweepTicket), tickets - 1);
    EXPECT_EQ(amount(itemId::Gold), gold + 250);
    EXPECT_EQ(GameConfig::instance().role.gold.ct, gold + 250);
    EXPECT_TRUE(shows("19/20"));
}

TEST_F(Stages, TenSweepsPlayThroughBeforeTheyCanBeClosed) {
    clearStagesUpTo(kSecondStage);
    setLevel(30);
    // Enough VIP score to reach the level that ten sweeps ask for, so no question comes between
    // the tap and the popup.
    setAmount(itemId::VipScore, kVipFiveScore);
    // Stamina for twenty sweeps, so that the tickets are what runs out.
    setAmount(itemId::Stamina, 20 * sandbox.row(kSecondStage)["pow"].toNumber());
    openStage("The Sunken Road");
    tap("pveRaidSweep_10");
    // After six seconds the cards are still playing, so this close is ignored; two seconds later
    // all ten have played and the same tap works.
    wait(6);
    tap("close");
    EXPECT_TRUE(has("sweepPopBg"));
    wait(2);
    EXPECT_TRUE(shows("Battle 9") && shows("Battle 10"));
    EXPECT_NEAR(areaOf("sweepViewBg", 0).height, 242, 1) << "the ninth card stands whole at the top";
    screenshot("SweepPopup");
    // The tickets are counted beside the sweep button's picture, at its full strength.
    EXPECT_FALSE(looksUnavailable("sweepTickets"));
    tap("close");
    EXPECT_TRUE(shows("10/20"));

    // Ten tries and the stamina for them are still left, but only five of the fifteen tickets, so
    // the refusal can come from nothing else.
    tap("pveRaidSweep_10");
    EXPECT_FALSE(has("sweepPopBg")) << "five tickets are left";
    EXPECT_TRUE(shows("Not enough sweep tickets"));
    EXPECT_EQ(amount(itemId::SweepTicket), 5);
}

// The popup is made empty and filled by the reply it is given; its way out waits until the cards have played.
TEST_F(Stages, ASweepPopupIsFilledByItsReplyAndClosesOnlyOnceItHasPlayed) {
    clearStagesUpTo(kSecondStage);
    setLevel(20);
    openStage("The Sunken Road");
    const auto pop = make<SweepPopup>();
    settle();
    EXPECT_FALSE(pop->isShown());
    EXPECT_FALSE(has("sweepViewBg"));
    // A round's award maps an item id to its amount, and each round in the reply becomes one card.
    const Value round{{"awd", Value{{"69001", 7}}}};
    pop->showPop(Value::array({round, round}));
    settle();
    ASSERT_TRUE(pop->isShown());
    EXPECT_TRUE(shows("Battle 1") && shows("Battle 2"));
    // onback is called directly, so the refusal to close is the popup's own and does not depend on
    // a button.
    pop->onback();
    EXPECT_TRUE(pop->isShown()) << "the second card still plays";
    wait(1);
    pop->onback();
    settle();
    EXPECT_FALSE(has("sweepPopBg"));
}

TEST_F(Stages, TenSweepsBelowTheirVipLevelOfferTheRechargeOnce) {
    clearStagesUpTo(kSecondStage);
    setLevel(30);
    openStage("The Sunken Road");
    tap("pveRaidSweep_10");
    ASSERT_TRUE(has("queding"));
    tap("queding");
    settle();
    ASSERT_EQ(panel(), PanelRemark::PAY_PANEL);
    tap("payCloseBtn");
    wait(1);
    settle();
    // Closing the recharge panel returns to the details, and neither there nor on the way back to
    // the list may the question that led to it come up again.
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_CONTENT_PANEL);
    EXPECT_FALSE(has("queding")) << "the question is not asked again";
    tap("btn_hero_back");
    wait(1);
    settle();
    EXPECT_FALSE(has("queding"));
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_PANEL);
    // The role never reached the needed level, so agreeing to the recharge must not have started
    // the sweeps behind it.
    EXPECT_THAT(sandbox.commands(), ::testing::Not(::testing::Contains(VeyraRpcTypes::BR_Type_Pve_RaidSweep)));
}

TEST_F(Stages, AFullSweepCardShowsEveryCurrencyAndTheTenBestItems) {
    auto award = Value::array();
    // Thirteen awards of three each. Gold is written as text and 69003 gets no icon, which leaves
    // eleven items for ten places, so 60011 is the one that drops out.
    for (const int id : {69001, 69003, 380010, 60011, 60012, 60021, 60022, 60023, 60024, 61001, 61002, 61003, 61006}) {
        award.push(Value::array({id, 3, 1}));
    }
    // An empty list of drops to show is what gives the details their short window.
    sandbox.editRow("fightEvent", kFirstStage, {{"award", award}, {"showaward", Value::array()}});
    clearStagesUpTo(kFirstStage);
    setLevel(20);
    openStage("Trouble at the Mill");
    EXPECT_TRUE(has("raidShortBg"));
    EXPECT_EQ(find("fightLine").size(), 4U) << "as many lines as the layout with drops";
    screenshot("PVE_RAID_CONTENT_PANEL_short");

    tap("pveRaidSweep");
    screenshot("SweepPopup_full");
    EXPECT_LT(areaOfText("Gold   3").right(), areaOfText("Experience   34").x) << "gold on the left, experience right";
    EXPECT_TRUE(has("61006") && has("60021") && has("hero_debris_sign_text"));
    EXPECT_FALSE(has("60011") || has("69003"));
    std::set<long> rows;
    // The rounded heights of the ten icons fall together in the set, so its size is the number of
    // rows; the two must lie 100 apart.
    for (const auto* id : {"380010", "60012", "60021", "60022", "60023", "60024", "61001", "61002", "61003", "61006"})
        rows.insert(std::lround(areaOf(id).center().y));
    ASSERT_EQ(rows.size(), 2u) << "two rows of five";
    EXPECT_NEAR(*rows.rbegin() - *rows.begin(), 100, 1);
}

// No sample stage drops diamonds; a round that brings them writes them in the experience's place.
TEST_F(Stages, ASweepRoundsDiamondsStandInTheExperiencesPlace) {
    sandbox.editRow("fightEvent", kFirstStage,
                    {{"award", Value::array({Value::array({69001, 3, 1}), Value::array({69002, 3, 1})})},
                     {"showaward", Value::array()}});
    clearStagesUpTo(kFirstStage);
    setLevel(20);
    openStage("Trouble at the Mill");
    tap("pveRaidSweep");
    const Rect gold = areaOfText("Gold   3");
    const Rect diamonds = areaOfText("Diamonds   3");
    EXPECT_LT(gold.right(), diamonds.x + 1);
    // Equal centres put both texts in one column. Only the horizontal place is compared, not the
    // line they stand on.
    EXPECT_NEAR(diamonds.center().x, areaOfText("Experience   34").center().x, 1)
        << "diamonds in the experience's place";
}

TEST_F(Stages, OffersStaminaWhenItRunsOut) {
    // The stage costs 6 stamina, one more than this, as the fall from 65 to 59 further down shows.
    setAmount(itemId::Stamina, 5);
    openStage("Trouble at the Mill");
    tap("战斗");
    confirmFormation();
    // The client refuses by itself: with too little stamina the start is not even sent.
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pve_FightStart)));
    // The two confirmations accept the offer and add 60 stamina, 5 becoming 65.
    tap("queding");
    tap("queding");
    EXPECT_EQ(amount(itemId::Stamina), 65);

    // The formation is still open behind the offer, so it can be confirmed again without choosing
    // anything anew.
    confirmFormation();
    EXPECT_EQ(world(), WorldName::Fight);
    EXPECT_EQ(amount(itemId::Stamina), 59);
}

TEST_F(Stages, ResetsAnEliteStageAsOftenAsTheVipLevelAllows) {
    clearStagesUpTo(kEliteStage);
    setLevel(30);
    openFirstSite();
    tap("hard");
    screenshot("PVE_RAID_PANEL_elite");
    tap("row0");
    screenshot("PVE_RAID_CONTENT_PANEL_elite");
    // One sweep takes the count from 3/3 to 2/3. The helper serves both rounds because the paid
    // reset in between brings it back to 3/3.
    const auto sweepAndAskToReset = [&] {
        tap("pveRaidSweep");
        tap("close");
        EXPECT_TRUE(shows("2/3"));
        tap("reset");
        tap("queding");
    };

    const double diamonds = amount(itemId::Diamonds);
    sweepAndAskToReset();
    EXPECT_TRUE(shows("20 diamonds"));
    tap("queding");
    // Unlike a sweep, a reset names the stage without its level and gives the site beside it.
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_RefreshPve),
              Value({{"parentId", "141001"}, {"pid", "350001"}}));
    EXPECT_EQ(amount(itemId::Diamonds), diamonds - 20);
    EXPECT_TRUE(shows("3/3"));

    // This role may reset the stage once, so the same taps now end in a refusal instead of a
    // price.
    sweepAndAskToReset();
    EXPECT_TRUE(shows("no resets left"));
    tap("quxiao");
    tap("btn_hero_back", 0);
    EXPECT_TRUE(has("raidChooseSuperViewBg")) << "the list comes back on its hard tab";
}

TEST_F(Stages, MidnightBringsTheTriesBack) {
    clearStagesUpTo(kSecondStage);
    setLevel(30);
    openStage("The Sunken Road");
    tap("pveRaidSweep");
    tap("close");

    // A full day ahead crosses midnight exactly once, whatever hour the sandbox clock shows.
    sandbox.setTime(sandbox.now() + 24 * 60 * 60);
    tap("btn_hero_back", 0);
    tapText("Trouble at the Mill");
    // This sweep is a request made on the new day. The other stage is looked at only after it, and
    // must have lost yesterday's sweep from its count.
    tap("pveRaidSweep");
    tap("close");
    tap("btn_hero_back", 0);
    tapText("The Sunken Road");
    EXPECT_TRUE(shows("20/20"));
}

TEST_F(Stages, DetailsOpenedFromElsewhereSendTheStagesOwnLevel) {
    clearStagesUpTo(kEliteStage);
    setLevel(30);
    goHome();
    // No list was opened and so no tab chosen; the level sent, 1 for elite and 0 for normal, can
    // only come from the stage itself.
    for (const auto& [id, pid] : {std::pair{"350001", "350001_1"}, {"150001", "150001_0"}}) {
        openPanelWith(PanelRemark::PVE_RAID_CONTENT_PANEL, std::string(id), {.refresh = true});
        settle();
        tap("pveRaidSweep");
        EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_RaidSweep)["pid"], pid);
        tap("close");
    }
}

TEST_F(Stages, ASiteWithoutAListShowsItsNameAndStartsNothing) {
    for (const auto& [camp, caption, window] :
         {std::tuple{0, "Outpost supplies", "raidShortBg"}, {1, "Choose your allies", "raidLongBg"}}) {
        // The client is stopped before the row changes, so that each camp is read by a fresh
        // start.
        stop();
        sandbox.editRow("fightSite", 141001, {{"camp", camp}});
        openFirstSite();
        EXPECT_TRUE(shows("Millbrook") && shows(caption) && has(window)) << camp;
        tap("战斗");
        // The tap on the fight button must lead nowhere, neither to the formation nor into a
        // fight.
        EXPECT_EQ(panel(), PanelRemark::PVE_RAID_CONTENT_PANEL);
    }
}

// The guide takes one step for each of its events, so a step that raises one twice or not at all leads it astray.
TEST_F(Stages, EachStepOfTheRoadToAFightTellsTheGuideOnce) {
    clearStagesUpTo(kFirstStage);
    offerHelpers(300, 0);
    goToPortal();

    Lifetime listener;
    std::map<std::string, int> heard;
    const auto listen = [&](auto& guide, const auto& event) {
        // The name is copied into the listener, which outlives this call; counts are kept under
        // the event's name, and that of NEWBEE_START is "NEWBEE".
        guide.addEventListener(event, listener, [&heard, name = std::string(event.name)] { ++heard[name]; });
    };
    listen(NewbeeManager::instance(), NewbeeManager::NEWBEE_START);
    listen(NewbeeManager::instance(), NewbeeManager::PVE_END);
    listen(NewBeeRebuild::instance(), NewBeeRebuild::NEWBEE_STEP_COMPLETE);

    struct Step {
        std::string_view control;
        int newbee;
        int pveEnd;
        /// Unchecked where a panel shows, for every panel tells the optional guide so.
        std::optional<int> stepComplete;
    };
    // A tab reports a step only when it changes: the first tap on "hard" counts once, the second
    // not at all. Entries without a fourth value leave that count unchecked.
    const Step steps[] = {
        {kVortexName, 1, 1}, {"site141001", 1, 0}, {"hard", 0, 0, 1},  {"hard", 0, 0, 0}, {"normal", 0, 0, 1},
        {"row0", 1, 0},      {"40010", 1, 0},      {"40011", 0, 0, 0}, {"战斗", 1, 0},    {"btn_form_battle", 1, 0},
    };
    for (const auto& step : steps) {
        // Counts start afresh for each tap, and an event that was not heard reads as 0 from the
        // map.
        heard.clear();
        tap(step.control);
        settle();
        EXPECT_EQ(heard["NEWBEE"], step.newbee) << step.control;
        EXPECT_EQ(heard["PVE_END"], step.pveEnd) << step.control;
        if (step.stepComplete) {
            EXPECT_EQ(heard["NEWBEE_STEP_COMPLETE"], *step.stepComplete) << step.control;
        }
    }
    EXPECT_EQ(world(), WorldName::Fight);
}

TEST_F(Stages, TheGuidesStageIsListedAloneAndFoughtWithoutTheServer) {
    goToMap();
    // Set before the site is opened, because the list is built for the guide's stage alone only if
    // the id is already there.
    NewbeeManager::instance().fightId = "150002";
    tap("site141001");
    EXPECT_FALSE(has("normal") || shows("Trouble at the Mill"));
    // Its prerequisite is not won, but the guide leads into it: it is new, not locked.
    EXPECT_TRUE(shows("New"));

    Lifetime listener;
    int steps = 0;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listener, [&] { ++steps; });
    tapText("The Sunken Road");
    tap("战斗");
    // One step for choosing the stage and one for the fight button.
    EXPECT_EQ(steps, 2);
    confirmFormation();
    EXPECT_EQ(world(), WorldName::Fight);
    // The fight runs, yet no start was sent: the guide's fight is played by the client alone.
    EXPECT_THAT(sandbox.commands(), Not(Contains(VeyraRpcTypes::BR_Type_Pve_FightStart)));
}

}
}
