#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "screens/hero/HeroUpLevelPanel.h"
#include "tests/journeys/Journey.h"
#include "ui/screen/Navigation.h"

namespace veyra::testing {
namespace {

class GrowthJourney : public Journey {
protected:
    void SetUp() override {
        createRole();
        sandbox.editRole([](sandbox::Role& role) {
            role.grant("60011", 12);
            role.grant("60012", 1);
        });
    }

    void openLevelUp() {
        goHome();
        tap("heroBtn");
        settle();
        hero_ = StaticLibrary::instance().HeroPanel_Hero;
        ASSERT_TRUE(hero_);
        tap("shenji");
        settle();
        ASSERT_EQ(panel(), PanelRemark::HERO_UPLEVEL_PANEL);
    }

    double serverExp() { return sandbox.role().record(hero_->globalId)["exp"].toNumber(); }
    double levelUps() { return sandbox.role().get(sandbox::section::Mission, "tagValue")["yxsj"].toNumber(); }

    Ref<HeroModel> hero_;
};

TEST_F(GrowthJourney, HeldBooksFeedTheCopyAndAreSentOnTheWayBack) {
    setLevel(10);
    openLevelUp();
    screenshot(PanelRemark::HERO_UPLEVEL_PANEL);
    const double before = serverExp();
    const int level = hero_->lv();

    // Ten books: the first at once, the others ever faster, within 2.75 s.
    press(areaOf("expBook_60011").center());
    wait(2.8);
    lift();
    settle();
    screenshot("HERO_UPLEVEL_PANEL_fed");
    EXPECT_EQ(serverExp(), before) << "nothing goes out before the screen is left";

    tap("heroBack");
    settle();
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(serverExp(), before + 1000);
    EXPECT_EQ(sandbox.role().amount("60011"), 2);
    EXPECT_EQ(sandbox.role().amount("60012"), 1);
    EXPECT_GT(hero_->lv(), level);
    EXPECT_EQ(levelUps(), 1);
}

TEST_F(GrowthJourney, NoBookLiftsTheHeroPastThePlayersLevel) {
    // At level 5 a hero's experience ends at 685: six books of 100 fit, the seventh does not.
    setLevel(5);
    openLevelUp();
    press(areaOf("expBook_60011").center());
    wait(5);
    lift();
    tap("expBook_60011");
    EXPECT_TRUE(shows("英雄等级不得超过玩家等级"));
    screenshot("HERO_UPLEVEL_PANEL_ceiling");
    wait(1);
    tap("heroBack");
    settle();
    EXPECT_EQ(serverExp(), 600);
    EXPECT_EQ(sandbox.role().amount("60011"), 6);
}

TEST_F(GrowthJourney, LeavingUnfedSendsNothing) {
    openLevelUp();
    tap("heroBack");
    settle();
    EXPECT_EQ(panel(), PanelRemark::HERO_PANEL);
    EXPECT_EQ(levelUps(), 0);
}

}
}
