/*
 * Builds a wave's background from its config row, with an optional foreground that lives in
 * another layer and so has to be released separately.
 */
#include "screens/battle/stage/FightMap.h"

#include "config/GameData.h"
#include "screens/battle/stage/FightStage.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Point kForegroundCenter{320, 550};
constexpr double kForegroundScale = 2;

}

FightMap::FightMap(std::int32_t id)
    : FightMap(id, FightStage::instance() ? FightStage::instance()->mapClipContainer.get() : nullptr) {}

FightMap::FightMap(std::int32_t id, QMSprite* foregroundLayer) : id_(id) {
    if (id < 0) return;
    config_ = GameData::getItemConfig(id);
    addImage(config_["map"].toText());
    // Has to follow addImage(). With the pivot in the middle, changeMap() mirrors the picture in
    // place.
    QMutils::rePivot(*this);
    setPosition(kDesignCenter);
    if (!config_["clip"].truthy() || !foregroundLayer) return;
    foreground_ = foregroundLayer->addImage(config_["clip"].toText(), kForegroundCenter,
                                            {.isRePivot = true, .scale = kForegroundScale});
}

void FightMap::onRelease() {
    // It is a child of the foreground layer, so releasing this map's own children wouldn't reach
    // it.
    if (foreground_) foreground_->release();
    QMSprite::onRelease();
}

}
