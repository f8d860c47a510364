// How a FightScene shows casts, from the announcement to the numbers.

#include "battle/FightHero.h"
#include "battle/FightSkill.h"
#include "battle/Player.h"
#include "model/hero/FightHeroModel.h"
#include "screens/battle/FightScene.h"
#include "screens/battle/hud/FightButton.h"
#include "screens/battle/hud/FightSceneUI.h"
#include "screens/battle/stage/ComboSprite.h"
#include "screens/battle/stage/FightNum.h"
#include "screens/battle/stage/HeroView.h"
#include "screens/battle/stage/SkillBG.h"
#include "screens/battle/stage/SummonerSkillShowEffect.h"
#include "ui/GameSound.h"
#include "ui/assets/QMutils.h"

namespace veyra {
namespace {

// Turns the steps of a cast into pictures, numbers and sounds. The skill's model names the
// effects, sounds and backdrop; the stage, the HUD and FightEffectManager present them. A hit has
// three handlers: hitStarted plays its effect, hitShown raises its numbers, and hitEnded adds the
// sound and the shake. The fighters come in as const references, so showing a cast changes nothing
// in them. The state used across calls is overlays_, which keeps one overlay for a player between
// casts.
constexpr std::string_view kChargeEffect = "210042";
constexpr std::string_view kLifeStealEffect = "210007";
/// A skill's backdrop is laid a little larger than its picture.
constexpr double kBackdropScale = 1.2;

// A skill may leave a sound name empty; it then stays silent instead of asking for a sound without
// a name.
void playIfAny(const std::string& sound) {
    if (!sound.empty()) QMGame::gameSound().playSE(sound);
}

}

void FightScene::comboStarted(std::span<const FightHero* const> actors) {
    // front() on an empty span is undefined, so an empty combo must leave before the sprite is
    // made. The first actor's team stands for the whole group.
    if (actors.empty()) return;
    std::vector<const HeroModel*> heroes;
    for (const FightHero* actor : actors) heroes.push_back(&actor->hero());
    stage_->heroSkillBGContainer->addChild(make<ComboSprite>(heroes, actors.front()->team()))->show();
}

void FightScene::skillCharged(const FightHero& hero) {
    FightEffectManager::showEffect({std::string(kChargeEffect)}, hero, hero);
}

void FightScene::routineStarted(const FightHero& hero, Routine routine) {
    viewOf(hero).playRoutine(routine);
}

void FightScene::playAtkSE(const SkillModel& skill) {
    playIfAny(skill.atkSE);
}

void FightScene::overlayStarted(const Player& player, const SkillModel& skill) {
    if (!overlays_.contains(&player)) makeOverlay(player);
    // The map is searched again because makeOverlay may have added nothing. In that case no name
    // appears, but the sound below still plays.
    if (const auto found = overlays_.find(&player); found != overlays_.end()) {
        found->second->show(skill.skillName, *stage_->mcContainer);
    }
    QMGame::gameSound().playSE("se_shifang");
}

void FightScene::overlayEnded(const Player& player) {
    // Searching with find, not operator[], keeps a null entry out of the map; overlayStarted would
    // take such an entry for a finished overlay.
    if (const auto found = overlays_.find(&player); found != overlays_.end()) found->second->hide();
}

void FightScene::summonerCastStarted(const Player& player, const SkillModel& skill) {
    const auto figure = stage_->figureOf(player);
    // The attack mode may name something other than an action, and the player may have no figure;
    // either way the figure is left as it is.
    if (figure && HeroAva::isAction(skill.atkMode)) figure->actThenStand(skill.atkMode);
}

void FightScene::pressedByItself(int slot) {
    hud_->autoCast(slot);
}

void FightScene::skillRecovered(int slot) {
    hud_->button(slot).recover();
}

void FightScene::cooldownStarted(int slot) {
    hud_->button(slot).startCooldown();
}

void FightScene::cooldownChanged(int slot, double readiness) {
    hud_->button(slot).updateCooldown(readiness);
}

void FightScene::usesChanged(int slot, std::int32_t usesLeft) {
    // Unlike button(), this lookup gives a pointer, and a slot without an exclusive button is
    // passed over.
    if (auto* button = hud_->exclusiveButton(slot)) button->updateCount(usesLeft);
}

void FightScene::castShown(const FightSkill& cast) {
    const SkillModel& skill = cast.skill().model();
    FightEffectManager::showEffect(skill.atkEffect, cast.effectAnchor(), cast.user());
    // For this one skill type the user's own figure disappears while the cast shows. The length is
    // converted because hideFor takes seconds.
    if (const auto figure = stage_->figureOf(cast.user());
        figure && cast.skill().rules().type == SkillType::SKILLTYPE_ALL_WUDIZHAN) {
        figure->hideFor(toSeconds(cast.showLength()));
    }
    if (!skill.bg.empty())
        stage_->skillBGContainer->addChild(make<SkillBG>(skill.bg, skill.bgTime))->setScale(kBackdropScale);
}

void FightScene::projectileLaunched(const FightSkill& cast, const Flight& flight) {
    FightEffectManager::launch(cast, flight);
}

int FightScene::clipFrames(std::string_view clip) const {
    return static_cast<int>(QMutils::getTextures(clip).size());
}

void FightScene::hitStarted(const FightSkill& cast, const SkillValue::Entry& hit) {
    FightEffectManager::showEffect(cast.skill().model().effect, hit.target(), cast.user());
}

void FightScene::hitShown(const FightSkill& cast, const SkillValue::Entry& hit) {
    // Armor and value are independent: a hit that changes both raises two numbers, and the armor
    // number appears even when the skill has showValue off.
    if (hit.armor != 0) {
        const Point at = stage_->avaPos(hit.target());
        stage_->numContainer->addChild(make<ShieldNum>(hit.armor, at.x, at.y));
    }
    if (cast.skill().model().showValue) showFightNum(*stage_, hit.target(), hit);
}

void FightScene::hitEnded(const FightSkill& cast, const SkillValue::Entry&) {
    const SkillModel& skill = cast.skill().model();
    playIfAny(skill.effectSE);
    if (skill.strike) stage_->strike();
}

void FightScene::lifeStealStarted(const FightItem& caster) {
    FightEffectManager::showEffect({std::string(kLifeStealEffect)}, caster, caster);
}

void FightScene::lifeStolen(const FightItem& caster, std::int32_t amount) {
    // Only the value is filled in; the entry's other fields keep their defaults, so the number
    // carries no other trait of a hit.
    showFightNum(*stage_, caster, {.value = amount});
}

void FightScene::buffChangedHp(const FightHero& hero, std::int32_t amount) {
    showFightNum(*stage_, hero, {.value = amount});
}

}
