#include "screens/hero/GrowLevelPop.h"

#include <fmt/core.h>

#include "model/GameConfig.h"
#include "screens/campaign/PveWorld.h"
#include "screens/hero/GrowUpPop.h"
#include "support/Singleton.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr double kHeight = 320;

/// The popup that waits for the world a fight other than a campaign one goes back to.
struct Waiting {
    Ref<GrowLevelPop> popup;
};

}

void GrowLevelPop::init() {
    setName("levelUp");
    const auto& level = GameConfig::instance().role.expData;
    const auto rise = [&](std::string_view caption) {
        return GrowthRow{Language::getTextFromId(caption), Language::level(level.lv - 1), Language::level(level.lv)};
    };
    build(GrowUpPop::LEVELUP_SUCCESS, kHeight,
          {rise("zhsdj"), rise("pl_heroLvMax"), {Language::getTextFromId("jiangli")}}, level.lvUpAwd);
}

void GrowLevelPop::show() {
    auto& stage = QMGame::gameStage();
    if (!stage.curWorldNamed(WorldName::Fight)) return BaseGrowPop::show();
    // A campaign fight goes back to the map, which shows it among what waits for the fight's end. Any other fight
    // goes back elsewhere, and the map might not show for long: there it waits for the next world to show.
    if (const auto pve = PveWorld::instance(); pve && stage.prevWorldIs(WorldName::Pve)) {
        pve->queueDic[PveWorld::level_up] = [popup = refOf(this)] { popup->show(); };
        return;
    }
    // As on the map, only the latest level waits: it replaces one that a rise earlier in the fight left waiting.
    auto& waiting = singleton<Waiting>().popup;
    if (waiting) stage.removeEventListener(WorldEvent::Show_World_Complete_Event, waiting.get());
    waiting = refOf(this);
    stage.addEventListener(WorldEvent::Show_World_Complete_Event, this, [self = refOf(this)] {
        auto& shown = QMGame::gameStage();
        if (shown.curWorldNamed(WorldName::Fight)) return;
        // Dropping the listener drops this closure, so the popup is held outside it.
        const auto popup = self;  // NOLINT(performance-unnecessary-copy-initialization): outlives the closure
        shown.removeEventListener(WorldEvent::Show_World_Complete_Event, popup.get());
        singleton<Waiting>().popup.reset();
        popup->BaseGrowPop::show();
    });
}

void GrowLevelPop::remove() {
    BaseGrowPop::remove();
    if (const auto pve = PveWorld::instance()) pve->onFightEnd();
}

}
