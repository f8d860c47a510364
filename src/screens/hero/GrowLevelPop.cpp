#include "screens/hero/GrowLevelPop.h"

#include <fmt/core.h>

#include "model/GameConfig.h"
#include "screens/campaign/PveWorld.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr double kHeight = 320;

}

void GrowLevelPop::init() {
    setName("levelUp");
    const auto& level = GameConfig::instance().role.expData;
    const auto rise = [&](std::string_view caption) {
        return GrowthRow{Language::getTextFromId(caption), Language::level(level.lv - 1), Language::level(level.lv)};
    };
    build("tip_title_levelUp", kHeight, {rise("zhsdj"), rise("pl_heroLvMax"), {Language::getTextFromId("jiangli")}},
          level.lvUpAwd);
}

void GrowLevelPop::show() {
    auto& stage = QMGame::gameStage();
    if (!stage.curWorldIs(WorldName::Fight)) return BaseGrowPop::show();
    // A campaign fight goes back to the map, which shows it among what waits for the fight's end. Any other fight
    // goes back elsewhere, and the map might not show for long: there it waits for the next world to show.
    if (const auto pve = PveWorld::instance(); pve && stage.prevWorldIs(WorldName::Pve)) {
        pve->queueDic[PveWorld::level_up] = [popup = refOf(this)] { popup->show(); };
        return;
    }
    stage.addEventListener(WorldEvent::Show_World_Complete_Event, this, [self = refOf(this)] {
        auto& shown = QMGame::gameStage();
        if (shown.curWorldIs(WorldName::Fight)) return;
        // Dropping the listener drops this closure, so the popup is held outside it.
        const auto popup = self;  // NOLINT(performance-unnecessary-copy-initialization): outlives the closure
        shown.removeEventListener(WorldEvent::Show_World_Complete_Event, popup.get());
        popup->BaseGrowPop::show();
    });
}

void GrowLevelPop::remove() {
    BaseGrowPop::remove();
    if (const auto pve = PveWorld::instance()) pve->onFightEnd();
}

}
