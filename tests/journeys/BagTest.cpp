#include <algorithm>

#include "display/Image.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/bag/ItemInfoPop.h"
#include "screens/bag/StuffInfoPop.h"
#include "screens/common/PopupHooks.h"
#include "tests/journeys/Journey.h"
#include "ui/core/QMGameStage.h"
#include "ui/screen/ActiveWorld.h"
#include "ui/screen/Navigation.h"
#include "ui/text/QMBitmapText.h"
#include "ui/text/QMQuadText.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

class BagJourney : public Journey {
protected:
    BagJourney() { createRole(); }

    void give(std::initializer_list<std::pair<int, int>> things) {
        sandbox.editRole([&](sandbox::Role& role) {
            for (const auto& [id, count] : things) role.grant(id, count);
        });
    }

    void openBag() {
        goHome();
        tap("beibao");
        ASSERT_EQ(panel(), PanelRemark::ROLE_BAG_PANEL);
    }

    int owned(std::string_view section, std::string_view key, std::string_view id) {
        return static_cast<int>(sandbox.role().get(section, key)[id].size());
    }
};

TEST_F(BagJourney, ComposingEquipmentPutsTheNewPieceFirstOnItsTab) {
    give({{70001, 1}, {60011, 3}, {60031, 1}, {60041, 12}, {380010, 5}, {380006, 25}});
    openBag();
    screenshot(PanelRemark::ROLE_BAG_PANEL);
    EXPECT_TRUE(has("70001"));
    EXPECT_FALSE(has("60011"));
    // One piece, and yet the grid's frames fill the window, five rows of five.
    ASSERT_EQ(find("slotFrames").size(), 1u);
    const auto frames = areaOf("slotFrames");
    EXPECT_LE(areaOf("70001").x, frames.x + 1);
    EXPECT_NEAR(frames.width, frames.height, 4);
    EXPECT_GT(frames.height, 4 * 95);

    tap("bbag_props");
    screenshot("ROLE_BAG_PANEL_props");
    EXPECT_TRUE(has("60011") && has("60031") && has("60002"));
    EXPECT_FALSE(has("60041"));

    tap("bbag_debris");
    screenshot("ROLE_BAG_PANEL_debris");
    // Enough shards of a hero already owned offer no composing; too few of another neither.
    EXPECT_TRUE(has("debris_380006") && has("debris_380010"));
    EXPECT_FALSE(has("compose_380006") || has("compose_380010"));
    // Hero shards come before those of equipment.
    EXPECT_LT(areaOf("debris_380010").y, areaOf("debris_60041").y);

    wait(2.2);
    screenshot("ROLE_BAG_PANEL_debris_fading");
    tap("compose_60041");
    EXPECT_EQ(owned(sandbox::section::Equip, "equips", "70005"), 1);
    EXPECT_EQ(sandbox.role().amount(60041), 2);
    // The bag has gone to the equipment, the new piece first.
    EXPECT_TRUE(has("70005"));
    EXPECT_LT(areaOf("70005").x, areaOf("70001").x);
    EXPECT_EQ(find("slotFrames").size(), 1u);
    screenshot("ROLE_BAG_PANEL_composed");

    tap("bbag_debris");
    EXPECT_TRUE(has("debris_60041"));
    EXPECT_FALSE(has("compose_60041"));
}

// A publisher's text table knows the game's own texts, not the notes that this client adds: where it lacks one, the
// note stands as the client wrote it, which is words, not a name that means nothing to a player.
TEST_F(BagJourney, AnEmptyTabsNoteReadsAsWordsWhereTheTextTableLacksIt) {
    sandbox.access([](sandbox::Game& game, sandbox::Release&) {
        auto texts = game.content().table("language");
        std::vector<std::string> notes;
        for (const auto& [key, text] : texts.members()) {
            if (text.toText().starts_with("No spare equipment")) notes.push_back(key);
        }
        for (const auto& key : notes) texts.erase(key);
        game.content().setTable("language", texts);
    });
    give({{60041, 12}});
    openBag();
    EXPECT_FALSE(shows("bagNoEquip"));
    EXPECT_TRUE(shows("背包中没有空闲装备"));
    // The note that the table lacks is the one asked for in vain.
    EXPECT_EQ(missing.size(), 1u);
    missing.clear();
}

