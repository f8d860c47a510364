#include <algorithm>
#include <vector>

#include "display/Image.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/activity/ActivitiesPanel.h"
#include "tests/journeys/Journey.h"
#include "tests/support/ScreenWalk.h"
#include "ui/core/QMGame.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

class ActivityJourney : public Journey {
protected:
    ActivityJourney() { createRole(); }

    double amount(const Value& item) { return sandbox.role().amount(item); }
    Value activity(std::string_view key) { return sandbox.role().get(sandbox::section::Activity, key); }

    /// A floating notice is plain text in its colour, without the outline of names and captions.
    void expectPlainNotice(std::string_view words, std::uint32_t color) {
        const auto* notice = shownText(words);
        ASSERT_TRUE(notice) << words;
        EXPECT_FALSE(notice->style().stroke) << words;
        EXPECT_EQ(notice->color(), color) << words;
        EXPECT_EQ(notice->style().size, 27) << words;
    }
};

TEST_F(ActivityJourney, CheckInClaimsTodayAndThenWaits) {
    goHome();
    tap("btn_main_checkIn");
    settle();
    screenshot(PanelRemark::CHECKIN_PANEL);
    EXPECT_TRUE(shows("Check in"));
    // The button's label is plain text of size 25.
    EXPECT_FALSE(outlined("Check in"));
    EXPECT_EQ(shownText("Check in")->style().size, 25);
    EXPECT_EQ(areaOf("checkInButton").size(), (Size{88, 45})) << "the button is its picture's size";
    EXPECT_TRUE(has("Month_2"));
    EXPECT_FALSE(has("checkChoose"));

    // March is odd, so the first day of the odd rows pays: 3,000 gold.
    const double gold = amount(itemId::Gold);
    tap("checkInButton");
    EXPECT_EQ(amount(itemId::Gold), gold + 3000);
    EXPECT_EQ(activity("checkInInfo")["loginTimes"].toInt(), 1);
    EXPECT_TRUE(shows("Claimed：Goldx3000;"));
    screenshot("CHECKIN_PANEL_claimed");
    tap("queding");
    EXPECT_TRUE(shows("Done"));
    EXPECT_FALSE(outlined("Done"));
    EXPECT_TRUE(has("checkChoose"));

    // Neither the button nor the next day's cell claims again on the same day; the cell says to come back later, and
    // the claimed one wears its mark.
    tap("checkInButton");
    EXPECT_FALSE(shows("Not yet: come back later"));
    tapAt({64 + 40, 235 + 40});
    EXPECT_FALSE(shows("Not yet: come back later"));
    tapAt({64 + 85 + 40, 235 + 40});
    EXPECT_TRUE(shows("Not yet: come back later"));
    EXPECT_EQ(activity("checkInInfo")["loginTimes"].toInt(), 1);
    wait(3);

    // The way back stands in the top right corner, where the head bar's VIP badge reaches over its top: a tap there
    // goes back rather than to the privileges.
    tapAt({570, 96});
    settle();
    EXPECT_FALSE(has("checkInBg"));
    EXPECT_NE(panel(), PanelRemark::VIP_PANEL);
    // The bars are drawn above the home screen's panels again.
    tap("btn_main_checkIn");
    settle();
    tap("btn_hero_back");
    settle();
    tapAt({540, 86});
    settle();
    EXPECT_EQ(panel(), PanelRemark::VIP_PANEL);
}

TEST_F(ActivityJourney, TheBarsStillTakeTheirTapsBesideTheCheckIn) {
    goHome();
    tap("btn_main_checkIn");
    settle();
    // The badge's left end, beside the way back.
    tapAt({522, 80});
    settle();
    EXPECT_EQ(panel(), PanelRemark::VIP_PANEL);
    tap("payCloseBtn");
    settle();
    tap("btn_main_checkIn");
    settle();
    tap("heroBtn");
    settle();
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
}

