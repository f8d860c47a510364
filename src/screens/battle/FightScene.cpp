#include "screens/battle/FightScene.h"

#include <utility>

#include "battle/FightHero.h"
#include "battle/Player.h"
#include "model/fight/FightFormat.h"
#include "screens/battle/hud/FightSceneUI.h"
#include "screens/battle/stage/FightMapManager.h"
#include "screens/battle/stage/FocusPicker.h"
#include "screens/battle/stage/HeroView.h"
#include "screens/battle/stage/SummonerSkillShowEffect.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"

namespace veyra {
namespace {

constexpr double kWalkInDistance = 320;
constexpr double kWalkOutDistance = 700;
constexpr std::string_view kMountEffect = "210039";

}

FightScene::FightScene(Ref<const FightFormat> format, Ref<FightScript> script)
    : script_(std::move(script)), battle_(std::move(format), this, script_.get()) {}

void FightScene::init() {
    QMSprite::init();
    stage_ = addChild(make<FightStage>(battle_));
    focus_ = stage_->heroChooseContainer->addChild(make<FocusPicker>(battle_, *stage_));
    stage_->setFocusPicker(focus_);
    hud_ = addChild(make<FightSceneUI>(battle_));
    fightClip_ = addHitArea("fightClip", kDesignArea, [] {});

    if (script_) script_->begin(battle_);
    battle_.start();
    hud_->bindSkills();
    ticks_ = QMGame::juggler().everyTick(this, [this](double seconds) { advance(seconds); });
}

// The end is announced from here and not from inside the battle, so that a listener may leave the world.
void FightScene::advance(double seconds) {
    battle_.advance(seconds);
    if (!battle_.isOver()) return;
    ticks_.cancel();
    showClip();
    dispatchEvent(kComplete);
}

void FightScene::onRelease() {
    if (script_) script_->cancelCallbacks();
    for (const auto& [hero, view] : std::exchange(views_, {})) view->release();
    for (const auto& [summoner, overlay] : std::exchange(overlays_, {})) overlay->release();
    QMSprite::onRelease();
}

HeroView& FightScene::viewOf(const FightHero& hero) {
    auto& view = views_[&hero];
    if (!view) view = make<HeroView>(hero, *stage_);
    return *view;
}

void FightScene::waveStarted() {
    const FightFormat& format = battle_.format();
    const int wave = battle_.stageCount();
    // A wave on the map of the wave before mirrors the map that stands, also one that a scripted cast put up.
    if (map_ && wave > 0 && format.getFightBG(wave).mapId == format.getFightBG(wave - 1).mapId) {
        map_->changeMap();
    } else {
        showMap(format.getFightBG(wave));
    }
    hideClip();
    initPlayer();
    initHeros();
}

void FightScene::initPlayer() {
    for (const Team team : kTeams) {
        const Player*& summoner = summoners_[indexOf(team)];
        if (summoner) stage_->removeFigure(*summoner);
        // A summoner's cast scene is made with it and goes with it; the defenders' summoner is new in every wave.
        if (summoner != battle_.player(team)) {
            if (const auto overlay = overlays_.extract(summoner)) overlay.mapped()->release();
            if (const Player* coming = battle_.player(team)) makeOverlay(*coming);
        }
        summoner = battle_.player(team);
    }
    stage_->initPlayer();
}

/// A summoner whose row gives it no picture casts without a scene.
void FightScene::makeOverlay(const Player& player) {
    if (const Value picture = player.config()["texiao"]; picture.truthy()) {
        overlays_[&player] = make<SummonerSkillShowEffect>(picture.toText(), player.team());
    }
}

/// The attackers stay from wave to wave, and the defenders are new.
void FightScene::initHeros() {
    std::erase_if(views_, [](const auto& entry) {
        const bool leaves = entry.first->team() == Team::Defender;
        if (leaves) entry.second->release();
        return leaves;
    });
    for (const Team team : kTeams) {
        for (const FightHero* hero : battle_.heroes(team)) {
            if (!hero) continue;
            viewOf(*hero);
            if (hero->pet()) viewOf(*hero->pet());
        }
    }
    stage_->initHeros();
}

/// The depth sort joins the clock once the tutorial has placed the wave's heroes.
void FightScene::heroesPlaced() {
    stage_->startDepthSort();
}

void FightScene::showClip() {
    fightClip_->setVisible(true);
}

void FightScene::hideClip() {
    fightClip_->setVisible(false);
}

void FightScene::showMap(FightBackground background) {
    if (!map_ || map_->id() != background.mapId) {
        if (map_) map_->release();
        map_ = stage_->mapContainer->addChild(FightMapManager::getFightMap(background.mapId));
    }
    if (map_->mirrored() != background.mirrored) map_->changeMap();
}

/// The map that stands goes, even when the new one is the same.
void FightScene::changeFightMap(std::string_view mapId) {
    if (map_) std::exchange(map_, nullptr)->release();
    showMap({.mapId = Value(mapId).toInt()});
}

void FightScene::focusChanged(const FightHero* hero) {
    stage_->setChoosedMC(hero);
}

void FightScene::summonerAppeared(const Player& player) {
    const auto figure = stage_->figureOf(player);
    if (!figure) return;
    // The sound is due a moment after the figure begins to appear.
    if (const Value sound = player.config()["apperSe"]; sound.truthy()) {
        delayCall(toSeconds(timing::kSummonDelay), [sound] { QMGame::gameSound().playSE(sound.toText()); });
    }
    figure->actThenStand("appear");
}

void FightScene::summonerFailed(const Player& player) {
    if (const auto figure = stage_->figureOf(player)) figure->act("fail");
}

void FightScene::walkInStarted() {
    for (const Team team : kTeams) march(team, -facing(team) * kWalkInDistance, 0, timing::kWalkSpeed);
    // The attacker's summoner follows once both sides' heroes are on their way.
    marchSummoner(-facing(Team::Attacker) * kWalkInDistance, 0, timing::kWalkSpeed);
}

/// Campaign fights count their waves.
void FightScene::waveCounted() {
    const FightFormat& format = battle_.format();
    if (format.fightType() == FightType::FIGHTTYPE_PVE) {
        hud_->changeStepText(battle_.stageCount() + 1, format.pveLength());
    }
}

void FightScene::waveReady() {
    stage_->buffIconContainer->setVisible(true);
}

void FightScene::waveEnded(Outcome) {
    showClip();
}

void FightScene::mountCalled(const FightHero& hero) {
    FightEffectManager::showEffect({std::string(kMountEffect)}, hero, hero);
}

void FightScene::walkOutStarted() {
    march(Team::Attacker, 0, kWalkOutDistance, timing::kWalkOut);
    marchSummoner(0, kWalkOutDistance, timing::kWalkOut);
    stage_->buffIconContainer->setVisible(false);
}

/// The offsets count along x from each unit's place.
void FightScene::march(Team team, double fromOffset, double toOffset, Micros length) {
    for (const FightHero* hero : battle_.heroes(team)) {
        if (!hero || hero->died()) continue;
        walk(*hero, fromOffset, toOffset, length, viewOf(*hero).rides() ? "run" : "walk");
        if (hero->pet() && !hero->pet()->died()) walk(*hero->pet(), fromOffset, toOffset, length, "walk");
    }
}

/// Only the attacker's summoner walks; the defenders' is simply there.
void FightScene::marchSummoner(double fromOffset, double toOffset, Micros length) {
    if (const Player* summoner = battle_.player(Team::Attacker)) walk(*summoner, fromOffset, toOffset, length, "walk");
}

void FightScene::walk(const FightItem& unit, double fromOffset, double toOffset, Micros length, std::string_view gait) {
    if (const auto figure = stage_->figureOf(unit)) {
        figure->setPosition(unit.place() + Point{fromOffset, 0});
        figure->walkTo(unit.posX() + toOffset, toSeconds(length), gait);
    }
}

}
