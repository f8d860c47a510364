#include "screens/battle/stage/HeroBlood.h"

#include <algorithm>

#include "support/Numbers.h"
#include "ui/Controls.h"
#include "ui/widget/ProgressClipBar.h"

namespace veyra {
namespace {

constexpr double kLayerHp = 50000;
constexpr Point kLayerOrigin{8, 3};
constexpr Point kSkullCenter{80, 9};
constexpr Point kRingCenter{-2, 9};
constexpr Size kRingSize{23, 23};
constexpr Point kRingInset{6, 5};
/// What the ring shows before the unit first sets it.
constexpr double kFirstArmorPercent = 50;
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

    shield = addChild(make<ProgressClipBar>(
                          kRingSize, "shieldBlood",
                          BarOptions{.offset = kRingInset, .border = "shieldKuang", .bg = "shieldDi", .cropped = true}),
                      kRingCenter);
    // About the middle of its background, which begins the inset before the bar; then turned so that it fills from
    // the bottom up.
    QMutils::rePivot(*shield);
    shield->setPivot({shield->pivotX() - kRingInset.x, shield->pivotY() - kRingInset.y});
    shield->setRotation(-kPi / 2);
    shield->setIndex(kFirstArmorPercent);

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
    shield->setIndex(baseDefence > 0 ? 100 * defence / baseDefence : 0);
}

}
