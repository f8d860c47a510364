#include "config/GameData.h"
#include "model/item/EquipModel.h"
#include "platform/Directory.h"
#include "screens/activity/Screens.h"
#include "screens/arena/Screens.h"
#include "screens/bag/Screens.h"
#include "screens/campaign/Screens.h"
#include "screens/dungeon/Screens.h"
#include "screens/equipment/Screens.h"
#include "screens/formation/Screens.h"
#include "screens/hero/GrowthScreens.h"
#include "screens/hero/Screens.h"
#include "screens/hub/EmptyPanel.h"
#include "screens/hub/Screens.h"
#include "screens/mining/Screens.h"
#include "screens/mission/Screens.h"
#include "screens/pay/Screens.h"
#include "screens/relics/Screens.h"
#include "screens/result/Screens.h"
#include "screens/shop/Screens.h"
#include "screens/story/Screens.h"
#include "screens/summoner/Screens.h"
#include "support/Json.h"
#include "support/Text.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/UiFixture.h"
#include "ui/screen/PanelDispatcher.h"
#include "ui/screen/PanelRemark.h"

namespace veyra::testing {
namespace {

/// The guide opens panels by name alone, in whatever world is current. Here they have the real art and tables, but no
/// role and no replies behind them.
class PanelsByNameTest : public UiFixture {
protected:
    PanelsByNameTest() {
        setPackageDirectory(projectPath("build/package"));
        const Directory content(projectPath("sandbox/content"));
        for (const auto& file : content.list("")) {
            if (!file.ends_with(".json")) continue;
            GameData::loadTable(split(file, ".").front(), parseJson(content.read(file).valueOr("")).valueOr({}));
        }
        // Every feature's panels, each outside the world that usually holds it.
        activity::registerScreens();
        arena::registerScreens();
        bag::registerScreens();
        campaign::registerScreens();
        dungeon::registerScreens();
        equipment::registerScreens();
        formation::registerScreens();
        hero::registerGrowthScreens();
        hero::registerScreens();
        hub::registerScreens();
        mining::registerScreens();
        mission::registerScreens();
        pay::registerScreens();
        relics::registerScreens();
        result::registerScreens();
        shop::registerScreens();
        story::registerScreens();
        summoner::registerScreens();
    }

    /// Every request is refused, as by a server that has gone.
    void refuseRequests() {
        while (!server_->posts.empty()) {
            const auto post = std::move(server_->posts.front());
            server_->posts.pop_front();
            post.fail();
            step();
        }
    }

    Ref<ScriptedServer> server_ = ScriptedServer::install();
};

TEST_F(PanelsByNameTest, EveryPanelOpensWithoutParametersAndGoesWithoutATrace) {
    const auto names = PanelDispatcher::registeredPanels();
    ASSERT_FALSE(names.empty());
    std::vector<WeakRef<ActivePanel>> opened;
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        world().setActivePanel(name);
        advance(2);
        refuseRequests();
        ASSERT_TRUE(world().currentPanel());
        // The arena's ready panel without an opponent hands over to the choice of one, as it should.
        const auto expected = name == PanelRemark::PVP_READY_PANEL ? PanelRemark::PVP_ROLE_CHOOSE_PANEL : name;
        EXPECT_EQ(world().currentPanel()->name(), expected);
        opened.emplace_back(world().currentPanel());
        tapAt({320, 480});
        advance(1);
        refuseRequests();
        world().hideCurPanel(true);
        advance(2);
        EXPECT_EQ(root().touchableRemark(), 1);
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        EXPECT_TRUE(opened[index].expired()) << names[index] << " outlived its removal";
    }
}

TEST_F(PanelsByNameTest, AnEnemyPanelOpenedWithoutItsMineOffersOnlyTheWayBack) {
    for (const auto name : {PanelRemark::MINING_FIGHTWITHPLAYER_PANEL, PanelRemark::MINING_FIGHTWITHAI_PANEL}) {
        SCOPED_TRACE(name);
        world().setActivePanel(name);
        advance(2);
        // Its fight and search buttons would act on a mine that isn't there.
        EXPECT_EQ(find("miningfight"), nullptr);
        EXPECT_EQ(find("miningrefresh"), nullptr);
        tap("btn_hero_back");
        advance(2);
        refuseRequests();
        EXPECT_FALSE(world().currentPanel() && world().currentPanel()->name() == name);
        EXPECT_EQ(root().touchableRemark(), 1);
    }
}

TEST_F(PanelsByNameTest, APanelBuiltFromTheEntryOfTheScreenBeforeItReadsThatEntryAndNotItsOwn) {
    // The enchanting shows the lit steps of the piece that the details hold, whatever its own name holds.
    const auto held = make<EquipModel>("70005");
    held->fmStep = 3;
    const auto stale = make<EquipModel>("70005");
    stale->fmStep = 1;
    PanelDispatcher::setPanelParameters(PanelRemark::EQUIP_INFO_PANEL, held);
    PanelDispatcher::setPanelParameters(PanelRemark::EQUIP_ENCHANT_PANEL, stale);
    world().setActivePanel(PanelRemark::EQUIP_ENCHANT_PANEL);
    advance(2);
    refuseRequests();
    ASSERT_TRUE(world().currentPanel());
    int lit = 0;
    const std::function<void(const DisplayObject&)> count = [&](const DisplayObject& object) {
        if (object.name() == "enchantStoneLit") ++lit;
        if (const auto* container = dynamic_cast<const DisplayContainer*>(&object)) {
            for (const auto& child : container->children()) count(*child);
        }
    };
    count(*world().currentPanel());
    EXPECT_EQ(lit, 3);
}

// The collection by its own name brings in the equipment chooser's atlas and keeps it; its seat-filling variant has
// no atlas of that kind.
TEST_F(PanelsByNameTest, TheHeroCollectionKeepsTheChoosersAtlasAndItsVariantNeverLoadsIt) {
    const auto chooserWindowLoaded = [] { return QMutils::hasTexture("equipChooseBg"); };
    world().setActivePanel(PanelRemark::HERO_CHANGE_PANEL);
    advance(2);
    refuseRequests();
    EXPECT_FALSE(chooserWindowLoaded());

    world().setActivePanel(PanelRemark::HERO_CHECK_PANEL);
    advance(2);
    refuseRequests();
    EXPECT_TRUE(chooserWindowLoaded());
    world().setActivePanel(PanelRemark::EMPTY_PANEL);
    advance(2);
    EXPECT_TRUE(chooserWindowLoaded()) << "kept after the collection was released";
}

TEST_F(PanelsByNameTest, TheEmptyPanelIsAClassOfItsOwnWithNothingInIt) {
    const auto panel = PanelDispatcher::getPanelByString(PanelRemark::EMPTY_PANEL);
    EXPECT_TRUE(dynamic_cast<EmptyPanel*>(panel.get()));
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_FALSE(panel->inDelay());
}

}
}
