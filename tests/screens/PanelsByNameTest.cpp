#include "config/GameData.h"
#include "platform/Directory.h"
#include "screens/campaign/Screens.h"
#include "screens/dungeon/Screens.h"
#include "screens/formation/Screens.h"
#include "screens/hub/Screens.h"
#include "screens/mission/Screens.h"
#include "screens/result/Screens.h"
#include "screens/story/Screens.h"
#include "screens/summoner/Screens.h"
#include "support/Json.h"
#include "support/Text.h"
#include "tests/support/ScriptedServer.h"
#include "tests/ui/UiFixture.h"
#include "ui/screen/PanelDispatcher.h"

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
        campaign::registerScreens();
        dungeon::registerScreens();
        formation::registerScreens();
        hub::registerScreens();
        mission::registerScreens();
        result::registerScreens();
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
        EXPECT_EQ(world().currentPanel()->name(), name);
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

}
}
