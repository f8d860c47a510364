/*
 * Drives the mission panel through a real client against the sandbox server and checks claiming,
 * reward layout and where mission tags lead. A claim test first raises counters in the server's
 * role, then opens the panel and taps the claim button, and compares the server's gold or the rows
 * left on screen. Layout tests work on the areas of visible text and icons. Route tests skip the
 * buttons and pass tags straight to goToMission. Role edits come before the panel is opened.
 */
#include <map>

#include "protocol/VeyraRpcTypes.h"
#include "screens/mission/MissionRoutes.h"
#include "tests/journeys/Journey.h"
#include "ui/core/QMGameStage.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/screen/ActiveWorld.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMBitmapText.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using ::testing::Contains;

class MissionJourney : public Journey {
protected:
    MissionJourney() { createRole(); }

    void openOverTheMap() {
        goToMap();
        tap("btn_pve_mission");
    }

    // Settles twice: first so that the panel stands open before the tag is followed, then so that
    // the caller's checks see the destination and not a change still under way.
    void followTag(std::string_view tag) {
        openPanel(PanelRemark::MISSION_PANEL);
        settle();
        goToMission(tag);
        settle();
    }

    // Read from the sandbox's role, so it tells what the server has booked, whatever the client
    // displays.
    double gold() { return sandbox.role().amount(itemId::Gold); }

    // The words must match the whole text, and the first match wins. Figures drawn as QMBitmapText
    // are not found. A miss fails the test but doesn't stop it: the caller goes on with an empty
    // area.
    Rect areaOfText(std::string_view words) const {
        for (const auto& [object, area] : visible()) {
            if (const auto* text = dynamic_cast<const QMQuadText*>(object); text && text->text() == words) return area;
        }
        ADD_FAILURE() << "no text \"" << words << "\"";
        return {};
    }

    /// The icons, captions and amounts of the reward line that passes through this height.
    std::vector<Rect> rewardPiecesAt(double y) const {
        std::vector<Rect> pieces;
        for (const auto& [object, area] : visible()) {
            const auto* caption = dynamic_cast<const QMQuadText*>(object);
            const bool piece = object->name().starts_with("smallIcon_") || (caption && caption->text() == "EXP") ||
                               dynamic_cast<const QMBitmapText*>(object);
            // The bottom edge is excluded, so a height where one piece ends and another begins
            // belongs to the lower one only.
            if (piece && area.y <= y && y < area.bottom()) pieces.push_back(area);
        }
        return pieces;
    }
};

TEST_F(MissionJourney, AClaimWhoseReplyWasLostPaysOnceAfterARestart) {
    sandbox.editRole([](sandbox::Role& role) { role.count("yxsj"); });
    openOverTheMap();
    const double before = gold();
    sandbox.failCommand(VeyraRpcTypes::GI_Type_MissionReceive, Fault::lose());
    tap("missionClaim");
    waitFor("dialog", 5);

    stop();
    openOverTheMap();
    // The exact sum matters: no gain would mean the server never booked the lost claim, and 2000
    // more that it was paid twice.
    EXPECT_EQ(gold(), before + 1000);
    EXPECT_FALSE(has("missionClaim")) << "claimed already";
}

// No sample mission pays both diamonds and experience; one that does draws both figures at one place.
TEST_F(MissionJourney, AMissionPayingDiamondsAndExperienceDrawsBothWhereTheDiamondsStand) {
    sandbox.editRow("mission", 300002, {{"awd", {{"69001", 1000}, {"69002", 5}, {"69004", 20}}}});
    sandbox.editRole([](sandbox::Role& role) { role.count("yxsj"); });
    openOverTheMap();

    // Both text and height must match, because one line holds several figures. A miss gives an
    // empty area without failing, hence the width assertions before positions are compared.
    const auto figureArea = [&](std::string_view text, double line) {
        for (const auto& [object, area] : visible()) {
            const auto* figure = dynamic_cast<const QMBitmapText*>(object);
            if (figure && figure->text() == text && area.y <= line && line < area.bottom()) return area;
        }
        return Rect{};
    };
    const double rewardLine = areaOf("smallIcon_69002").center().y;
    const Rect cardDiamonds = figureArea("10", rewardLine);
    ASSERT_GT(cardDiamonds.width, 0);
    // Takes the distance from title to reward line in the "New Faces" row and applies it to the
    // "Drill" row. With titles at 200 and 340 and the first reward line at 250, the second is at
    // 390.
    const double drillLine = areaOfText("Drill").y + (rewardLine - areaOfText("New Faces").y);
    const Rect experience = figureArea("20", drillLine);
    ASSERT_GT(experience.width, 0);
    EXPECT_NEAR(experience.x, cardDiamonds.x, 1) << "diamonds and experience at one place";
    EXPECT_NEAR(figureArea("5", drillLine).x, experience.x, 1);
    EXPECT_NEAR(experience.height, cardDiamonds.height, 0.5);
}

