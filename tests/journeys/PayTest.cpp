/*
 * Drives the game by taps against the sandbox server and checks the recharge, the VIP pages, the
 * purchase of gold, the first-payment offer and the month cards. A test prepares the role, enters
 * through goHome() or goToMap(), taps, and then compares what the screen shows with the role the
 * sandbox holds and the commands it was sent. Edits to the role made before entering are there
 * when the panels open; the one made while the game runs is followed by a refresh command. Many
 * expected figures build on the new role's 5000 gold and 300 diamonds, so a change to that start
 * moves them.
 */
#include <algorithm>

#include "config/Language.h"
#include "display/DisplayContainer.h"
#include "display/Image.h"
#include "model/DataCheck.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/ItemAmount.h"
#include "net/RpcCommandManager.h"
#include "protocol/Command.h"
#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Payments.h"
#include "screens/pay/PayPanel.h"
#include "tests/journeys/Journey.h"
#include "ui/core/QMGameStage.h"
#include "ui/list/BaseChooser.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using namespace sandbox;
using ::testing::Contains;
using ::testing::Not;

// In seconds, the unit of Sandbox::startTime() as the month card test adds to it.
constexpr double kDay = 24 * 60 * 60;

// Gives each test a newly created role, and helpers that read the sandbox's side. What the client
// believes is checked separately, through the screen or GameConfig.
class PayJourney : public Journey {
protected:
    // The base set-up comes first, because createRole() needs the journey's sandbox in place.
    void SetUp() override {
        Journey::SetUp();
        createRole();
    }

    // Sets the balance instead of adding to it: the whole present amount is charged, then count is
    // granted. With 300 diamonds and a count of 5, the role goes 300, 0, 5.
    void setAmount(const Value& item, double count) {
        sandbox.editRole([&](Role& role) {
            role.charge(item, role.amount(item));
            role.grant(item, count);
        });
    }

    // Reads the sandbox's role, not the client's copy, so it shows what was really charged or
    // granted.
    double amount(const Value& item) { return sandbox.role().amount(item); }
    /// Lines, titles and figures that are not names or captions are plain text, without an outline.
    void expectPlain(std::string_view words, double size, std::uint32_t color = 0xFFFFFF) {
        const auto* text = shownText(words);
        // A failed ASSERT returns from this helper alone; the calling test goes on with its next
        // line. It also keeps the null pointer from being read below.
        ASSERT_TRUE(text) << words;
        EXPECT_FALSE(text->style().stroke) << words;
        EXPECT_EQ(text->style().size, size) << words;
        EXPECT_EQ(text->color(), color) << words;
    }
    // Counts postings, not purchases: a request that is posted again after a lost reply counts
    // twice.
    int sent(Command command) {
        const auto commands = sandbox.commands();
        return static_cast<int>(std::count(commands.begin(), commands.end(), command));
    }
};

