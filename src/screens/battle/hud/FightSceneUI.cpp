/*
 * Builds the controls over a battle and passes presses on to it. init() makes the portrait, a
 * button for each skill slot, the speed toggle and the title from the battle's format;
 * bindSkills() later copies the uses and readiness of the attacker's skills into the buttons. A
 * tap runs the handler made in addSkillButton(), and onSkillPressed() queues the slot in the
 * battle. The slot number ties it all together: it picks the button's class, its list, its place
 * and the skill behind it.
 */
#include "screens/battle/hud/FightSceneUI.h"

#include "model/GameConfig.h"
#include "model/fight/FightFormat.h"
#include "screens/battle/hud/FightButton.h"
#include "screens/battle/hud/Transmission.h"
#include "support/Log.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"
#include "ui/assets/QMutils.h"
#include "ui/primitives/ChangeFlashing.h"

namespace veyra {
namespace {

constexpr Point kPortraitCenter{152, 902};
constexpr double kPortraitScale = 0.84;
// Indexed by slot, so it needs an entry for each of Player's slots, in their order.
constexpr Point kButtonCenters[] = {{54, 908}, {152, 818}, {250, 908}, {360, 908}, {454, 908}, {574, 900}};
constexpr Point kAutoFightCenter{407, 836};
constexpr Point kStandbyCenter{42, 40};
constexpr Point kSpeedOrigin{540, 15};
constexpr Rect kTitleBox{90, 15, 460, 50};

/// The summoner's third skill, which the guide opens.
constexpr int kLockedSlot = 2;
constexpr double kLockScale = 1.2;
constexpr std::string_view kQueuedSound = "se_rolePowerFulled";

// An index past the end of the list gives an empty id instead of failing. The index must not be
// negative.
std::string idAt(const std::vector<FightSide::Skill>& skills, int index) {
    return index < std::ssize(skills) ? skills[static_cast<std::size_t>(index)].id : std::string();
}

bool thirdSkillOpen() {
    return GameConfig::instance().role.skill3Switch;
}

// Slots run in three blocks: the summoner's skills, the exclusive ones, then the dragon's.
// Anything from kDragonSlot up counts as the dragon's.
FightButton::Kind kindOf(int slot) {
    if (slot < Player::kFirstExclusiveSlot) return FightButton::Kind::FightRoleSkillBtn;
    return slot < Player::kDragonSlot ? FightButton::Kind::FightExSkillBtn : FightButton::Kind::FightDragonBtn;
}

}

void FightSceneUI::init() {
    QMSprite::init();
    initSummoner();
    initExclusive();
    initDragon();
    initOther();
}

void FightSceneUI::initSummoner() {
    const FightSide& side = battle_.format().atk();
    addImage("roleIcon_" + side.role.sid, kPortraitCenter,
             {.isRePivot = true, .scale = kPortraitScale, .defaultImg = "roleIcon_250001"});
    addImage("fight_role_box", kPortraitCenter, {.isRePivot = true});

    for (int slot = 0; slot < Player::kFirstExclusiveSlot; ++slot) {
        addSkillButton(slot, idAt(side.roleSkills, slot), slot != kLockedSlot || thirdSkillOpen());
    }
    // The lock is a child of the button, so the loop must have made the button first.
    if (!thirdSkillOpen()) roleBtnList[kLockedSlot]->addImage("btn_lock", {}, {.isRePivot = true, .scale = kLockScale});
}

void FightSceneUI::initExclusive() {
    for (int slot = Player::kFirstExclusiveSlot; slot < Player::kDragonSlot; ++slot) {
        // The list of exclusive skills counts from 0: the first exclusive slot reads entry 0, the
        // next one entry 1.
        const std::string id = idAt(battle_.format().atk().exSkills, slot - Player::kFirstExclusiveSlot);
        addSkillButton(slot, id, !id.empty());
    }
}

void FightSceneUI::initDragon() {
    addSkillButton(Player::kDragonSlot, battle_.format().atk().dragon, true);
}

void FightSceneUI::initOther() {
    const FightFormat& format = battle_.format();
    addChild(Transmission::instance(), kSpeedOrigin);
    // It has no action of its own, and is drawn faint.
    addButton("standby", kStandbyCenter, [] {})->setAlpha(kUnavailableAlpha);
    if (format.isAuto()) {
        // A still picture, in the holder that could make it flash.
        const auto badge = QMutils::getIMG("autofight", {.isRePivot = true});
        addChild(make<ChangeFlashing>(ChangeFlashing::List{badge}), kAutoFightCenter)->setName("autofight");
    }
    title_ =
        addText(format.atk().role.name + "  VS  " + format.def().role.name, kTitleBox, {.size = 28, .stroke = true});
    // The title comes after the speed toggle and its box reaches x 550 (90 + 460), past the
    // toggle's origin at 540, so it must let touches through.
    title_->setTouchable(false);
}

void FightSceneUI::addSkillButton(int slot, std::string skillId, bool usable) {
    // The handler holds a bare `this`, so the buttons must not act once the controls are gone;
    // onRelease() releases them first.
    Action onPress = [this, slot] { onSkillPressed(slot); };
    if (!usable) onPress = nullptr;
    // An exclusive or dragon button without a skill can never act, and is drawn faint.
    const bool empty = kindOf(slot) != FightButton::Kind::FightRoleSkillBtn && skillId.empty();
    // Whether the id is empty had to be settled above, because the branches below move it into the
    // button.
    Ref<FightButton> button;
    if (slot < Player::kFirstExclusiveSlot) {
        button = roleBtnList.at(static_cast<std::size_t>(slot)) =
            make<FightRoleSkillBtn>(std::move(skillId), std::move(onPress));
    } else if (slot < Player::kDragonSlot) {
        button = exBtnList.at(static_cast<std::size_t>(slot - Player::kFirstExclusiveSlot)) =
            make<FightExSkillBtn>(std::move(skillId), std::move(onPress));
    } else {
        button = dragonBtn = make<FightDragonBtn>(std::move(skillId), std::move(onPress));
    }
    addChild(button, kButtonCenters[slot])->setName("skill" + std::to_string(slot));
    if (empty) button->setAlpha(kUnavailableAlpha);
}

// Needs init() to have filled the lists. A slot below 0 or past the dragon's makes at() throw.
FightButton& FightSceneUI::button(int slot) const {
    if (slot == Player::kDragonSlot) return *dragonBtn;
    if (slot < Player::kFirstExclusiveSlot) return *roleBtnList.at(static_cast<std::size_t>(slot));
    return *exBtnList.at(static_cast<std::size_t>(slot - Player::kFirstExclusiveSlot));
}

FightExSkillBtn* FightSceneUI::exclusiveButton(int slot) const {
    if (slot < Player::kFirstExclusiveSlot || slot >= Player::kDragonSlot) return nullptr;
    return exBtnList.at(static_cast<std::size_t>(slot - Player::kFirstExclusiveSlot)).get();
}

void FightSceneUI::bindSkills() {
    const Player* summoner = battle_.player(Team::Attacker);
    // Without a summoner the loop doesn't run, and a slot without a skill keeps the look it was
    // made with.
    for (int slot = 0; summoner && slot < Player::kSlotCount; ++slot) {
        const RoleSkill* skill = summoner->skill(slot);
        if (!skill) continue;
        const auto uses = skill->usesLeft();
        if (auto* exclusive = exclusiveButton(slot); exclusive && uses) exclusive->updateCount(*uses);
        button(slot).updateCooldown(skill->readiness());
    }
}

void FightSceneUI::onSkillPressed(int slot) {
    // A guided tap presses a button that isn't ready, too.
    const bool early = kindOf(slot) == FightButton::Kind::FightRoleSkillBtn && !button(slot).hasCooldown();
    // In an automatic battle a press does nothing at all. The readiness check covers the
    // summoner's own skills; the other kinds go straight on to the battle.
    if (battle_.format().isAuto() || early) return;
    QMGame::gameSound().playSE(kQueuedSound);
    if (kindOf(slot) == FightButton::Kind::FightRoleSkillBtn) button(slot).waitCast();
    battle_.skillReady(slot);
}

// The press of a skill that either summoner queued by itself: it sounds as a tap would, and a summoner's button only
// when it is ready. The battle queues the attacker's skill of the slot itself.
void FightSceneUI::autoCast(int slot) {
    // Keeps out the dragon's slot as well as numbers that have no button, for which button() would
    // throw.
    if (slot < 0 || slot >= Player::kDragonSlot) return;
    const bool summoners = kindOf(slot) == FightButton::Kind::FightRoleSkillBtn;
    if (summoners && !button(slot).hasCooldown()) return;
    QMGame::gameSound().playSE(kQueuedSound);
    if (summoners) button(slot).waitCast();
}

// The skill buttons go first, each with its glows and tweens. The speed toggle serves the next battle, and what is left
// is only taken off.
void FightSceneUI::onRelease() {
    for (const auto& button : roleBtnList) {
        if (button) button->release();
    }
    for (const auto& button : exBtnList) {
        if (button) button->release();
    }
    if (dragonBtn) dragonBtn->release();
    removeChild(Transmission::instance().get());
    removeChildren();
    QMSprite::onRelease();
}

// Replaces the two names that initOther() put in the title: wave 2 of 3 reads "2 / 3", with both
// numbers shown as given.
void FightSceneUI::changeStepText(int wave, int waves) {
    title_->setText(fmt::format("{} / {}", wave, waves));
}

}