TEST_F(ActivityJourney, TimedRewardPaysOnceItsCounterIsReached) {
    sandbox.editRole([](sandbox::Role& role) { role.count("fb", 5); });
    goHome();
    tap("btn_main_timeAct");
    settle();
    wait(1);
    screenshot(PanelRemark::TIMELIMITACT_PANEL);
    EXPECT_TRUE(shows("Runs all season long"));
    EXPECT_TRUE(shows("5/5"));
    // A row that is always shown is listed before its counter is reached.
    EXPECT_TRUE(shows("0/3"));
    EXPECT_TRUE(shows("Win your first stage"));
    // The time line and the description under it, one line each, and a row's task left of its progress.
    EXPECT_EQ(textBox("Runs all season long"), (Rect{52, 105, 495, 35}));
    EXPECT_EQ(textBox("Win and train for festival rewards."), (Rect{52, 140, 495, 35}));
    EXPECT_EQ(textBox("Win 5 campaign stages"), (Rect{37, 25, 250, 30}));

    // A row whose counter is short says so.
    tap("awardClaim", 1);
    expectPlainNotice("Not done yet", 0xDA1414);
    wait(1);
    screenshot("TIMELIMITACT_PANEL_notYet");
    wait(4);

    const double diamonds = amount(itemId::Diamonds);
    tap("awardClaim", 0);
    EXPECT_EQ(amount(itemId::Diamonds), diamonds + 50);
    // The row shows gold first, but the summary names the rewards in the table's order.
    EXPECT_TRUE(shows("Claimed：Diamondsx50;Goldx5000;"));
    tap("queding");
    tap("awardClaim", 0);
    EXPECT_EQ(amount(itemId::Diamonds), diamonds + 50);
    EXPECT_TRUE(shows("Claimed"));
    EXPECT_FALSE(shows("5/5"));

    // The other activity offers nothing that this platform's black list keeps back.
    tap("timeActIcon", 1);
    settle();
    screenshot("TIMELIMITACT_PANEL_valor");
    EXPECT_TRUE(shows("Clear the first stage"));
    EXPECT_FALSE(shows("For other stores"));
    tap("btn_hero_back");
    settle();
    EXPECT_FALSE(has("tActBg"));
}

TEST_F(ActivityJourney, TheShownActivitysIconGlowsOnAndOff) {
    goHome();
    tap("btn_main_timeAct");
    settle();
    // The first activity is shown at first; a tap moves the glow, on a row that the strip builds again.
    for (const int shown : {0, 1}) {
        SCOPED_TRACE(shown);
        if (shown != 0) {
            tap("timeActIcon", shown);
            settle();
        }
        const Rect cell{55 + 111.0 * shown, 795, 111, 97};
        std::vector<double> seen;
        for (int step = 0; step < 8; ++step) {
            wait(0.15);
            seen.push_back(brightness(cell));
        }
        const auto [dimmest, brightest] = std::ranges::minmax(seen);
        EXPECT_GT(brightest, dimmest * 1.02) << "the glow behind the shown activity's icon loops its frames";
    }
}

TEST_F(ActivityJourney, RaisingASummonersSkillCountsTowardsItsEvent) {
    setLevel(5);
    sandbox.editRole([](sandbox::Role& role) { role.grant(itemId::SkillPoints, 1000); });
    goHome();
    tap("roleQuad");
    wait(1.5);
    settle();
    ASSERT_EQ(panel(), PanelRemark::ROLE_CHOOSE_PANEL);
    tap("skill1");
    for (int raise = 0; raise < 3; ++raise) {
        tap("shenji");
        wait(0.5);
        settle();
    }
    EXPECT_EQ(sandbox.role().get(sandbox::section::Role, "summoner")["250001"]["sk"][1], 4);
    tapAt({330, 300});
    wait(1.5);
    settle();

    tap("btn_main_timeAct");
    settle();
    wait(1);
    screenshot("TIMELIMITACT_PANEL_skills");
    EXPECT_TRUE(shows("Summoner skill up ×3"));
    EXPECT_TRUE(shows("3/3"));
    const double diamonds = amount(itemId::Diamonds);
    for (int row = 0; row < 3 && amount(itemId::Diamonds) == diamonds; ++row) {
        tap("awardClaim", row);
        settle();
    }
    EXPECT_EQ(amount(itemId::Diamonds), diamonds + 80);
}