TEST_F(PayJourney, ARechargeAsksForAnOrderAndTheListFollowsTheFirstPayment) {
    goHome();
    tap("payBtn");
    ASSERT_EQ(panel(), PanelRemark::PAY_PANEL);
    screenshot(PanelRemark::PAY_PANEL);
    // The header is its icon, its bar with the score, the amount and the next level; the rest is the window's art.
    EXPECT_FALSE(has("vipInteBg") || has("payArrow"));
    // The list is laid before the header, which stands above it.
    const auto drawnAt = [&](std::string_view name) {
        // The sightings are taken anew on each call and come in drawing order, so a smaller index
        // lies further beneath.
        const auto sightings = visible();
        for (std::size_t index = 0; index < sightings.size(); ++index) {
            if (sightings[index].object->name() == name) return static_cast<int>(index);
        }
        return -1;
    };
    EXPECT_LT(drawnAt("payChooserBg"), drawnAt("vipHeader"));
    // A missing list would give -1 and pass the comparison above, so its presence is checked as
    // well.
    EXPECT_GE(drawnAt("payChooserBg"), 0);
    EXPECT_TRUE(shows("A pouch of 60 diamonds") && shows("1 USD"));
    EXPECT_TRUE(shows("First payment: +60 bonus") && shows("First payment: +1980 bonus"));
    EXPECT_TRUE(shows("0/60") && shows("VIP1"));
    // The panel holds the player's level and the next one, which the header shows.
    const auto payPanel = [] {
        // Looked up afresh at each call, since the current panel changes during the test; the
        // result is null while another kind of panel is open.
        return std::dynamic_pointer_cast<PayPanel>(QMGame::gameStage().curWorld()->currentPanel());
    };
    ASSERT_TRUE(payPanel());
    EXPECT_EQ(payPanel()->curVipModel().lv, 0);
    ASSERT_TRUE(payPanel()->nextVipModel());
    EXPECT_EQ(payPanel()->nextVipModel()->lv, 1);
    // A pack's name and price are plain text.
    expectPlain("A pouch of 60 diamonds", 26);
    expectPlain("1 USD", 28, 0xFFE2A0);

    // A row tells its list "onPay" with its pack, and the panel orders what the event names.
    BaseChooser* list = nullptr;
    // A std::function, because the lambda has to call itself by name. The walk goes depth first
    // and stops at the first BaseChooser, as both the cast and the loop test that list is still
    // null.
    const std::function<void(DisplayObject&)> look = [&](DisplayObject& object) {
        if (!list) list = dynamic_cast<BaseChooser*>(&object);
        if (auto* box = dynamic_cast<DisplayContainer*>(&object)) {
            for (int child = 0; child < box->numChildren() && !list; ++child) look(*box->getChildAt(child));
        }
    };
    look(*payPanel());
    ASSERT_TRUE(list);
    std::vector<std::string> chosen;
    // This listener only records the pack. The order counted below shows that the panel's own
    // handling of the same event still runs.
    list->addEventListener(PayView::ON_PAY, payPanel().get(),
                           [&](const PackChosen& event) { chosen.push_back(event.row.info); });
    // Index 1 is the second row, the pack of 300 diamonds.
    tap("payChooserBg", 1);
    EXPECT_THAT(chosen, ::testing::ElementsAre("A purse of 300 diamonds"));
    EXPECT_EQ(sent(VeyraRpcTypes::UR_Type_Pay), 1);
    // The order carries an empty object: the chosen pack isn't named in its parameters.
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::UR_Type_Pay), Value::object());
    // These 300 are the diamonds the role started with, not the pack of the same size.
    EXPECT_EQ(amount(itemId::Diamonds), 300) << "the local platform takes no payment";
    EXPECT_TRUE(shows("Payments are not open yet.")) << "and says so";
    screenshot("PAY_PANEL_noStore");
    wait(1);

    // The channel reports the payment, then asks for the role's state.
    sandbox.editRole([](Role& role) { recordPayment(role, 300, 300); });
    // The payment was written straight into the sandbox's role, so the client learns of it only
    // through this command's reply.
    sendCommand(VeyraRpcTypes::GI_Type_RefreshClockProp);
    settle();
    // 300 at the start, 300 from the pack and 300 more as the first-payment bonus.
    EXPECT_EQ(amount(itemId::Diamonds), 900);
    EXPECT_FALSE(shows("First payment"));
    EXPECT_TRUE(shows("100/300") && shows("VIP3"));
    // The bar shows progress towards the next level, so VIP3 stands in the header while the
    // player's own level is 2.
    EXPECT_EQ(payPanel()->curVipModel().lv, 2);
    EXPECT_EQ(payPanel()->nextVipModel()->lv, 3);
    screenshot("PAY_PANEL_paid");

    tap("tequan");
    ASSERT_EQ(panel(), PanelRemark::VIP_PANEL);
    EXPECT_TRUE(shows("Privileges of VIP 2") && shows("Buy stamina 4 times a day"));
    // Each privilege fills the top of its 50-high line.
    EXPECT_EQ(textBox("Buy stamina 4 times a day"), (Rect{0, 0, 500, 34}));
    screenshot(PanelRemark::VIP_PANEL);
    // Both arrows bear this name. The right one is drawn first, so index 0 turns the page forward
    // while a next level exists.
    tap("vipPriRight", 0);
    EXPECT_TRUE(shows("Privileges of VIP 3") && shows("Buy stamina 5 times a day"));
    EXPECT_TRUE(shows("100/300")) << "the header keeps the player's own level";
    // The score over the bar is the VIP level's own outlined figure in the game's white, 19 high; the amount still
    // to pay beside it is plain.
    EXPECT_TRUE(outlined("100/300"));
    EXPECT_EQ(shownText("100/300")->style().size, 19);
    EXPECT_EQ(shownText("100/300")->color(), 0xFFFFFEU);
    // The amount still to pay: 300 - 100 = 200.
    EXPECT_FALSE(outlined("200"));
    tap("chongzhi");
    EXPECT_EQ(panel(), PanelRemark::PAY_PANEL) << "back to the recharge panel that opened it";
    tap("payCloseBtn");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