TEST_F(BagJourney, AnEmptyTabSaysHowToFillItUntilSomethingComes) {
    give({{60041, 12}});
    openBag();
    screenshot("ROLE_BAG_PANEL_empty");
    EXPECT_TRUE(shows("No spare equipment yet."));
    EXPECT_TRUE(has("slotFrames"));

    tap("bbag_debris");
    tap("compose_60041");
    ASSERT_TRUE(has("70005"));
    EXPECT_FALSE(shows("No spare equipment yet."));
}

TEST_F(BagJourney, APieceOfTheBagShowsItsCardWithoutButtons) {
    give({{70001, 1}});
    openBag();
    tap("70001");
    ASSERT_TRUE(has("equipInfoPop"));
    screenshot("EquipInfoPop_bag");
    EXPECT_FALSE(has("equipPopButton"));
    // Rank, the text of ranks, step.
    EXPECT_TRUE(shows("0★0"));
    tapAt({320, 500});
    EXPECT_FALSE(has("equipInfoPop"));
    EXPECT_EQ(panel(), PanelRemark::ROLE_BAG_PANEL);
}

TEST_F(BagJourney, ComposingAHeroPresentsIt) {
    give({{380010, 21}});
    openBag();
    Lifetime listener;
    std::vector<std::string> presented;
    newHeroPopupAsked().connect(listener, [&](const std::string& id) { presented.push_back(id); });

    tap("bbag_debris");
    tap("compose_380010");
    EXPECT_THAT(presented, ElementsAre("40010"));
    EXPECT_EQ(owned(sandbox::section::Hero, "heros", "40010"), 1);
    EXPECT_EQ(sandbox.role().amount(380010), 1);
    // The hero is owned now, so its last shard only shows its count, and the tab stays.
    EXPECT_TRUE(has("debris_380010"));
    EXPECT_FALSE(has("compose_380010"));
}

TEST_F(BagJourney, ShardPopupsTellWhereTheyAreFoundOrWhatTheyAre) {
    give({{380010, 3}, {380011, 1}, {380006, 4}});
    clearStagesUpTo(350001);
    openBag();
    tap("bbag_debris");

    // A shard of a hero that the player lacks: where it drops.
    tap("debris_380011");
    screenshot("StuffInfoPop");
    EXPECT_TRUE(shows("Found in") && shows("Rowena Fragment") && shows("Elite") && shows("not yet open"));
    // The label's own leading blank keeps its first letter clear of the icon's frame.
    EXPECT_EQ(textBox(" Owned:").origin(), (Point{270, 360}));
    EXPECT_EQ(textBox("Found in").origin(), (Point{270, 415}));
    EXPECT_EQ(textBox("Rowena Fragment").origin(), (Point{300, 330}));
    // The item's own icon, as large as in the bag's grid, centred where the card puts it.
    EXPECT_EQ(areaOf("stuffInfoIcon").center(), (Point{230, 360}));
    EXPECT_EQ(areaOf("stuffInfoIcon").width, areaOf("debris_380011").width);
    EXPECT_EQ(areaOf("tip_bg"), (Rect{147.5, 286.5, 345, 427}));
    tapAt({320, 800});
    EXPECT_FALSE(shows("Found in"));

    // A shard of an owned hero that no stage drops: what it is.
    tap("debris_380006");
    screenshot("ItemInfoPop");
    EXPECT_TRUE(shows("Garrick Fragment") && shows(" Owned:") && shows("Elite stages"));
    EXPECT_EQ(textBox(" Owned:").origin(), (Point{270, 360}));
    EXPECT_EQ(areaOf("itemInfoIcon").center(), (Point{230, 360}));
    EXPECT_EQ(areaOf("itemInfoIcon").width, areaOf("debris_380006").width);
    EXPECT_EQ(textBox("Gather twenty to summon Garrick."), (Rect{170, 440, 300, 180}));
    EXPECT_EQ(areaOf("tip_bg").center(), (Point{320, 500}));
    tapAt({320, 480});
    EXPECT_FALSE(shows("Garrick Fragment"));

    // A cleared stage leads to its details, and back to the bag.
    tap("debris_380010");
    EXPECT_FALSE(shows("not yet open"));
    tapText("Elite", 0);
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_CONTENT_PANEL);
    EXPECT_FALSE(shows("Found in"));
    // After a fight from there, the home world comes back to the bag.
    EXPECT_EQ(QMGame::gameStage().curWorld()->tempShowPanel, PanelRemark::ROLE_BAG_PANEL);
    tap("btn_hero_back");
    EXPECT_EQ(panel(), PanelRemark::ROLE_BAG_PANEL);
}

