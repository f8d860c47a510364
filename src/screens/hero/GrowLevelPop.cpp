#include "screens/hero/GrowLevelPop.h"

#include <fmt/core.h>

#include "model/GameConfig.h"
#include "screens/campaign/PveWorld.h"
#include "screens/hero/GrowUpPop.h"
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
    build(GrowUpPop::LEVELUP_SUCCESS, kHeight,
          {rise("zhsdj"), rise("pl_heroLvMax"), {Language::getTextFromId("jiangli")}}, level.lvUpAwd);
}

void GrowLevelPop::show() {
    if (!QMGame::gameStage().curWorldNamed(WorldName::Fight)) return BaseGrowPop::show();
    // Whatever the fight, the popup waits for the campaign map's next show, among what waits for a fight's end there.
    // Only the latest level waits: it replaces one that a rise earlier in the fight left waiting.
    if (const auto pve = PveWorld::instance()) {
        pve->queueDic[PveWorld::level_up] = [popup = refOf(this)] { popup->show(); };
    }
}

void GrowLevelPop::hide() {
    const auto self = refOf(this);
    BaseGrowPop::hide();
    release();
    if (const auto pve = PveWorld::instance()) pve->onFightEnd();
}

}