TEST_F(PayJourney, VipPagesEndAtBothEndsOfTheTable) {
    goHome();
    tap("img_vip");
    ASSERT_EQ(panel(), PanelRemark::VIP_PANEL);
    EXPECT_EQ(find("vipPriRight").size(), 1u) << "no level before the first";
    // The arrows lie beneath the page, beside its title, and still take their taps.
    const auto sightings = visible();
    // Searches the one snapshot taken above, so both positions compared below belong to the same
    // frame.
    const auto drawnAt = [&](std::string_view name) {
        for (std::size_t index = 0; index < sightings.size(); ++index) {
            if (sightings[index].object->name() == name) return static_cast<int>(index);
        }
        return -1;
    };
    // Rules out the -1 of a missing arrow, which would pass the next comparison.
    EXPECT_GE(drawnAt("vipPriRight"), 0);
    EXPECT_LT(drawnAt("vipPriRight"), drawnAt("vipPriBg"));
    // The right arrow is drawn first.
    for (int page = 1; page <= 5; ++page) tap("vipPriRight", 0);
    // Five taps lead from level 0 to level 5. One more would go back a page, because the left
    // arrow is then the only one of that name and takes index 0.
    EXPECT_TRUE(shows("Privileges of VIP 5") && shows("Refresh the market without limit"));
    expectPlain("Privileges of VIP 5", 24);
    EXPECT_EQ(find("vipPriRight").size(), 1u) << "no level after the last";
    screenshot("VIP_PANEL_last");

    tap("chongzhi");
    ASSERT_EQ(panel(), PanelRemark::PAY_PANEL);
    // The recharge panel was opened from the VIP panel here, so closing it returns there and not
    // to the main panel.
    tap("payCloseBtn");
    EXPECT_EQ(panel(), PanelRemark::VIP_PANEL);
}

TEST_F(PayJourney, AtTheLastLevelTheHeaderIsFullAndAsksForNothing) {
    // Far beyond what the table asks for, so the bar has to stop at full, 1000/1000, with 0 left
    // to pay.
    setAmount(itemId::VipScore, 5000);
    goHome();
    tap("payBtn");
    EXPECT_TRUE(shows("1000/1000") && shows("VIP5"));
    EXPECT_THAT(texts(), Contains("0"));
    EXPECT_FALSE(shows("First payment"));
}

