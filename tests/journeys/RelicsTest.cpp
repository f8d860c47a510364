#include <algorithm>
#include <cmath>
#include <utility>

#include "model/StaticLibrary.h"
#include "model/item/ExcEquipModel.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/GeneralTip.h"
#include "screens/relics/FuwenPanel.h"
#include "support/Log.h"
#include "tests/journeys/Journey.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using sandbox::Role;
namespace section = sandbox::section;

class Relics : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
        setLevel(8);
        // The level rewards bring rune points and groove stones: each test gives its own.
        sandbox.editRole([](Role& role) {
            for (const auto id : {itemId::RunePoints, itemId::GrooveStones}) role.charge(id, role.amount(id));
        });
    }

    long sent(Command command) const { return std::ranges::count(sandbox.commands(), command); }

    void give(const std::vector<std::pair<int, int>>& stock) {
        sandbox.editRole([&](Role& role) {
            for (const auto& [id, count] : stock) role.grant(id, count);
        });
    }

    /// The inlaid counts of the grooves of the first piece of that kind; -1 for a closed groove.
    std::vector<int> grooves(std::string_view piece) {
        std::vector<int> counts;
        const auto role = sandbox.role();
        const auto records = role.get(section::ExcEquip, "soulWepons")[piece].members();
        if (records.empty()) return counts;
        for (const auto& count : records.front().value["stone"].items()) counts.push_back(count.toInt());
        return counts;
    }

    void openRelics() {
        goHome();
        tap("roleQuad");
        wait(1.5);
        settle();
        tap("excBtn");
        wait(1.5);
        settle();
        ASSERT_EQ(panel(), PanelRemark::ROLE_EXCLUSIVE_PANEL);
    }
};

TEST_F(Relics, GemsGoIntoOpenGroovesAndStonesOpenTheRest) {
    give({{61001, 3}, {61002, 1}, {61006, 1}, {69013, 1}});
    openRelics();
    screenshot(PanelRemark::ROLE_EXCLUSIVE_PANEL);
    EXPECT_TRUE(shows("Winter Sceptre"));
    // An open groove's progress is plain white text.
    const auto* progress = shownText("0/1");
    ASSERT_TRUE(progress);
    EXPECT_FALSE(progress->style().stroke);
    EXPECT_EQ(progress->color(), 0xFFFFFFu);
    // Under the big icon stand the casts per battle alone; the tip names them.
    const auto drawn = visible();
    const auto casts =
        std::ranges::find_if(drawn, [](const Sighting& seen) { return seen.object->name() == "skillCt"; });
    ASSERT_NE(casts, drawn.end());
    EXPECT_EQ(dynamic_cast<const QMQuadText&>(*casts->object).text(), "2");
    EXPECT_EQ(find("gemGrooveLock").size(), 0u);
    EXPECT_TRUE(has("gemGrooveLock1") && has("gemGrooveLock4") && !has("gemGrooveLock0"));

    // The piece's details show while a finger rests on it or on an open groove.
    for (const auto* held : {"excEquipBig", "gemGroove0"}) {
        press(areaOf(held).center());
        frames(2);
        EXPECT_TRUE(shows("Inlaid gems")) << held;
        if (std::string_view(held) == "excEquipBig") {
            screenshot("ROLE_EXCLUSIVE_PANEL_tip");
            // A gem's line runs on without spaces but for those of its texts, its colon a wide one.
            EXPECT_TRUE(shows("Lv0Ruby：relic effects +0%,summoner +0%"));
        }
        lift();
        frames(2);
        EXPECT_FALSE(shows("Inlaid gems")) << held;
    }

    tap("gem61001");
    EXPECT_EQ(grooves("580001"), (std::vector<int>{1, -1, -1, -1, -1}));
    EXPECT_EQ(sandbox.role().amount(61001), 2);
    wait(1);
    EXPECT_TRUE(shows("0/2"));
    // Each bonus of the gem's option as it stands, in the option's order.
    EXPECT_TRUE(shows("Power + 0.02"));
    // The gains rise as plain green text.
    const auto* gain = shownText("Power + 0.02");
    ASSERT_TRUE(gain);
    EXPECT_FALSE(gain->style().stroke);
    EXPECT_EQ(gain->color(), 0x00FF00u);
    EXPECT_TRUE(shows("Attack + 6"));
    EXPECT_TRUE(shows("Ruby Lv + 1"));

    tap("gemGrooveLock1");
    // Each price is its item's name, the letter "x" and the count, whatever the language table makes of the letter.
    EXPECT_TRUE(shows("Open this groove for Groove Stonex1?"));
    screenshot("ROLE_EXCLUSIVE_PANEL_open");
    tap("queding");
    EXPECT_EQ(grooves("580001"), (std::vector<int>{1, 0, -1, -1, -1}));
    EXPECT_TRUE(shows("The groove is open!"));
    EXPECT_EQ(sandbox.role().amount(itemId::GrooveStones), 0);
    EXPECT_FALSE(has("gemGrooveLock1"));

    tap("gem61002");
    EXPECT_EQ(grooves("580001")[1], 1);
    wait(5);

    // The universal gem fills both open grooves, and tells of the first before the second.
    tap("gem61006");
    EXPECT_EQ(grooves("580001"), (std::vector<int>{2, 2, -1, -1, -1}));
    wait(0.6);
    EXPECT_TRUE(shows("Attack + 6") && !shows("Defence + 4"));
    wait(1);
    EXPECT_TRUE(shows("Defence + 4"));

    // The second piece shows its own grooves; the first keeps its gems.
    tap("excEquip1");
    settle();
    EXPECT_TRUE(shows("Hearth Lantern"));
    EXPECT_EQ(StaticLibrary::instance().RoleExclusivePanel_Equip->id, "580002");
    EXPECT_TRUE(has("gemGrooveLock1"));
    EXPECT_FALSE(shows("0/2"));
    // The relic's gains have risen and gone.
    wait(6);
    screenshot("ROLE_EXCLUSIVE_PANEL_second");

    // A tap on the portrait leaves; the summoner is the one in use, so nothing is asked of the server.
    tapAt({340, 420});
    wait(1.5);
    settle();
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    EXPECT_EQ(sent(VeyraRpcTypes::GI_Type_SellectSummoner), 0);
}

