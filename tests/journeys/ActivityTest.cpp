#include "tests/journeys/Journey.h"

namespace veyra::testing {
namespace {

class ActivityJourney : public Journey {
protected:
    ActivityJourney() { createRole(); }

    double amount(int item) { return sandbox.role().amount(item); }
    Value activity(std::string_view key) { return sandbox.role().get(sandbox::section::Activity, key); }
};

TEST_F(ActivityJourney, CheckInClaimsTodayAndThenWaits) {
    goHome();
    tap("btn_main_checkIn");
    settle();
    screenshot(PanelRemark::CHECKIN_PANEL);
    EXPECT_TRUE(shows("Check in"));
    EXPECT_TRUE(has("Month_2"));
    EXPECT_FALSE(has("checkChoose"));

    // March is odd, so the first day of the odd rows pays: 3,000 gold.
    const double gold = amount(sandbox::item::Gold);
    tap("checkInButton");
    EXPECT_EQ(amount(sandbox::item::Gold), gold + 3000);
    EXPECT_EQ(activity("checkInInfo")["loginTimes"].toInt(), 1);
    EXPECT_TRUE(shows("Claimed: Goldx3000;"));
    screenshot("CHECKIN_PANEL_claimed");
    tap("queding");
    EXPECT_TRUE(shows("Checked in"));
    EXPECT_TRUE(has("checkChoose"));

    // Neither the button nor the next day's cell claims again on the same day.
    tap("checkInButton");
    tapAt({64 + 85 + 40, 235 + 40});
    EXPECT_EQ(activity("checkInInfo")["loginTimes"].toInt(), 1);

    tap("btn_hero_back");
    settle();
    EXPECT_FALSE(has("checkInBg"));
}

}
}