TEST_F(PayJourney, GoldIsBoughtOnTheVipTermsUntilTheDayRunsOut) {
    goHome();
    // Asking for a billion gold can't be met, which brings up the offer to buy some; its OK opens
    // the purchase window.
    DataLibrary::instance().checkItemEnough(itemId::Gold, 1e9, DataCheck());
    settle();
    tapText("OK");
    // The colon is the full-width character, as the game draws it; an ASCII colon would not match.
    EXPECT_TRUE(shows("Left today：2/2") && shows("Bonus 0%"));
    EXPECT_TRUE(shows("5000"));

    // The first purchase gives 5000 without a bonus for 10 diamonds: gold 5000 + 5000 = 10000,
    // diamonds 300 - 10 = 290. The next offer then rises to 5000 + 10% = 5500.
    tap("use");
    EXPECT_EQ(amount(itemId::Gold), 10000);
    EXPECT_EQ(amount(itemId::Diamonds), 290);
    EXPECT_TRUE(shows("Left today：1/2") && shows("Bonus 10%") && shows("5500"));
    EXPECT_TRUE(shows("(Bonus 0 Gold)"));
    // The title, the allowance and the offer are plain text too.
    expectPlain("Buy Gold", 30, 0xFFE2A0);
    expectPlain("(Left today：1/2)", 22, 0xFFE2A0);
    expectPlain("20", 28);
    expectPlain("5500", 28, 0xFFE2A0);
    expectPlain("(Bonus 10%)", 22);
    // The history's lines are plain text, of size 24 and 21: a label, five spaces under the currency's icon, the
    // amount.
    expectPlain("Spent     10", 24);
    // The label comes from the language table, so this check follows its wording; the five spaces
    // are part of the text.
    expectPlain(Language::getTextFromId("tf_acquire") + "     5000", 24);
    expectPlain("(Bonus 0 Gold)", 21);
    screenshot("GoldFingerPop");

    // Buying five with one purchase left looks as buying one does; its tap says why it can't.
    for (const auto& seen : visible()) {
        if (const auto* image = dynamic_cast<const Image*>(seen.object); image && image->name() == "btn_blue_111_45") {
            EXPECT_EQ(image->color(), 0xFFFFFFu);
        }
    }
    tap("useTimes");
    EXPECT_TRUE(shows("Not enough purchases left today."));
    // Still the one purchase made before: the client turns the tap down itself and sends nothing.
    EXPECT_EQ(sent(VeyraRpcTypes::RR_Type_BuyGold), 1);
    tapText("Cancel");

    // The second purchase gives 5500 for 20 diamonds: gold 10000 + 5500 = 15500, diamonds 290 - 20
    // = 270.
    tap("use");
    EXPECT_EQ(amount(itemId::Gold), 15500);
    EXPECT_EQ(amount(itemId::Diamonds), 270);
    EXPECT_TRUE(shows("Left today：0/2") && shows("A higher VIP level"));
    EXPECT_FALSE(has("use"));
    expectPlain("(Left today：0/2)", 22, 0xFFE2A0);
    expectPlain("A higher VIP level buys more each day.", 24);
    screenshot("GoldFingerPop_soldOut");
    // The longest lines of the history end well inside its window's rim.
    const auto windows = find("tip_bg");
    ASSERT_EQ(windows.size(), 2u);
    // Both windows use the same background name; the one with the greatest y, the lower on the
    // screen, is the history.
    const auto history = std::ranges::max(windows, {}, &Rect::y);
    const auto bonuses = findText("Gold)");
    // One bonus line for each of the two purchases.
    ASSERT_EQ(bonuses.size(), 2u);
    for (const auto& bonus : bonuses) EXPECT_LE(bonus.right(), history.right() - 20);
    tap("vip");
    EXPECT_EQ(panel(), PanelRemark::PAY_PANEL);
    EXPECT_FALSE(shows("Left today"));
}

TEST_F(PayJourney, ADayCountBeyondTheAllowanceIsShownAsItStandsWithoutAnOffer) {
    // Three uses against an allowance of two leave 2 - 3 = -1, which the window shows without
    // raising it to zero.
    sandbox.editRole([](Role& role) { role.edit(section::Vip, "optionUseTimes").set("buy_gold", 3); });
    goHome();
    DataLibrary::instance().checkItemEnough(itemId::Gold, 1e9, DataCheck());
    settle();
    tapText("OK");
    EXPECT_TRUE(shows("(Left today：-1/2)"));
    EXPECT_TRUE(shows("A higher VIP level buys more each day."));
    EXPECT_FALSE(has("use"));
}

