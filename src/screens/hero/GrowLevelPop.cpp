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
    const auto pve = PveWorld::instance();
    if (!QMGame::gameStage().curWorldIs(WorldName::Fight) || !pve) return BaseGrowPop::show();
    pve->queueDic[PveWorld::level_up] = [popup = refOf(this)] { popup->show(); };
}

void GrowLevelPop::remove() {
    BaseGrowPop::remove();
    if (const auto pve = PveWorld::instance()) pve->onFightEnd();
}

}