TEST_F(Relics, RefusedInlaysAndOpensSendNothing) {
    give({{61003, 1}});
    sandbox.editRole([&](Role& role) {
        const auto records = role.get(section::ExcEquip, "soulWepons")["580001"].members();
        role.editRecord("580001_" + std::string(records.front().key)).set("stone", Value::array({6, -1, -1, -1, -1}));
    });
    openRelics();
    const auto before = sandbox.commands().size();

    tap("gem61003");
    EXPECT_TRUE(shows("Open the groove for Sapphire first."));
    tap("gem61005");
    EXPECT_TRUE(shows("Amethyst is not enough."));
    tap("gemGrooveLock2");
    tap("queding");
    EXPECT_EQ(sandbox.commands().size(), before);
    EXPECT_EQ(panel(), PanelRemark::ROLE_EXCLUSIVE_PANEL);
}

TEST_F(Relics, OnlyThePortraitLeavesThePanel) {
    openRelics();
    tap("roleChoose_title");
    // The summoner's name.
    tapAt({320, 53});
    tap("grooveStone");
    wait(1);
    EXPECT_EQ(panel(), PanelRemark::ROLE_EXCLUSIVE_PANEL);
    tapAt({340, 420});
    wait(1.5);
    settle();
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
    EXPECT_EQ(sent(VeyraRpcTypes::GI_Type_SellectSummoner), 0);
}

TEST_F(Relics, LeftByThePortraitThePanelGoesAtOnce) {
    openRelics();
    tapAt({340, 420});
    // Nothing of it slides away; only the portrait glides on to the home screen's pose.
    wait(0.2);
    EXPECT_FALSE(has("grooveStone"));
}

TEST_F(Relics, EachSummonerShownStartsTheStonesFloatAfresh) {
    constexpr double kRestY = 330;
    const auto stoneY = [this] {
        const auto found = find("grooveStone");
        return found.size() == 1 ? found.front().center().y : -1.0;
    };
    openRelics();
    // High on its leg, far from where a fresh float starts.
    for (int step = 0; step < 60 && std::abs(stoneY() - kRestY) < 10; ++step) wait(0.1);
    ASSERT_GT(std::abs(stoneY() - kRestY), 10);

    tap("roleChoose_right");
    EXPECT_NEAR(stoneY(), kRestY, 3);
    wait(1);
    EXPECT_LT(stoneY(), kRestY - 1);
}

