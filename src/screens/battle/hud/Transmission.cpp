#include "screens/battle/hud/Transmission.h"

#include "model/GameConfig.h"
#include "net/LocalBackUp.h"
#include "support/Singleton.h"
#include "ui/Controls.h"
#include "ui/popup/PromptPop.h"

namespace veyra {
namespace {

struct Speed {
    /// Of the picture, and what is stored.
    std::string_view name;
    double playSpeed;
};

constexpr Speed kNormal{"transmission_speed_num_1", 1.2};
constexpr Speed kFast{"transmission_speed_num_2", 1.7};

}

Ref<Transmission> Transmission::instance() {
    return refOf(&singleton<Transmission>());
}

void Transmission::init() {
    QMSprite::init();
    setName("speed");
    setTouchGroup(true);
    const auto tag = addImage("transmission_speed_tag");
    number_ = addImage(kNormal.name);
    number_->setPosition({0.9 * tag->width(), (tag->height() - number_->height()) / 2});

    onTap(refOf(this), [this] { toggle(); });
    const auto applyStored = [this] { apply(LocalBackUp::getData(backup::BattleSpeed).toText() == kFast.name); };
    applyStored();
    addEventListener(kAddedToStage, this, applyStored);
    addEventListener(kRemovedFromStage, this, [] { QMGame::juggler().playSpeed = 1; });
}

void Transmission::toggle() {
    if (!GameConfig::instance().role.speedSwitch) return showPrompt("加速功能将在6级开启");
    apply(!fast_);
    LocalBackUp::setData(backup::BattleSpeed, (fast_ ? kFast : kNormal).name);
}

void Transmission::apply(bool fast) {
    fast_ = fast;
    const Speed& speed = fast ? kFast : kNormal;
    QMGame::juggler().playSpeed = speed.playSpeed;
    number_->setPicture(speed.name);
}

}
