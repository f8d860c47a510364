/*
 * Lays a touch-catching shade over the screen with a gap at one control, marks the gap with a
 * finger and a ring, and carries out the steps that lead elsewhere instead. playStep first wipes
 * what the previous step drew, then either jumps, builds the shade round a hole, or covers the
 * design area with one clear quad. The finger and ring are made once and reused, while the shade's
 * quads are built anew.
 */
#include "screens/guide/NewbeeGuide.h"

#include <cmath>

#include "config/SysOption.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "screens/guide/GuidePlaces.h"
#include "support/Singleton.h"
#include "ui/Controls.h"
#include "ui/figure/BoneContainer.h"
#include "ui/guide/NewbeeManager.h"

namespace veyra {
namespace {

constexpr std::string_view kFinger = "newBee_finger";
constexpr std::string_view kRing = "circle_click";
constexpr double kBobDistance = 10;
constexpr double kBobSeconds = 0.5;
/// Shows the summoner's own hero in the hero panel.
constexpr std::string_view kOwnHeroStep = "489000";
/// Shows the camp's hero in the hero panel.
constexpr std::string_view kCampHeroStep = "489001";
constexpr std::string_view kCampHeroRarity = "421002";

void showHeroOf(std::string_view heroId) {
    if (auto hero = DataHelper::getHeroByShortId(heroId)) StaticLibrary::instance().HeroPanel_Hero = std::move(hero);
}

/// The camp's hero is shown at the rarity that the lesson after the demo battle talks about.
void raiseCampHero(std::string_view heroId) {
    const auto hero = DataHelper::getHeroByShortId(heroId);
    if (!hero) return;
    auto record = hero->serverData;
    // The rest of the record goes back through update as it was, with the rarity alone replaced.
    record.set("rare", std::string(kCampHeroRarity));
    hero->update(record);
    StaticLibrary::instance().HeroPanel_Hero = hero;
}

}

void NewbeeGuide::init() {
    shade_ = addSprite();
    finger_ = addImage(kFinger);
    finger_->setTouchable(false);
    ring_ = addChild(make<BoneContainer>(std::string(kRing)));
    ring_->setTouchable(false);
    ring_->gotoAndPlay(kRing, {.loops = 0});
    finger_->setVisible(false);
    ring_->setVisible(false);
    // Touches that land on the shade stop here.
    onTap(refOf(this), [] {});
}

void NewbeeGuide::playStep(std::string_view stepId) {
    curstep_.emplace(stepId);
    removeRect();
    const auto& step = *curstep_;
    if (step.jumps) {
        jump(step);
    } else if (const auto hole = step.hole()) {
        setRectClip(*hole, step.alpha);
        if (step.visible) setArrow(hole->center());
    } else {
        addRectQuad(kDesignArea, 0);
    }
    show();
}

void NewbeeGuide::jump(const GuideStepData& step) {
    const auto& stage = QMGame::gameStage();
    // setWorld does nothing when the current world already shows the wanted panel, so no panel
    // change would end the step, and its completion is raised here instead.
    if (stage.curWorld() && step.panel == stage.curWorld()->currentPanelName()) {
        NewBeeRebuild::raise(NewBeeRebuild::NEWBEE_STEP_COMPLETE);
    }
    const auto& role = GameConfig::instance().role;
    // The hero is put in place before setWorld, so that a panel opened there finds the right one.
    if (step.id == kOwnHeroStep) showHeroOf(role.role_us_hero);
    if (step.id == kCampHeroStep) raiseCampHero(SysOption::sys("campInfo", role.camp, "hero").toText());
    setWorld(step.world, step.panel);
    NewbeeManager::raise();
}

void NewbeeGuide::removeRect() {
    shade_->removeChildren(0, -1, true);
    shadeAreas_.clear();
    // The bob restarts itself whenever it ends, so a tween left here would run on and pull against
    // the one of the next step.
    QMGame::juggler().removeTweens(finger_);
    finger_->setVisible(false);
    ring_->setVisible(false);
}

void NewbeeGuide::setRectClip(const Rect& hole, double alpha) {
    const double left = hole.x;
    const double top = hole.y;
    const double right = left + hole.width;
    const double bottom = top + hole.height;
    // The four pieces turn round the hole like a pinwheel without overlapping, since an overlap
    // would show darker. With W and H as the design size, a hole of {100, 200, 50, 60} gives {0,
    // 0, 150, 200}, {150, 0, W-150, 260}, {100, 260, W-100, H-260} and {0, 200, 100, H-200}.
    const Rect pieces[] = {
        {0, 0, right, top},
        {right, 0, kDesignSize.width - right, bottom},
        {left, bottom, kDesignSize.width - left, kDesignSize.height - bottom},
        {0, top, left, kDesignSize.height - top},
    };
    for (const auto& piece : pieces) {
        // A hole at an edge of the screen leaves nothing to cover there.
        if (piece.width > 0 && piece.height > 0) addRectQuad(piece, alpha);
    }
}

void NewbeeGuide::setArrow(Point centre) {
    const Point at{std::trunc(centre.x), std::trunc(centre.y)};
    finger_->setPosition(at);
    ring_->setPosition(at);
    finger_->setVisible(true);
    ring_->setVisible(true);
    arrowEffectByY(kBobDistance);
}

void NewbeeGuide::arrowEffectByY(double distance) {
    // The next leg runs with the sign turned: from y 300 the finger goes to 310, back to 300 and
    // so on, until removeRect drops the tween.
    tween(finger_, kBobSeconds).to(prop::y, finger_->y() + distance).onComplete(this, [this, distance] {
        arrowEffectByY(-distance);
    });
}

void NewbeeGuide::arrowEffectByX(double distance) {
    tween(finger_, kBobSeconds).to(prop::x, finger_->x() + distance).onComplete(this, [this, distance] {
        arrowEffectByX(-distance);
    });
}

NewbeeGuide& NewbeeGuide::instance() {
    return singleton<NewbeeGuide>();
}

bool NewbeeGuide::judgeStart(std::string_view guideId) {
    return !GuideData(guideId).next.empty();
}

void NewbeeGuide::addRectQuad(const Rect& area, double alpha) {
    // The quad and its area are added together, as removeRect clears both, so shadeAreas_ stays a
    // true picture of the shade.
    shade_->addQuad(area, 0x000000, alpha);
    shadeAreas_.push_back(area);
}

void NewbeeGuide::show() {
    QMGame::gameStage().newbeeContainer().addChild(refOf(this));
}

void NewbeeGuide::hide() {
    QMGame::gameStage().newbeeContainer().removeChild(this);
}

void NewbeeGuide::setWorld(std::string_view worldName, std::string_view panel) {
    auto world = guideWorld(worldName);
    // An unknown name falls back to the current world, an empty one to what worldToStayIn gives.
    if (!world) world = worldName.empty() ? worldToStayIn() : QMGame::gameStage().curWorld();
    if (!world) return;
    if (world != QMGame::gameStage().curWorld()) {
        world->tempShowPanel = panel;
        QMGame::gameStage().setWorld(world);
    } else if (!panel.empty() && panel != world->currentPanelName()) {
        world->setActivePanel(panel, {.reference = true, .clear = true});
    }
}

}
