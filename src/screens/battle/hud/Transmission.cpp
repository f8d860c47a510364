/*
 * Switches the game clock between two paces and remembers the choice. The single instance outlives
 * each battle's controls, so it reads the stored pace again whenever it comes onto the stage and
 * puts the clock back to 1 when it leaves. Both applyStored() and toggle() keep the pace in force
 * in the second place of cycle_ and the next one in the first.
 */
#include "screens/battle/hud/Transmission.h"

#include "model/GameConfig.h"
#include "net/LocalBackUp.h"
#include "support/Singleton.h"
#include "ui/Controls.h"
#include "ui/popup/PromptPop.h"

namespace veyra {

struct Transmission::Speed {
    /// Of the picture, and what is stored.
    std::string_view name;
    double playSpeed;
};

namespace {

constexpr Transmission::Speed kNormal{"transmission_speed_num_1", 1.2};
constexpr Transmission::Speed kFast{"transmission_speed_num_2", 1.7};

}

Ref<Transmission> Transmission::instance() {
    return refOf(&singleton<Transmission>());
}

void Transmission::init() {
    QMSprite::init();
    setName("speed");
    setTouchGroup(true);
    tag_ = addImage("transmission_speed_tag");
    number_ = addImage(kNormal.name);
    number_->setPosition({0.9 * tag_->width(), (tag_->height() - number_->height()) / 2});

    onTap(refOf(this), [this] { toggle(); });
    applyStored();
    addEventListener(kAddedToStage, this, &Transmission::applyStored);
    addEventListener(kRemovedFromStage, this, [] { QMGame::juggler().playSpeed = 1; });
}

/// Anything but the fast speed's name counts as the normal speed.
void Transmission::applyStored() {
    const bool fast = LocalBackUp::getData(backup::BattleSpeed).toText() == kFast.name;
    const Speed& stored = fast ? kFast : kNormal;
    cycle_ = {fast ? &kNormal : &kFast, &stored};
    apply(stored);
}

void Transmission::toggle() {
    if (!GameConfig::instance().role.speedSwitch) return showPrompt("加速功能将在6级开启");
    // This refers to one of the two constants, not to the array's element, so it stays valid while
    // cycle_ is turned round.
    const Speed& next = *cycle_[0];
    cycle_ = {cycle_[1], &next};
    apply(next);
    // applyStored() compares this name with kFast's, so renaming that picture would make older
    // stored choices count as normal.
    LocalBackUp::setData(backup::BattleSpeed, next.name);
}

void Transmission::apply(const Speed& speed) {
    QMGame::juggler().playSpeed = speed.playSpeed;
    number_->setPicture(speed.name);
}

}
