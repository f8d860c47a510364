#include "screens/battle/stage/UnitFigure.h"

#include <algorithm>

#include "config/GameData.h"
#include "support/Log.h"
#include "ui/Controls.h"

namespace veyra {

void UnitFigure::init() {
    QMSprite::init();
    stateLayer_ = addSprite();
    changeAva(config_);
    faceEnemy();
}

void UnitFigure::changeAva(Value config) {
    config_ = std::move(config);
    if (ava_) ava_->release();
    ava_ = addChildAt(make<HeroAva>(config_), 0);
    ava_->stand();
    updateAvaVisibility();
}

void UnitFigure::showState(const std::string& id) {
    if (id.empty() || states_.contains(id)) return;
    const Value row = GameData::getItemConfig(id);
    if (!row.truthy()) return logMissing("buff state", id);

    const Point place{row["x"].toInt() * boneScale(), row["y"].toInt() * boneScale()};
    ClipOptions options{.centered = true};
    if (row["fps"].toInt() > 0) options.fps = row["fps"].toInt();
    const auto clip = stateLayer_->addClip(row["mcName"].toText(), place, options);
    clip->setScale(boneScale());
    states_[id] = {clip, row["removeAva"].truthy()};
    updateAvaVisibility();
}

void UnitFigure::removeState(const std::string& id) {
    if (const auto state = states_.extract(id)) state.mapped().clip->release();
    updateAvaVisibility();
}

void UnitFigure::updateAvaVisibility() {
    ava_->setVisible(std::ranges::none_of(states_, [](const auto& state) { return state.second.hidesAva; }));
}

}
