#include "screens/battle/stage/HeroView.h"

#include "battle/FightHero.h"
#include "model/DataHelper.h"
#include "model/hero/FightHeroModel.h"
#include "platform/Time.h"
#include "screens/battle/stage/BuffIcon.h"
#include "screens/battle/stage/HeroBlood.h"
#include "screens/battle/stage/SkillNameEffect.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"

namespace veyra {
namespace {

// From the feet, for a figure of scale 1. The bar's offset follows the way the figure faces at that moment, so that it
// stays over the body of a hero that has turned to walk back.
constexpr Point kBloodPlain{-25, -150};
constexpr Point kBloodMirrored{-40, -150};
constexpr double kBuffHeight = 120;
constexpr double kNameHeight = 180;
constexpr Point kFlashOffset{-130, -200};

constexpr double kBloodScale = 0.9;
constexpr double kFlashScale = 2;
/// Keeps the heroes of a combo from striking at the very same depth.
constexpr double kStrikeJitter = 4;
constexpr double kVoiceChance = 0.33;
constexpr double kDropHeight = 400;

/// By Routine.
constexpr std::string_view kRoutineActions[] = {"attack", "skill", "skill1", "skill2", "skill3"};

}

void HeroView::init() {
    figure_ = stage_.addFigure(hero_, *stage_.heroContainer);
    mount();
    updateVisibility();
    if (!hero_.owner()) {
        // On the stage only from a change until a second after it.
        blood_ = make<HeroBlood>(hero_.stats().maxHp());
        blood_->setScale(kBloodScale);
    }
    benefits_ = make<BuffIcon>(stage_.buffIconContainer);
    harms_ = make<BuffIcon>(stage_.buffIconContainer);
    // The icons keep the height of the hero's own figure, also over a figure that it turns into.
    buffsY_ = hero_.place().y - kBuffHeight * figure_->boneScale();
}

double HeroView::avaX() const {
    return figure_ ? figure_->x() : 0;
}

double HeroView::avaY() const {
    return figure_ ? figure_->y() : 0;
}

void HeroView::release() {
    cancelCallbacks();
    stage_.removeFigure(hero_);
    if (blood_) blood_->release();
    benefits_->release();
    harms_->release();
}

void HeroView::mount() {
    const std::string horse = hero_.hero().horseName();
    if (horse.empty() || hero_.transformed()) return;
    figure_->ava().addHorse(horse);
    figure_->ava().hidHorse();
}

void HeroView::announce(const SkillModel& skill) {
    if (fallen_) return;
    if (!skill.namePic.empty()) {
        const double scale = figure_->boneScale();
        const auto name = figure_->addChild(make<SkillNameEffect>(skill.namePic), {0, -kNameHeight * scale});
        name->setScale(scale);
        name->setScaleX(-facing(hero_.team()) * scale);
    }
}

void HeroView::speak() {
    if (fallen_ || hero_.hero().sound.empty()) return;
    // Each skill cast counts down, and at 0 or below gives a chance to speak; speaking sets the count to 1.
    if (--countdown_ > 0 || randomUnit() >= kVoiceChance) return;
    DataHelper::playHeroSound(hero_.hero());
    countdown_ = 1;
}

void HeroView::approach(Point strikePlace) {
    attacking_ = true;
    if (!fallen_) moveTo(strikePlace + Point{0, kStrikeJitter * randomUnit()});
}

void HeroView::playRoutine(Routine routine) {
    attacking_ = true;
    if (fallen_) return;
    // The third skill is two animations in a row.
    const double seconds = toSeconds(lengthOf(routine)) / (routine == Routine::Skill3 ? 2 : 1);
    figure_->act(kRoutineActions[static_cast<std::size_t>(routine)], seconds);
}

void HeroView::returnToPlace() {
    if (fallen_) return;
    figure_->faceAway();
    moveTo(hero_.place());
}

void HeroView::moveTo(Point place) {
    figure_->halt();
    figure_->act("move");
    QMSprite::tween(figure_, toSeconds(timing::kMove)).to(prop::x, place.x).to(prop::y, place.y);
}

void HeroView::endAttack() {
    attacking_ = false;
    if (fallen_) return;
    figure_->faceEnemy();
    figure_->act("stand");
}

void HeroView::updateVisibility() {
    figure_->setVisible(!hero_.afk() && !gone_);
}

void HeroView::enter(Entrance entrance) {
    switch (entrance) {
        case Entrance::Flash: {
            const auto flash = figure_->addClip("zhaohuanchuxian_", kFlashOffset);
            flash->setScale(kFlashScale);
            flash->playOnce();
            break;
        }
        case Entrance::Summon:
            if (!hero_.hero().apperSe.empty()) QMGame::gameSound().playSE(hero_.hero().apperSe, 1);
            figure_->act("summon", toSeconds(timing::kSummonEntrance));
            break;
        case Entrance::Drop:
            figure_->act("fly");
            // Sorted by its height, it would sink behind the heroes that it passes.
            stage_.heroFlyContainer->addChild(figure_, hero_.place() - Point{0, kDropHeight});
            QMSprite::tween(figure_, toSeconds(timing::kDrop)).to(prop::y, hero_.posY());
            break;
    }
}

void HeroView::endDrop() {
    land();
    figure_->actThenStand("appear", toSeconds(timing::kAppear));
    stage_.strike();
}

void HeroView::showBlood() {
    if (!blood_) return;
    const Point offset = figure_->scaleX() > 0 ? kBloodPlain : kBloodMirrored;
    blood_->setPosition(Point{avaX(), avaY()} + offset * figure_->boneScale());
    // The bar that has changed last is drawn over those of its neighbours.
    stage_.bloodContainer->addChild(blood_);
    blood_->setTargetHp(hero_.showHp());
    blood_->setArmor(hero_.stats()[UnitProperty::Defence], hero_.stats().base().defence);
}

// A change of the armour counts only the armour against the hero's own defence; the rates and gains of the defence
// come back into the ring with the next change of the shown hit points.
void HeroView::updateArmor() {
    const double base = hero_.stats().base().defence;
    if (blood_) blood_->setArmor(base + hero_.stats()[UnitProperty::UpArmor], base);
}

// A hero that is hit in the middle of its own attack flinches all the same; its attack goes on by the battle's clock.
void HeroView::flinch() {
    figure_->act("hurt", toSeconds(timing::kHurt));
}

void HeroView::endFlinch() {
    figure_->act("stand");
}

void HeroView::fly() {
    const double half = toSeconds(timing::kKnockUp) / 2;
    const Point place = hero_.place();
    figure_->halt();
    figure_->setX(place.x);
    stage_.heroFlyContainer->addChild(figure_);
    QMSprite::tween(figure_, half).to(prop::y, place.y - HeroReaction::kKnockUpHeight).transition(Transition::EaseOut);
    QMSprite::tween(figure_, half).to(prop::y, place.y).transition(Transition::EaseIn).delay(half);
}

void HeroView::land() {
    figure_->halt();
    stage_.heroContainer->addChild(figure_, hero_.place());
}

void HeroView::dodge() {
    // The hop would stop the walk to the foe half-way, and the hero would strike at the air.
    if (attacking_) return;
    const double x = hero_.posX();
    figure_->halt();
    QMSprite::tween(figure_, toSeconds(timing::kDodgeHop))
        .to(prop::x, x - facing(hero_.team()) * HeroReaction::kDodgeDistance)
        .transition(Transition::EaseOut);
    QMSprite::tween(figure_, toSeconds(timing::kDodgeHop))
        .to(prop::x, x)
        .transition(Transition::EaseIn)
        .delay(toSeconds(timing::kDodgeHop));
}

void HeroView::die() {
    fallen_ = true;
    figure_->act("dead", toSeconds(timing::kDeath));
}

void HeroView::fade() {
    QMSprite::tween(figure_, toSeconds(timing::kFade)).to(prop::alpha, 0);
}

void HeroView::vanish() {
    gone_ = true;
    figure_->halt();
    hideBuffs();
}

void HeroView::hide() {
    figure_->ava().stop();
    // Faded out, it waits on its own place, wherever a hop had taken it.
    figure_->setAlpha(0);
    figure_->setPosition(hero_.place());
    updateVisibility();
}

// The icons that the death hid come back when the revived hero's next action is over, as after any action.
void HeroView::revive() {
    if (!std::exchange(fallen_, false)) return;
    gone_ = false;
    figure_->halt();
    figure_->setPosition(hero_.place());
    figure_->setAlpha(1);
    figure_->faceEnemy();
    figure_->ava().start();
    figure_->act("stand");
    updateVisibility();
}

void HeroView::changeAva() {
    figure_->changeAva(hero_.figure().config);
    mount();
}

// A buff's state clip comes with it before its icon, and goes before its icon.
void HeroView::addBuff(const BuffData& buff) {
    figure_->showState(buff.show);
    iconsOf(buff).addBuffIcon(buff.icon);
    placeBuffs();
}

void HeroView::removeBuffState(const BuffData& buff) {
    figure_->removeState(buff.remove);
}

void HeroView::removeBuff(const BuffData& buff) {
    iconsOf(buff).removeBuffIcon(buff.icon);
    placeBuffs();
}

// Over the hero's place rather than wherever its figure is at that moment: a buff that a hero gives itself while it
// stands at the foe would otherwise leave its icons in the middle of the field once it has walked back.
void HeroView::placeBuffs() {
    const Point middle{hero_.place().x, buffsY_};
    const Point apart{benefits_->isShow() && harms_->isShow() ? BuffIcon::kSide / 2 : 0, 0};
    benefits_->setPosition(middle - apart);
    harms_->setPosition(middle + apart);
}

void HeroView::showBuffs() {
    benefits_->setVisible(true);
    harms_->setVisible(true);
}

void HeroView::hideBuffs() {
    benefits_->setVisible(false);
    harms_->setVisible(false);
}

}
