#pragma once

#include <array>

#include "battle/Battle.h"
#include "battle/Player.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

class FightButton;
class FightDragonBtn;
class FightExSkillBtn;
class FightRoleSkillBtn;

/// The controls over a battle: the attacking summoner with its six skill buttons, named "skill0" to "skill5" after
/// Player's slots, the speed toggle and the title.
class FightSceneUI : public QMSprite {
public:
    explicit FightSceneUI(Battle& battle) : battle_(battle) {}

    /// Shows the state that the summoner's skills start with, once the battle has begun.
    void bindSkills();
    FightButton& button(int slot) const;
    /// The button of an exclusive piece's slot; null for another slot.
    FightExSkillBtn* exclusiveButton(int slot) const;
    /// A summoner of either side has queued that slot's skill by itself, which presses this button without a tap.
    void autoCast(int slot);
    void changeStepText(int wave, int waves);
    /// The controls as a step of a queue: they need nothing to be ready, so this does nothing and announces nothing,
    /// and nothing waits for it.
    void commit() {}

    void onRelease() override;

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
    std::array<Ref<FightRoleSkillBtn>, Player::kFirstExclusiveSlot> roleBtnList;
    std::array<Ref<FightExSkillBtn>, Player::kDragonSlot - Player::kFirstExclusiveSlot> exBtnList;
    Ref<FightDragonBtn> dragonBtn;
    Ref<QMQuadText> title_;
};

}