TEST_F(ActivityJourney, LoginRewardPaysOnceADateAndLevelRewardsWaitForTheLevel) {
    goHome();
    // No screen opens the activities panel, so it is opened as a caller would, on its login page.
    openPanelWith(PanelRemark::ACTIVITIES_PANEL, ActivitiesPanel::Parameters{"LOGINAWARDS_TOUCH"});
    settle();
    screenshot(PanelRemark::ACTIVITIES_PANEL);
    EXPECT_TRUE(shows("Day 1") && shows("Day 3"));
    const Rect diamonds = areaOf("69002");
    press(diamonds.center());
    EXPECT_TRUE(shows("Diamonds"));
    // The tip stands up and to the left of the pressed reward, clear of it.
    const Rect tip = areaOf("tip_bg");
    EXPECT_NEAR(tip.x + tip.width, diamonds.center().x + 135, 20);
    EXPECT_NEAR(tip.y, diamonds.center().y - 230, 1);
    lift();
    EXPECT_FALSE(shows("Diamonds"));

    const double gold = amount(itemId::Gold);
    tap("awardClaim", 0);
    EXPECT_EQ(amount(itemId::Gold), gold + 2000);
    tap("queding");
    EXPECT_TRUE(shows("Claimed"));
    tap("awardClaim", 1);
    EXPECT_TRUE(shows("Not yet: come back later"));
    EXPECT_EQ(activity("loginAwardsInfo")["loginTimes"].toInt(), 1);
    wait(3);
    // Every day's button has the one look of its row, claimed, today's or later; a tap says why it can't.
    for (const auto& seen : visible()) {
        if (const auto* image = dynamic_cast<const Image*>(seen.object); image && image->name() == "awardClaim") {
            EXPECT_EQ(image->color(), 0xFFFFFFu);
        }
    }
    tap("awardClaim", 2);
    EXPECT_TRUE(shows("Not yet: come back later"));
    EXPECT_EQ(activity("loginAwardsInfo")["loginTimes"].toInt(), 1);
    wait(3);

    tap("activityTab", 3);
    settle();
    screenshot("ACTIVITIES_PANEL_levels");
    EXPECT_EQ(ActivitiesPanel::curSprType, "UPLEVELREWARDS_TOUCH");
    EXPECT_TRUE(shows("5-level reward"));
    for (const auto& seen : visible()) {
        if (const auto* image = dynamic_cast<const Image*>(seen.object); image && image->name() == "awardClaim") {
            EXPECT_EQ(image->color(), 0xFFFFFFu) << "a level not reached yet";
        }
    }
    tap("awardClaim", 0);
    EXPECT_TRUE(shows("Level too low, not claimable yet"));
    EXPECT_FALSE(activity("levelAwardInfo")["record"].has("80005"));
    wait(3);

    tap("activityTab", 1);
    settle();
    screenshot("ACTIVITIES_PANEL_checkIn");
    EXPECT_TRUE(has("checkInButton"));
}

