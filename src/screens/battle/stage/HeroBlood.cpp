#include "screens/battle/stage/HeroBlood.h"

#include <algorithm>

#include "screens/battle/stage/CroppedImage.h"
#include "support/Numbers.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr double kLayerHp = 50000;
constexpr Point kLayerOrigin{8, 3};
constexpr Point kSkullCenter{80, 9};
constexpr Point kRingCenter{-2, 9};
constexpr Point kRingInset{6, 5};
/// The armour's share that the ring shows before the unit first sets it.
constexpr double kFirstArmorShare = 0.5;
/// A bar's own size; its hero shows it at a size of its own.
constexpr double kScale = 1.3;
constexpr double kChangeSeconds = 0.2;
constexpr double kLingerSeconds = 1;

}

void HeroBlood::init() {
    QMSprite::init();
    setScale(kScale);
    addImage("heroBlood_di");
    for (std::size_t index = 0; index < layers_.size(); ++index) {
        layers_[index] = addImage("heroBlood_" + std::to_string(index), kLayerOrigin);
    }
    addImage("heroBlood_kuang");
    skull_ = addImage("heroBlood_kulou", kSkullCenter, {.isRePivot = true});

    // Turned so that it fills from the bottom up.
    const auto ring = addSprite(kRingCenter);
    ring->addImage("shieldDi");
    armor_ = ring->addChild(make<CroppedImage>(QMutils::getTexture("shieldBlood")), kRingInset);
    armor_->setShown(kFirstArmorShare, 1);
    ring->addImage("shieldKuang");
    QMutils::rePivot(*ring);
    ring->setRotation(-kPi / 2);

    setHp(maxHp_);
}

void HeroBlood::setHp(double hp) {
    hp_ = std::max(0.0, std::min(hp, maxHp_));
    const double fullLayer = std::min(maxHp_, kLayerHp);
    double rest = hp_;
    for (const auto& layer : layers_) {
        layer->setVisible(rest > 0);
        if (rest > 0) layer->setScaleX(layer == layers_.back() ? 1 : std::min(1.0, rest / fullLayer));
        rest -= kLayerHp;
    }
    skull_->setVisible(layers_.back()->visible());
}

void HeroBlood::setTargetHp(double hp) {
    QMGame::juggler().removeTweens(this);
    hiding_.cancel();
    // The bar that has changed last is drawn over those of its neighbours.
    if (auto* layer = parent()) layer->addChild(refOf(this));
    tween(this, kChangeSeconds).to(Property{&HeroBlood::hp, &HeroBlood::setHp}, hp).onComplete(this, [this] {
        changeEnd();
    });
}

void HeroBlood::changeEnd() {
    hiding_ = delayCall(kLingerSeconds, [this] {
        QMGame::juggler().removeTweens(this);
        removeFromParent();
    });
}

void HeroBlood::setArmor(double defence, double baseDefence) {
    armor_->setShown(baseDefence > 0 ? std::clamp(defence / baseDefence, 0.0, 1.0) : 0, 1);
}

}