TEST_F(BagJourney, AStageOpenedOverTheEvolveScreenSlidesTheHomeBarsAwayUntilItIsLeft) {
    give({{380010, 3}});
    clearStagesUpTo(350001);
    goHome();
    openPanel(PanelRemark::HERO_UPRANK_PANEL);
    settle();
    StuffInfoPop::instanse().showItem(ItemModel("380010"));
    frames(2);
    EXPECT_TRUE(has("homePageBtn"));
    tapText("Elite", 0);
    wait(1);
    EXPECT_EQ(panel(), PanelRemark::PVE_RAID_CONTENT_PANEL);
    EXPECT_FALSE(has("homePageBtn"));
    EXPECT_EQ(QMGame::gameStage().curWorld()->tempShowPanel, PanelRemark::HERO_UPRANK_PANEL);

    // And back on the evolve screen, they slide in again.
    tap("btn_hero_back");
    wait(1);
    EXPECT_EQ(panel(), PanelRemark::HERO_UPRANK_PANEL);
    EXPECT_TRUE(has("homePageBtn"));
}

TEST_F(BagJourney, LeavingAndReopeningLaysTheShardsOutAlike) {
    give({{380010, 3}, {380011, 1}, {380012, 1}, {380013, 1}, {380014, 1}, {380015, 1}, {60041, 1}});
    openBag();
    tap("bbag_debris");
    const auto first = areaOf("debris_sepLine_4");
    // Six hero shards take two lines, so the second divider is below both.
    EXPECT_GT(first.y, areaOf("debris_380015").bottom());
    tap("btn_hero_back");
    tap("beibao");
    tap("bbag_debris");
    EXPECT_EQ(areaOf("debris_sepLine_4"), first);
}

TEST_F(BagJourney, ItemPopupButtonsStandInOneCentredRowAndActBeforeClosing) {
    goHome();
    std::vector<std::string> pressed;
    make<ItemInfoPop>(ItemModel("60011"),
                      ItemInfoPop::Buttons{{std::string(ItemInfoPop::BUY), [&] { pressed.push_back("buy"); }},
                                           {"shouchu", [&] { pressed.push_back("other"); }}})
        ->show();
    frames(2);
    screenshot("ItemInfoPop_buttons");
    EXPECT_FALSE(shows("Found at"));
    const auto buy = areaOf("duihuan");
    const auto other = areaOf("shouchu");
    EXPECT_TRUE(shows("Trade") && shows("Sell"));
    EXPECT_LT(buy.center().x, other.center().x);
    EXPECT_NEAR((buy.center().x + other.center().x) / 2, 320, 1);
    tap("shouchu");
    EXPECT_THAT(pressed, ElementsAre("other"));
    EXPECT_FALSE(shows("Worn Tome"));
}

TEST_F(BagJourney, ItemPopupOfAFragmentOfAHeroNotOwnedCountsTowardsComposing) {
    give({{380015, 3}});
    openBag();
    tap("bbag_debris");
    tap("debris_380015");
    screenshot("ItemInfoPop_shards");
    EXPECT_TRUE(shows(" Shards: 3/20"));
    EXPECT_FALSE(shows(" Owned:"));
    EXPECT_EQ(textBox(" Shards: 3/20").origin(), (Point{270, 360}));
    // It takes the place of the label, and so its colour, not that of the count it stands in for.
    const auto texts = visible();
    const auto shards = std::ranges::find_if(texts, [](const Sighting& sighting) {
        const auto* text = dynamic_cast<const QMQuadText*>(sighting.object);
        return text && text->text() == " Shards: 3/20";
    });
    ASSERT_NE(shards, texts.end());
    EXPECT_EQ(static_cast<const QMQuadText*>(shards->object)->color(), 0xFFFFFFu);
}

TEST_F(BagJourney, TheMapsBagButtonLeadsBackToTheMap) {
    give({{60011, 2}});
    goToMap();
    const auto map = panel();
    tap("btn_pve_bag");
    EXPECT_EQ(panel(), PanelRemark::ROLE_BAG_PANEL);
    tap("bbag_props");
    screenshot("ROLE_BAG_PANEL_map");
    EXPECT_TRUE(has("60011"));
    tap("btn_hero_back");
    wait(1);
    EXPECT_EQ(panel(), map);
    EXPECT_TRUE(has("btn_pve_bag"));
}

