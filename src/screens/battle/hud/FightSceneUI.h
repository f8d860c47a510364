#pragma once

#include <array>

#include "battle/Battle.h"
#include "battle/Player.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class FightButton;

/// The controls over a battle: the attacking summoner with its six skill buttons, named "skill0" to "skill5" after
/// Player's slots, the speed toggle and the title.
class FightSceneUI : public QMSprite {
public:
    explicit FightSceneUI(Battle& battle) : battle_(battle) {}

    /// Shows the state that the summoner's skills start with, once the battle has begun.
    void bindSkills();
    FightButton& button(int slot) const { return *buttons_.at(static_cast<std::size_t>(slot)); }
    /// The battle has queued that slot's skill by itself.
    void autoCast(int slot);
    void changeStepText(int wave, int waves);

protected:
    void init() override;

private:
    void initSummoner();
    void initExclusive();
    void initDragon();
    void initOther();
    void addSkillButton(int slot, std::string skillId, bool usable);
    void onSkillPressed(int slot);

    Battle& battle_;
    std::array<Ref<FightButton>, Player::kSlotCount> buttons_;
    Ref<QMQuadText> title_;
};

}