TEST_F(MissionJourney, ClaimPaysAndBringsTheNextAchievement) {
    sandbox.editRole([](sandbox::Role& role) {
        role.count("yxsj");
        role.count("fb", 2);
        role.count("fbpass_150001");
    });
    openOverTheMap();
    screenshot(PanelRemark::MISSION_PANEL);
    EXPECT_FALSE(outlined("Missions")) << "the title is plain text";
    EXPECT_TRUE(shows("2 / 3"));
    EXPECT_EQ(find("redHint").size(), 2u);
    EXPECT_LT(areaOf("missionClaim").y, areaOf("missionGo", 0).y);

    // The card draw pays gold and diamonds, and each must be readable.
    const double rewardLine = areaOf("smallIcon_69002").center().y;
    const auto pieces = rewardPiecesAt(rewardLine);
    EXPECT_EQ(pieces.size(), 4u);
    // Compares each pair once; four pieces make six pairs.
    for (std::size_t one = 0; one < pieces.size(); ++one) {
        for (std::size_t other = one + 1; other < pieces.size(); ++other) {
            EXPECT_TRUE(pieces[one].intersection(pieces[other]).empty()) << one << " and " << other;
        }
    }
    // Keyed by the figure's text, so the size of 2 below stands for two different amounts.
    std::map<std::string, double> figureHeights;
    for (const auto& [object, area] : visible()) {
        const auto* figure = dynamic_cast<const QMBitmapText*>(object);
        if (figure && area.y <= rewardLine && rewardLine < area.bottom()) figureHeights[figure->text()] = area.height;
    }
    ASSERT_EQ(figureHeights.size(), 2u);
    // Dividing by 0.8 brings the gold back to full size: a height of 16 becomes 20, which the
    // diamonds must match within 1.
    EXPECT_NEAR(figureHeights["10"], figureHeights["800"] / 0.8, 1) << "the diamonds at full size, the gold at 0.8";

    Lifetime listener;
    int guideSteps = 0;
    NewbeeManager::instance().addEventListener(NewbeeManager::NEWBEE_START, listener, [&] { ++guideSteps; });
    const double before = gold();
    tap("missionClaim");
    EXPECT_EQ(gold(), before + 1000);
    EXPECT_EQ(guideSteps, 1);
    // Fails if either is still there: both the claimed row and its button must be gone.
    EXPECT_FALSE(shows("Drill") || has("missionClaim"));
    EXPECT_EQ(find("redHint").size(), 1u);

    tap("tab1_achievement");
    EXPECT_EQ(guideSteps, 2);
    screenshot("MISSION_PANEL_achievements");
    EXPECT_FALSE(shows("Out of the Woods"));
    tap("missionClaim");
    EXPECT_FALSE(shows("First Blood") || has("redHint"));
    // Moves the finger up by 400, which brings lower rows into view; the next achievement is
    // looked for only after this.
    drag({320, 650}, {320, 250});
    wait(2);
    EXPECT_TRUE(shows("Out of the Woods"));
}