TEST_F(BagJourney, StageDropsOpenTheirPopup) {
    goHome();
    itemPopupAsked().emit("60021");
    frames(2);
    EXPECT_TRUE(shows("Wolf Fang"));
    EXPECT_TRUE(shows("Found in") && shows("Trouble at the Mill")) << "the stages that drop it";
    EXPECT_FALSE(shows("tavern"));
}

TEST_F(BagJourney, AnItemThatNoStageDropsSaysWhereItComesFrom) {
    openBag();
    tap("bbag_props");
    tap("60002");
    frames(2);
    screenshot("ItemInfoPop_sweepTicket");
    EXPECT_TRUE(shows("Sweep Ticket"));
    EXPECT_TRUE(shows("the shop"));
    EXPECT_FALSE(shows("tavern"));
}

class SellingJourney : public BagJourney {
protected:
    void openSelling() {
        give({{70001, 1}, {70004, 1}, {60011, 3}, {60031, 1}});
        openBag();
        tap("btn_bag_sell");
        ASSERT_EQ(panel(), PanelRemark::BAG_SOLD_PANEL);
    }

    std::string total() const {
        for (const auto& [object, area] : visible()) {
            if (object->name() == "soldTotal") return dynamic_cast<const QMBitmapText&>(*object).text();
        }
        return "";
    }

    double gold() { return sandbox.role().amount(itemId::Gold); }
};

TEST_F(SellingJourney, PicksFromBothTabsGoOutInOneSale) {
    openSelling();
    // A piece without a price is not offered.
    EXPECT_TRUE(has("70001"));
    EXPECT_FALSE(has("70004"));
    const double before = gold();
    // With nothing picked the sell button keeps its one look; its tap says why nothing happens.
    const auto buttonColour = [&] {
        for (const auto& seen : visible()) {
            if (const auto* image = dynamic_cast<const Image*>(seen.object); image && image->name() == "btn_bag_sell")
                return image->color();
        }
        return 0u;
    };
    EXPECT_EQ(buttonColour(), 0xFFFFFFu);
    tap("btn_bag_sell");
    EXPECT_EQ(gold(), before);
    EXPECT_TRUE(shows("Pick what to sell first.")) << "a sale of nothing says why nothing happens";
    wait(1);

    tap("70001");
    tap("70001");
    EXPECT_EQ(total(), "200");
    tap("_bbag_props");
    for (int taps = 0; taps < 5; ++taps) tap("60011");
    EXPECT_EQ(total(), "320");
    screenshot(PanelRemark::BAG_SOLD_PANEL);
    tap("_img_equip");
    EXPECT_TRUE(has("soldCount"));

    tap("btn_bag_sell");
    EXPECT_EQ(gold(), before + 320);
    EXPECT_EQ(owned(sandbox::section::Equip, "equips", "70001"), 0);
    EXPECT_EQ(sandbox.role().amount(60011), 0);
    EXPECT_EQ(total(), "0");
    EXPECT_FALSE(has("70001") || has("soldCount"));
    tap("_bbag_props");
    EXPECT_FALSE(has("60011"));
    EXPECT_TRUE(has("60031"));
}

TEST_F(SellingJourney, APricelessPropAddsNothingAndStaysWhenTheRestAreSold) {
    openSelling();
    tap("_bbag_props");
    tap("60011");
    tap("60031");
    EXPECT_EQ(total(), "40");
    const double before = gold();
    tap("btn_bag_sell");
    EXPECT_EQ(gold(), before + 40);
    EXPECT_EQ(sandbox.role().amount(60011), 2);
    EXPECT_EQ(sandbox.role().amount(60031), 1);
    EXPECT_EQ(total(), "0");
    EXPECT_FALSE(has("soldCount"));
    EXPECT_TRUE(has("60031"));
}

TEST_F(SellingJourney, ARefusedSaleClearsThePicks) {
    openSelling();
    tap("_bbag_props");
    tap("60011");
    // As when the props were spent elsewhere in the meantime.
    sandbox.failCommand(VeyraRpcTypes::OR_Type_Sold, Fault::refuse(sandbox::Refusal::NotEnough));
    const double before = gold();
    tap("btn_bag_sell");
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(sandbox.role().amount(60011), 3);
    EXPECT_EQ(total(), "0");
    EXPECT_FALSE(has("soldCount"));

    EXPECT_TRUE(shows("You do not have enough."));
    screenshot("BAG_SOLD_PANEL_refused");
    wait(1);
    tap("btn_hero_back");
    EXPECT_EQ(panel(), PanelRemark::ROLE_BAG_PANEL);
}

}
}
