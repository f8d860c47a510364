#include "tests/journeys/Journey.h"

namespace veyra::testing {
namespace {

/// A locked place tells what opens it, and a quick tap shows that long enough to read.
class LockJourney : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
        // Below the arena's level, which opens early in the tutorial.
        setLevel(4);
    }

    /// Taps, and reads what shows half a second later and two seconds later.
    void expectTipAfterQuickTap(std::string_view control, std::string_view tip) {
        tap(control);
        wait(0.5);
        EXPECT_TRUE(shows(tip) || has(tip)) << control;
        wait(1.5);
        EXPECT_FALSE(shows(tip) || has(tip)) << control;
    }
};

TEST_F(LockJourney, AQuickTapOnALockedPlaceShowsWhatOpensIt) {
    goHome();
    tap("fuwen");
    wait(0.5);
    screenshot("lockTip_afterQuickTap");
    wait(1.5);
    expectTipAfterQuickTap("fuwen", "Reach level 9 to unlock");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);

    tap("heroBtn");
    settle();
    screenshot("HERO_PANEL_locked");
    expectTipAfterQuickTap("xunlian", "Reach level 12 to unlock");
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    tap("heroBack");
    settle();

    tap("battleBtn");
    settle();
    ASSERT_EQ(panel(), PanelRemark::MAPNAVIGATION_PANEL);
    expectTipAfterQuickTap("MapNavigation_arena", "Reach level 5 to unlock");
    EXPECT_EQ(world(), WorldName::Build);
}

TEST_F(LockJourney, TheNextTouchPutsTheTipAway) {
    goHome();
    tap("fuwen");
    ASSERT_TRUE(shows("Reach level 9 to unlock"));
    tapAt({320, 200});
    frames(2);
    EXPECT_FALSE(shows("Reach level 9 to unlock"));
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);

    // A finger that rests on the button keeps the tip for as long as it rests.
    press(areaOf("fuwen").center());
    wait(3);
    EXPECT_TRUE(shows("Reach level 9 to unlock"));
    lift();
    frames(2);
    EXPECT_FALSE(shows("Reach level 9 to unlock"));
}

}
}
