#include "screens/battle/FightWorld.h"

#include "model/StaticLibrary.h"
#include "model/mining/MiningAreaData.h"
#include "platform/Audio.h"
#include "screens/battle/FightScene.h"
#include "screens/battle/effects/EffectController.h"
#include "screens/battle/stage/FightNum.h"
#include "support/Singleton.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"
#include "ui/assets/PngLoader.h"
#include "ui/core/QMGameStage.h"
#include "ui/figure/SkeletonLoader.h"
#include "ui/popup/WaitPop.h"

namespace veyra {
namespace {

/// The hit points that the open mine holds for its defenders' seats.
Value storedMineHps() {
    const auto& mine = StaticLibrary::instance().MiningAreaPanel_CurMad;
    return mine ? mine->enemyInfo.recordedHps() : Value::array();
}

/// The battle world of the fight stored last; the stage holds it while it is on show.
WeakRef<FightWorld>& current() {
    static WeakRef<FightWorld> world;
    return world;
}

}

Ref<FightWorld> FightWorld::instance(std::optional<RequestData> guide) {
    const auto& stored = StaticLibrary::instance().FightManager_Format;
    if (!stored) return nullptr;
    auto world = current().lock();
    if (!world || world->format_ != stored) {
        world = make<FightWorld>(std::move(guide));
        current() = world;
    }
    return world;
}

void FightWorld::showClip() {
    if (const auto world = current().lock(); world && world->scene_) world->scene_->showClip();
}

void FightWorld::hideClip() {
    if (const auto world = current().lock(); world && world->scene_) world->scene_->hideClip();
}

FightWorld::FightWorld(std::optional<RequestData> guide)
    : ActiveWorld(WorldName::Fight),
      fightResponse(guide ? guide->callBack : Callback<int>()),
      format_(StaticLibrary::instance().FightManager_Format),
      guide_(std::move(guide)),
      assets_(*format_, guide_ ? guide_->fightSource : std::vector<std::string>()) {
    WORLD_NAME = WorldName::Fight;
}

void FightWorld::init() {
    loadingPicture_ = addImage("fightLoading", kDesignCenter, {.isRePivot = true});
}

void FightWorld::clearGuide() {
    guide_.reset();
    fightResponse = {};
}

const Battle* FightWorld::battle() const {
    return isLoaded() ? &scene_->battle() : nullptr;
}

void FightWorld::showWorldEffect() {
    // A way back to "the previous world" may lead here after the battle is gone.
    if (!format_) {
        ActiveWorld::showWorldEffect();
        return QMGame::gameStage().setWorld(WorldName::Build);
    }
    WaitPop::instance().show();
    loading_ = make<Queue>();
    loading_->addQueue(make<PngLoader>(assets_.atlases()));
    loading_->addQueue(this, [] { FightNum::initFightNum(); });
    for (const auto& name : assets_.skeletons()) loading_->addQueue(make<SkeletonLoader>(name));
    loading_->addQueue(this, [this] { start(); });
    loading_->commit();
}

void FightWorld::start() {
    std::exchange(loadingPicture_, nullptr)->release();
    // A guided battle has a script of its own, which goes with it: a step that it left unplayed drives no later battle.
    const auto script = guide_ ? FightNewBeeManager::instance().initGuide(guide_->guideId) : nullptr;
    scene_ = addChild(make<FightScene>(format_, script));
    scene_->addEventListener(kComplete, this, &FightWorld::fightComplete);
    setPanelLayer(numChildren() - 1);
    // Set up, the battle shows; only then does the loading indicator go and the music start.
    ActiveWorld::showWorldEffect();
    WaitPop::instance().remove();
    QMGame::gameSound().playBGM("battle");
}

void FightWorld::fightComplete() {
    FightEvent event(FIGHT_END.name);
    event.win = static_cast<int>(*battle()->outcome());
    event.defState = battle()->defState(storedMineHps());
    dispatchEvent(FIGHT_END, event);
}

void FightWorld::onStow() {
    if (loading_ && !isLoaded()) WaitPop::instance().remove();
    // Unlike a hub world, this one is never shown again, though the stage remembers it as the previous one.
    cancelCallbacks();
    EffectController::release();
    releaseChild();
    loading_ = nullptr;
    loadingPicture_ = nullptr;
    scene_ = nullptr;
    // The figures and atlases go first, then the fight data. The next battle's data may be stored already: its world
    // is made before this one is put away.
    if (format_) assets_.unload();
    if (auto& stored = StaticLibrary::instance().FightManager_Format; stored == format_) stored = nullptr;
    format_ = nullptr;
    if (current().lock().get() == this) current().reset();
    // A battle plays most of the game's sound effects; few of them are heard elsewhere.
    if (auto* audio = existingSingleton<Audio>()) audio->trimEffects();
    ActiveWorld::onStow();
}

}