TEST_F(ActivityJourney, TheFirstPayAndMonthCardTabsShowTheirOffers) {
    goHome();
    openPanelWith(PanelRemark::ACTIVITIES_PANEL, ActivitiesPanel::Parameters{"LOGINAWARDS_TOUCH"});
    settle();
    tap("activityTab", 0);
    settle();
    screenshot("ACTIVITIES_PANEL_firstPay");
    EXPECT_EQ(ActivitiesPanel::curSprType, "FIRSTPAY_TOUCH");
    EXPECT_TRUE(shows("Top up for the first time"));
    // The page's buttons are the plain blue ones, without a frame.
    EXPECT_FALSE(has("btn_border_107_62"));

    // A tab raises its page's own event on the strip.
    BaseChooser* strip = nullptr;
    forEachVisible(QMGame::gameStage(), [&](DisplayObject& object) {
        if (const auto* tab = dynamic_cast<ActivitiesView*>(&object); tab && !strip) strip = tab->parentChooser().get();
    });
    ASSERT_TRUE(strip);
    std::vector<std::string> heard;
    const auto listener = make<Object>();
    for (const auto event : ActivitiesPanel::kPageEvents) {
        strip->addEventListener(EventType<>{event}, listener, [&heard, event] { heard.emplace_back(event); });
    }
    tap("activityTab", 2);
    settle();
    EXPECT_EQ(heard, std::vector<std::string>{"MONTHCARD_TOUCH"});
    for (const auto event : ActivitiesPanel::kPageEvents)
        strip->removeEventListener(EventType<>{event}, listener.get());
    screenshot("ACTIVITIES_PANEL_monthCard");
    EXPECT_EQ(ActivitiesPanel::curSprType, "MONTHCARD_TOUCH");
    EXPECT_FALSE(shows("Top up for the first time"));
    EXPECT_TRUE(has("monthCardBuyBtn"));
    EXPECT_FALSE(has("btn_border_107_62"));

    // The panel has no way back of its own: the home bars stand beside it and lead away from it.
    EXPECT_FALSE(has("btn_hero_back"));
    tap("homePageBtn");
    settle();
    EXPECT_NE(panel(), PanelRemark::ACTIVITIES_PANEL);
}

TEST_F(ActivityJourney, MealPageShowsLunchInFrontBeforeItsHours) {
    goHome();
    openPanelWith(PanelRemark::ACTIVITIES_PANEL, ActivitiesPanel::Parameters{"RECSTRENGTH_TOUCH"});
    settle();
    screenshot("ACTIVITIES_PANEL_meals");
    EXPECT_TRUE(shows("12:00 ~ 14:00"));
    EXPECT_GT(areaOf("lunch").width, areaOf("dinner").width);
    tapAt(areaOf("lunch").center());
    EXPECT_TRUE(shows("Not yet: come back later"));
    EXPECT_EQ(activity("powerInfo")["time"].toNumber(), 0);
}

TEST_F(ActivityJourney, MealClaimedInItsHoursThenTheStageTurnsToDinner) {
    sandbox.setTime(sandbox.startTime() + 4 * 3600 - 30);
    goHome();
    openPanelWith(PanelRemark::ACTIVITIES_PANEL, ActivitiesPanel::Parameters{"RECSTRENGTH_TOUCH"});
    settle();
    const double stamina = amount(itemId::Stamina);
    tapAt(areaOf("lunch").center());
    EXPECT_EQ(amount(itemId::Stamina), stamina + 60);
    expectPlainNotice("Gained Stamina：60", 0x00FF00);
    // Until the next one-second check the page still takes the last claim for an earlier window's, and asks again;
    // the server decides.
    sandbox.forgetRequests();
    tapAt(areaOf("lunch").center());
    EXPECT_EQ(std::ranges::count(sandbox.commands(), VeyraRpcTypes::AR_Type_RecStrength), 1);
    EXPECT_EQ(amount(itemId::Stamina), stamina + 60);
    wait(5);
    tapAt(areaOf("lunch").center());
    EXPECT_TRUE(shows("Claimed"));
    EXPECT_EQ(amount(itemId::Stamina), stamina + 60);

    // At 14:00 dinner comes to the front, and its hours have not begun.
    wait(40);
    EXPECT_GT(areaOf("dinner").width, areaOf("lunch").width);
    tapAt(areaOf("dinner").center());
    EXPECT_TRUE(shows("Not yet: come back later"));
    tapAt(areaOf("lunch").center());
    EXPECT_EQ(amount(itemId::Stamina), stamina + 60);
}

}
}
