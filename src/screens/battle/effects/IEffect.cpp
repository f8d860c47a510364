/*
 * Carries an effect from its request to its release: start() takes the hold on the step and waits
 * out the delay, appear() hands over to the subclass's show(), and onRelease() gives back the hold
 * and the marks.
 */
#include "screens/battle/effects/IEffect.h"

#include <cmath>

#include "ui/Controls.h"

namespace veyra {

void IEffect::start() {
    // Taken before the delay, so the battle's step waits through that too.
    if (holdsStep()) hold_ = fightStage().holdStep("effect");
    if (delay() <= 0) return appear();
    setVisible(false);
    layer().addChild(refOf(this));
    delayCall(delay(), [this] { appear(); });
}

void IEffect::appear() {
    setVisible(true);
    layer().addChild(refOf(this));
    show();
}

void IEffect::onRelease() {
    releaseStep();
    // Marks lie in other layers, so they don't go with the effect's own children.
    for (const auto& mark : std::exchange(marks_, {})) mark->release();
    QMSprite::onRelease();
}

double IEffect::number(std::string_view field, double fallback) const {
    // A zero counts as not given: a "scale" of 0 with the fallback 1 yields 1.
    const double value = row()[field].toNumber();
    return std::isfinite(value) && value != 0 ? value : fallback;
}

QMSprite& IEffect::groundOrEffectLayer() const {
    return row()["di"].truthy() ? *fightStage().skillBGContainer : *fightStage().mcContainer;
}

double IEffect::sideX(Team team, double attackerX) {
    return team == Team::Attacker ? attackerX : kDesignArea.width - attackerX;
}

Ref<QMImage> IEffect::addMark(QMSprite& layer, std::string_view picture, Point position, double scale) {
    const auto mark = layer.addImage(picture, position, {.isRePivot = true});
    mark->setScale(scale);
    mark->setAlpha(0);
    return marks_.emplace_back(mark);
}

Ref<QMMovieClip> IEffect::addPiece(std::string_view clip, Point position, double scale) {
    auto piece = addClip(clip, position, {.isRePivot = true});
    piece->setScale(scale);
    return piece;
}

void IEffect::releaseAfter(double seconds) {
    delayCall(seconds, [this] { release(); });
}

void IEffect::releaseOnComplete(EventDispatcher& animation) {
    animation.addEventListener(kComplete, this, [this] { release(); });
}

}
