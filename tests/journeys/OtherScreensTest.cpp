#include "tests/journeys/Journey.h"
#include "ui/screen/PanelRemark.h"

namespace veyra::testing {
namespace {

/// The main road by taps alone, on screens that are not the design size: each tap finds its control through the same
/// hit tests as a finger would.
class OtherScreens : public Journey, public ::testing::WithParamInterface<Size> {};

INSTANTIATE_TEST_SUITE_P(Sizes, OtherScreens, ::testing::Values(Size{1080, 1920}, Size{1600, 700}));

TEST_P(OtherScreens, TheRoadToAFightIsTappedOnEveryScreen) {
    createRole();
    start(GetParam());
    goHome();
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    tap("heroBtn");
    EXPECT_NE(panel(), PanelRemark::MAIN_PANEL);
    tap("homePageBtn");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);

    walkToMap();
    EXPECT_EQ(world(), WorldName::Pve);
    tap("site141001");
    tapText("Trouble at the Mill");
    tap("战斗");
    EXPECT_EQ(panel(), PanelRemark::FIGHT_FORM_PANEL);
    tap("btn_form_battle");
    EXPECT_EQ(world(), WorldName::Fight);
    if (GetParam().width > GetParam().height) screenshot("battle_wide");
}

}
}
