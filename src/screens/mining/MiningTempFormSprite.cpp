#include "screens/mining/MiningTempFormSprite.h"

#include <utility>

#include "screens/mining/MiningFormKinds.h"
#include "ui/buttons/QMButton.h"

namespace veyra {
namespace {

// Among the seats, which slide with the summoner.
constexpr Point kCommitButton{320, 460};

}

Ref<FormKind> MiningTempFormSprite::kindOf(SpriteType type) {
    return type == SpriteType::Sprite_Type_Attack ? miningForm::attack() : miningForm::garrison();
}

void MiningTempFormSprite::init() {
    FormSprite::init();
    // Without a summoner to choose there is no button: a garrison whose summoners all defend mines is only given up.
    if (type == SpriteType::Sprite_Type_Attack) {
        addCommitButton("btn_form_battle", kCommitButton, [this] { onCommit(); }, {.sound = "se_btn_battle_start"});
    } else {
        addCommitButton("click_to_defense", kCommitButton, [this] { onCommit(); });
    }
}

void MiningTempFormSprite::summonersChosen(const FormKind::Summoners& summoners) {
    liveS_ = summoners.liveS;
    deadS_ = summoners.deadS;
}

/// The button goes first, so that no commit can start while the carousel and the seats are let go.
void MiningTempFormSprite::onRelease() {
    if (const auto button = std::exchange(btn_fight, nullptr)) button->release();
    FormSprite::onRelease();
}

}