TEST_F(MissionJourney, AClaimThatRaisesThePlayersLevelCelebratesIt) {
    sandbox.editRole([](sandbox::Role& role) {
        role.count("yxsj");
        // Must leave the role below level 5, yet near enough for the claim's own experience to
        // carry it there.
        role.grant(itemId::Experience, 225);
    });
    goHome();
    tap("renwu");
    tap("missionClaim");
    wait(0.5);
    screenshot("MISSION_PANEL_levelUp");
    EXPECT_TRUE(has("tip_title_levelUp"));
    EXPECT_TRUE(shows("Lv5"));
}

TEST_F(MissionJourney, RefusedClaimLeavesTheRow) {
    sandbox.editRole([](sandbox::Role& role) { role.count("yxsj"); });
    openOverTheMap();
    sandbox.failCommand(VeyraRpcTypes::GI_Type_MissionReceive, Fault::refuse());
    tap("missionClaim");
    // Shows that the tap did send the claim; otherwise a button that is still there would prove
    // nothing about the refusal.
    EXPECT_THAT(sandbox.commands(), Contains(VeyraRpcTypes::GI_Type_MissionReceive));
    EXPECT_TRUE(has("missionClaim"));
}

TEST_F(MissionJourney, GoToTheWorldShownEntersItAgainAndItBringsTheMissionsBack) {
    openOverTheMap();
    // World and panel have the same names before and after, so only the panel object's identity
    // can tell that the world was entered anew.
    const auto missions = QMGame::gameStage().curWorld()->currentPanel();
    goToMission("day_fb");
    wait(2);
    EXPECT_EQ(world(), WorldName::Pve);
    EXPECT_EQ(panel(), PanelRemark::MISSION_PANEL);
    EXPECT_NE(QMGame::gameStage().curWorld()->currentPanel(), missions) << "the world was entered again";
}

TEST_F(MissionJourney, UnknownTagsAndALockedArenaLeadNowhere) {
    goHome();
    for (const auto* tag : {"day_jjcwin", "jjczz", "day", "day_", "", "fbx"}) {
        followTag(tag);
        EXPECT_EQ(world(), WorldName::Build) << tag;
        EXPECT_EQ(panel(), PanelRemark::MISSION_PANEL) << tag;
    }
}

TEST_F(MissionJourney, AnArenaMissionWhileTheArenaIsLockedTellsWhatOpensIt) {
    goHome();
    for (const auto* tag : {"day_jjcwin", "jjcjf", "jjczz"}) {
        // A tip left over from the previous tag would satisfy the check below even if this tag
        // showed none.
        waitUntil(
            "the last tip to go", [&] { return !shows("Reach level 5 to unlock"); }, 10);
        followTag(tag);
        EXPECT_TRUE(shows("Reach level 5 to unlock")) << tag;
        EXPECT_EQ(world(), WorldName::Build) << tag;
    }
}

TEST_F(MissionJourney, TagsLeadToWhereTheirMissionsAreDone) {
    struct Case {
        std::string_view tag, world, panel;
    };
    // An empty panel name means that the world is entered with no panel open. The client isn't
    // sent home between cases, so each starts where the one before it ended.
    constexpr Case kCases[] = {
        {"day_yxsj", WorldName::Build, PanelRemark::HERO_CHECK_PANEL},
        {"day_kbkq", WorldName::Build, PanelRemark::STORE_BUY_CARD},
        {"fwxq", WorldName::Build, PanelRemark::FUWEN_PANEL},
        {"zhsjnsj", WorldName::Build, PanelRemark::ROLE_CHOOSE_PANEL},
        {"fbpass_150004", WorldName::Pve, ""},
        {"day_jjcwin", WorldName::Pvp, PanelRemark::PVP_ROLE_CHOOSE_PANEL},
        {"jjczz", WorldName::Pvp, PanelRemark::PVP_HONOR_PANEL},
        {"day_fb", WorldName::Pve, PanelRemark::MISSION_PANEL},
        {"day_tsbz", WorldName::City, ""},
    };
    // The arena opens at level 5, so the two Pvp cases need a role above that.
    setLevel(12);
    goHome();
    for (const auto& expected : kCases) {
        followTag(expected.tag);
        EXPECT_EQ(world(), expected.world) << expected.tag;
        EXPECT_EQ(panel(), expected.panel) << expected.tag;
    }
}

}
}