TEST_F(Relics, LeavingOnAnotherSummonerPutsItToUse) {
    openRelics();
    tap("roleChoose_right");
    wait(1);
    settle();
    screenshot("ROLE_EXCLUSIVE_PANEL_other");
    EXPECT_TRUE(shows("Storm Totem"));
    tap("roleChoose_right");
    wait(1);
    EXPECT_FALSE(has("battleBtn"));

    // A refused change of summoner keeps the panel, and the home bars that came back for the leaving go again.
    sandbox.failCommand(VeyraRpcTypes::GI_Type_SellectSummoner, Fault::refuse());
    tapAt({340, 420});
    wait(1.5);
    settle();
    EXPECT_EQ(panel(), PanelRemark::ROLE_EXCLUSIVE_PANEL);
    EXPECT_FALSE(has("battleBtn"));
    wait(2);

    // The bars slide back in as the player leaves, while the server is still asked.
    sandbox.failCommand(VeyraRpcTypes::GI_Type_SellectSummoner, Fault::hold());
    tapAt({340, 420});
    wait(1);
    EXPECT_EQ(panel(), PanelRemark::ROLE_EXCLUSIVE_PANEL);
    EXPECT_TRUE(has("battleBtn"));
    sandbox.releaseHeld();
    wait(1.5);
    settle();
    EXPECT_EQ(sent(VeyraRpcTypes::GI_Type_SellectSummoner), 2);
    EXPECT_EQ(sandbox.role().get(section::Role, "role_us").toText(), "250002");
    EXPECT_EQ(panel(), PanelRemark::MAIN_PANEL);
}

}
}

namespace veyra::testing {
namespace {

class RuneBoard : public Journey {
protected:
    void SetUp() override {
        Journey::SetUp();
        createRole();
        setLevel(9);
        // The level rewards bring rune points and groove stones: each test gives its own.
        sandbox.editRole([](Role& role) {
            for (const auto id : {itemId::RunePoints, itemId::GrooveStones}) role.charge(id, role.amount(id));
        });
    }

    int parted(std::string_view row) { return sandbox.role().get(section::Fuwen, "fuwen")[row].toInt(); }