TEST_F(PayJourney, AGoldPurchaseWhoseReplyIsLostIsChargedOnceWhetherPostedAgainOrTheGameRestarts) {
    goHome();
    DataLibrary::instance().checkItemEnough(itemId::Gold, 1e9, DataCheck());
    settle();
    tapText("OK");
    // The sandbox carries out the purchase but its reply never arrives, so the client can't tell
    // whether it was charged.
    sandbox.failCommand(VeyraRpcTypes::RR_Type_BuyGold, Fault::lose());
    tap("use");
    waitFor("dialog", 5);
    // Confirms the dialog, which posts the same purchase again.
    tap("queding");
    // Two postings but one charge: gold goes up by 5000 once and diamonds down by 10 once.
    EXPECT_EQ(sent(VeyraRpcTypes::RR_Type_BuyGold), 2);
    EXPECT_EQ(amount(itemId::Gold), 10000);
    EXPECT_EQ(amount(itemId::Diamonds), 290);
    // The client's own copy has to agree with the sandbox, though the first reply was lost.
    EXPECT_EQ(GameConfig::instance().role.gold.ct, 10000);
    EXPECT_TRUE(shows("Left today：1/2"));

    // The second is lost too, and the window closes before the player answers.
    sandbox.failCommand(VeyraRpcTypes::RR_Type_BuyGold, Fault::lose());
    tap("use");
    // Stops the game with the purchase unanswered; goHome() then starts it again on the same
    // sandbox.
    stop();
    goHome();
    // Exactly one more purchase after the restart: 10000 + 5500 gold and 290 - 20 diamonds, in the
    // sandbox and in the client alike.
    EXPECT_EQ(amount(itemId::Gold), 15500);
    EXPECT_EQ(amount(itemId::Diamonds), 270);
    EXPECT_EQ(GameConfig::instance().role.gold.ct, 15500);
    EXPECT_EQ(GameConfig::instance().role.credit.ct, 270);
}

TEST_F(PayJourney, AHelperBeyondThePlayersGoldOffersToSellSome) {
    clearStagesUpTo(150001);
    // Raises the helper's price to a million gold before the map is entered, so that the hire
    // can't be paid.
    sandbox.editRow("hero", 40011, {{"hireCost", Value::array({itemId::number(itemId::Gold), 1'000'000})}});
    goToMap();
    tap("site141001");
    tapText("The Sunken Road");
    tap("40011");
    EXPECT_TRUE(shows("Not enough gold"));
    tapText("OK");
    EXPECT_TRUE(shows("Buy Gold") && shows("Left today：2/2"));
    tap("btn1_tipClose");
    EXPECT_FALSE(shows("Buy Gold"));
    // Closing the window buys nothing; reaching the offer alone sends no purchase.
    EXPECT_EQ(sent(VeyraRpcTypes::RR_Type_BuyGold), 0);
}

TEST_F(PayJourney, ARefusedGoldPurchaseLeavesNoTraceInTheHistory) {
    goHome();
    DataLibrary::instance().checkItemEnough(itemId::Gold, 1e9, DataCheck());
    settle();
    tapText("OK");
    sandbox.failCommand(VeyraRpcTypes::RR_Type_BuyGold, Fault::refuse());
    tap("use");
    // A refusal uses up none of the day's allowance.
    EXPECT_TRUE(shows("Left today：2/2"));
    wait(2);  // for the error prompt to go
    tap("use");
    // The local name hides the member function, hence the explicit this.
    const auto texts = this->texts();
    // Two taps on "use" but one history line, that of the purchase that went through.
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(), [](const std::string& text) { return text.starts_with("Spent"); }),
        1);
    EXPECT_TRUE(shows("Left today：1/2"));
}

TEST_F(PayJourney, GoldThatTheDiamondsDoNotCoverIsNotAskedFor) {
    // Below the 10 diamonds that the first purchase costs.
    setAmount(itemId::Diamonds, 5);
    goHome();
    DataLibrary::instance().checkItemEnough(itemId::Gold, 1e9, DataCheck());
    settle();
    tapText("OK");
    tap("use");
    EXPECT_TRUE(shows("Not enough diamonds"));
    EXPECT_FALSE(shows("Left today"));
    // The client finds the shortage itself, before any request, and its OK leads to the recharge
    // panel.
    EXPECT_EQ(sent(VeyraRpcTypes::RR_Type_BuyGold), 0);
    tapText("OK");
    EXPECT_EQ(panel(), PanelRemark::PAY_PANEL);
}

