/*
 * Draws a unit as two layers, the skeleton at child index 0 and the buff clips above it. Actions
 * go straight to the skeleton. Whether it can be seen is worked out afresh in updateAvaVisibility
 * from the stored states and the hiding job, so a change to either has to be followed by that
 * call.
 */
#include "screens/battle/stage/UnitFigure.h"

#include <algorithm>
#include <utility>

#include "config/GameData.h"
#include "support/Log.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

/// What a buff type that names a clip without a row writes to the debug output.
constexpr std::string_view kBadStateField = "BuffItem:配置文件-BuffType有错误字段值";

}

void UnitFigure::init() {
    QMSprite::init();
    // The layer must exist before changeAva, which ends by setting its visibility.
    stateLayer_ = addSprite();
    changeAva(config_);
    faceEnemy();
}

void UnitFigure::changeAva(Value config) {
    config_ = std::move(config);
    if (ava_) ava_->release();
    // Index 0 keeps a new skeleton under the buff clips, and the update below keeps it hidden if
    // the old one was.
    ava_ = addChildAt(make<HeroAva>(config_), 0);
    ava_->stand();
    updateAvaVisibility();
}

void UnitFigure::act(std::string_view action, std::optional<double> duration) {
    // Drops what an earlier actThenStand left behind, or the end of this action would switch to
    // standing.
    ava_->removeEventListener(kComplete, this, &UnitFigure::stand);
    ava_->act(action, duration);
}

void UnitFigure::actThenStand(std::string_view action, std::optional<double> duration) {
    act(action, duration);
    // Added after act, which would remove it again.
    ava_->addEventListener(kComplete, this, &UnitFigure::stand);
}

void UnitFigure::walkTo(double x, double seconds, std::string_view gait) {
    halt();
    act(gait);
    tween(this, seconds).to(prop::x, x).onComplete(this, [this] { stand(); });
}

void UnitFigure::hideFor(double seconds) {
    hiding_.cancel();
    hiding_ = delayCall(seconds, [this] { updateAvaVisibility(); });
    updateAvaVisibility();
}

void UnitFigure::showState(const std::string& id) {
    // A state shown twice has one clip, so a single removeState ends it.
    if (id.empty() || states_.contains(id)) return;
    const Value row = GameData::getItemConfig(id);
    if (!row.truthy()) {
        logDebug("{}", kBadStateField);
        return logMissing("buff state", id);
    }

    const Point place{row["x"].toInt() * boneScale(), row["y"].toInt() * boneScale()};
    ClipOptions options{.isRePivot = true};
    if (row["fps"].toInt() > 0) options.fps = row["fps"].toInt();
    const auto clip = stateLayer_->addClip(row["mcName"].toText(), place, options);
    clip->setScale(boneScale());
    states_[id] = {clip, row["removeAva"].truthy()};
    updateAvaVisibility();
}

void UnitFigure::removeState(const std::string& id) {
    if (const auto state = states_.extract(id)) {
        state.mapped().clip->release();
    } else if (!id.empty() && !GameData::getItemConfig(id).truthy()) {
        logDebug("{}", kBadStateField);
    }
    updateAvaVisibility();
}

void UnitFigure::removeAllStates() {
    for (const auto& [id, state] : std::exchange(states_, {})) state.clip->release();
    updateAvaVisibility();
}

void UnitFigure::onRelease() {
    // Needs ava_ and stateLayer_, so it runs before the base class lets go.
    removeAllStates();
    QMSprite::onRelease();
}

void UnitFigure::updateAvaVisibility() {
    const bool replaced = std::ranges::any_of(states_, [](const auto& state) { return state.second.hidesAva; });
    ava_->setVisible(!replaced && !hiding_.active());
    stateLayer_->setVisible(!hiding_.active());
}

}