    void openBoard() {
        goHome();
        tap("fuwen");
        wait(1.5);
        settle();
        ASSERT_EQ(panel(), PanelRemark::FUWEN_PANEL);
    }
};

TEST_F(RuneBoard, PointsFillARowOpenTheNextAndAResetTakesThemBack) {
    sandbox.editRole([](Role& role) { role.grant(itemId::RunePoints, 4); });
    openBoard();
    EXPECT_TRUE(shows("Inlay 3 runes to open"));
    EXPECT_EQ(find("btn_inlay").size(), 1u);

    // The row behind the milestone is locked and takes no points.
    tapAt({320, 80 + 70 + 155 + 70});
    EXPECT_EQ(parted("460003"), 0);

    // Each inlay holds the touches under its own label until its clip is done.
    std::vector<std::string> locks;
    const Lifetime listening;
    // The lock writes its remark, then its value.
    bool remarked = false;
    Log::instance().written.connect(listening, [&](Log::Level, const std::string& line) {
        if (std::exchange(remarked, false)) locks.push_back("remark:FuwenPanel " + line);
        remarked = line == "remark:FuwenPanel";
    });
    for (int groove = 1; groove <= 3; ++groove) {
        tap("btn_inlay", 0);
        wait(1);
        settle();
        EXPECT_EQ(parted("460001"), groove);
        if (groove == 2) {
            // The gain rises as plain green text; the foot of the board reads +2% by now.
            const auto* gain = shownText("Rune bonus +1%");
            ASSERT_TRUE(gain);
            EXPECT_FALSE(gain->style().stroke);
            EXPECT_EQ(gain->color(), 0x00FF00u);
            screenshot("FUWEN_PANEL_gain");
        }
        EXPECT_EQ(locks, std::vector<std::string>(
                             {"remark:FuwenPanel setTouchable:false", "remark:FuwenPanel setTouchable:true"}));
        locks.clear();
        EXPECT_EQ(has("tip_title_fuwenSkill"), groove == 3) << "only the last groove opens the skill";
    }
    EXPECT_TRUE(has("tip_title_fuwenSkill"));
    EXPECT_TRUE(shows("Vigour"));
    EXPECT_TRUE(shows("Every hero has more hit points."));
    screenshot("FUWEN_PANEL_skill");
    tapAt({320, 480});
    wait(1);
    EXPECT_TRUE(shows("Rune bonus +3%"));
    // The count of inlaid grooves takes the wide colon whatever the language table gives it.
    EXPECT_TRUE(shows("Inlaid：3"));
    // The milestone is met: the last row opens.
    tap("btn_inlay", 0);
    wait(1);
    settle();
    EXPECT_EQ(parted("460003"), 1);
    EXPECT_EQ(sandbox.role().amount(itemId::RunePoints), 0);
    EXPECT_FALSE(has("btn_inlay"));
    // A complete row, one begun, one still empty, and the rows behind the next milestone.
    EXPECT_TRUE(shows("Inlay 12 runes to open"));
    wait(3);
    screenshot(PanelRemark::FUWEN_PANEL);

    const double diamonds = sandbox.role().amount(itemId::Diamonds);
    tap("btn1_reset");
    EXPECT_TRUE(shows("Start afresh for 50 ◆"));
    tap("queding");
    settle();
    EXPECT_EQ(sandbox.role().amount(itemId::Diamonds), diamonds - 50);
    EXPECT_EQ(sandbox.role().amount(itemId::RunePoints), 4) << "the inlaid points come back";
    EXPECT_EQ(parted("460001"), 0);
    EXPECT_TRUE(shows("Rune bonus +0%"));
}

TEST_F(RuneBoard, TheRowsLieOverTheHeadAndFootBandsAndCoverNeither) {
    sandbox.editRole([](Role& role) { role.grant(itemId::RunePoints, 4); });
    openBoard();
    const auto seen = visible();
    const auto at = [&seen](std::string_view name) {
        return std::ranges::find_if(seen, [name](const Sighting& s) { return s.object->name() == name; });
    };
    const auto head = at("fuwenHead");
    const auto foot = at("fuwenFoot");
    ASSERT_NE(head, seen.end());
    ASSERT_NE(foot, seen.end());
    int rows = 0;
    for (auto row = seen.begin(); row != seen.end(); ++row) {
        if (row->object->name() != "fuwenRowBg") continue;
        ++rows;
        EXPECT_GT(row - seen.begin(), foot - seen.begin()) << "a row is drawn over the bands";
        EXPECT_GT(row - seen.begin(), head - seen.begin());
        EXPECT_LE(row->area.bottom(), foot->area.y) << "a row covers the foot band";
        EXPECT_GE(row->area.y, head->area.bottom()) << "a row covers the head band";
    }
    EXPECT_GT(rows, 0);
}

TEST_F(RuneBoard, AResetWithNothingInlaidOnlySaysSo) {
    sandbox.editRole([](Role& role) { role.grant(itemId::Diamonds, 100); });
    openBoard();
    const auto before = sandbox.commands().size();
    tap("btn1_reset");
    EXPECT_TRUE(shows("nothing to reset"));
    EXPECT_FALSE(shows("Start afresh")) << "no price is asked for nothing";
    EXPECT_EQ(sandbox.commands().size(), before);
}

TEST_F(RuneBoard, ASkillTipShowsOverTheDimmerWhileItsIconIsHeldAndGoesWithTheBoard) {
    openBoard();
    ASSERT_TRUE(FuwenPanel::skillTip() && FuwenPanel::dimmer());
    EXPECT_FALSE(FuwenPanel::dimmer()->visible());
    ASSERT_TRUE(has("fuwenSkill"));
    press(areaOf("fuwenSkill", 0).center());
    frames(2);
    EXPECT_TRUE(FuwenPanel::dimmer()->visible());
    EXPECT_TRUE(FuwenPanel::skillTip()->parent());
    lift();
    frames(2);
    EXPECT_FALSE(FuwenPanel::dimmer()->visible());
    EXPECT_FALSE(FuwenPanel::skillTip()->parent());

    tap("close");
    wait(1.5);
    settle();
    EXPECT_FALSE(FuwenPanel::skillTip()) << "the board that made the tip lets it go";
    EXPECT_FALSE(FuwenPanel::dimmer());
}

TEST_F(RuneBoard, WithoutPointsATapOnAnOpenRowOnlyPrompts) {
    openBoard();
    EXPECT_FALSE(has("btn_inlay"));
    const auto before = sandbox.commands().size();
    tapAt({200, 80 + 76});
    EXPECT_TRUE(shows("No rune points left."));
    EXPECT_EQ(sandbox.commands().size(), before);
}

}
}