TEST_F(PayJourney, FirstPayLeadsToTheRechargeAndBack) {
    goHome();
    tap("firstPayBtn");
    ASSERT_EQ(panel(), PanelRemark::FIRSTPAY_PANEL);
    screenshot(PanelRemark::FIRSTPAY_PANEL);
    EXPECT_TRUE(shows("a hero joins you"));
    expectPlain("Top up for the first time and a hero joins you, with gold and sweep tickets!", 22);
    EXPECT_EQ(areaOf("chongzhi").size(), (Size{88, 45})) << "the button is its picture's size";
    tap("chongzhi");
    ASSERT_EQ(panel(), PanelRemark::PAY_PANEL);
    // Closing goes back one panel at a time: recharge, first-payment offer, main panel.
    tap("payCloseBtn");
    EXPECT_EQ(panel(), PanelRemark::FIRSTPAY_PANEL);
    tap("btn_hero_back");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

TEST_F(PayJourney, ARunningMonthCardIsClaimedOnceADayAndTheOtherOffersItself) {
    // The six extra hours keep the end away from a whole number of days.
    const double end = Sandbox::startTime() + 10 * kDay + 6 * 60 * 60;
    // Item 1 is the second card, matching the claim button at index 1 and the type 1 sent with the
    // claim. The first card stays unbought.
    sandbox.editRole([&](Role& role) { role.edit(section::Activity, "monthCardEffectiveTime").editItem(1) = end; });
    goHome();
    tap("monthCardBtn");
    ASSERT_EQ(panel(), PanelRemark::MONTHCARD_PANEL);
    screenshot(PanelRemark::MONTHCARD_PANEL);
    EXPECT_EQ(find("monthCardBuyBtn").size(), 1u);
    EXPECT_EQ(find("monthCardRestDay").size(), 1u);
    // Compares whole texts, so a longer text with "12" inside it doesn't count.
    EXPECT_THAT(texts(), Contains("12"));
    expectPlain("12", 25);
    expectPlain("Goldx5000", 18);
    expectPlain("25 USD", 26);
    // Both claims have the one look; the unbought card's tap says why it can't.
    std::vector<bool> dimmed;
    for (const auto& sighting : visible()) {
        const auto* caption = dynamic_cast<const QMQuadText*>(sighting.object);
        // The cast gives null for anything that isn't a text of this type, so it is tested before
        // the caption is read.
        if (caption && caption->text() == "Claim") dimmed.push_back(caption->dimmed());
    }
    EXPECT_THAT(dimmed, ::testing::ElementsAre(false, false));

    // Index 0 is the unbought card, whose claim is refused without a request to the server.
    tap("receive", 0);
    // A floating notice: plain red text, without the outline of names and captions.
    const auto* notice = shownText("You have no month card yet.");
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->style().stroke);
    EXPECT_EQ(notice->color(), 0xDA1414u);
    EXPECT_EQ(sent(VeyraRpcTypes::AR_Type_MonthCard), 0);
    // The tip floats away before the other card is claimed, so that it doesn't stand beside that claim's summary.
    wait(4.5);
    EXPECT_FALSE(shows("You have no month card yet."));

    const double gold = amount(itemId::Gold);
    tap("receive", 1);
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::AR_Type_MonthCard), Value({{"type", 1}}));
    EXPECT_TRUE(shows("Claimed：Goldx5000;Sweep Ticketx5;"));
    tapText("OK");
    EXPECT_FALSE(shows("You have no month card yet.")) << "a claim is not refused";
    EXPECT_EQ(amount(itemId::Gold), gold + 5000);
    // Today's claim takes one day off the count, from 12 to 11.
    EXPECT_THAT(texts(), Contains("11"));
    screenshot("MONTHCARD_PANEL_claimed");
    EXPECT_THAT(texts(), Not(Contains("12")));

    // A second claim on the same day sends nothing, so the count of requests stays at 1.
    tap("receive", 1);
    EXPECT_EQ(sent(VeyraRpcTypes::AR_Type_MonthCard), 1) << "claimed today already";

    tap("monthCardBuyBtn");
    // Buying a card goes through the same order command as a diamond pack.
    EXPECT_EQ(sent(VeyraRpcTypes::UR_Type_Pay), 1);
    EXPECT_TRUE(shows("Payments are not open yet."));
    wait(1);
    tap("btn_hero_back");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

}
}
