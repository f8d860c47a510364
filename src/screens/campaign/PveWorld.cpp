/*
 * Builds the campaign map's scene and bar for one show, and tears them down again in onStow. Both
 * hang in layers of their own, and the members that point to them are null between shows, which is
 * why the calls from outside test them first. Data events lead to update(), which redraws the
 * scene or checks the recruit offer. That offer lives in DataLibrary, so the countdown, the panels
 * and getShowTime() all read the same one.
 */
#include "screens/campaign/PveWorld.h"

#include <cmath>

#include "config/SysOption.h"
#include "model/DataLibrary.h"
#include "net/ServerTime.h"
#include "screens/campaign/MapBottomPanel.h"
#include "screens/campaign/PveSceneScprite.h"
#include "screens/campaign/RecruitCountdown.h"

namespace veyra {
namespace {

constexpr double kFadeSeconds = 0.5;
constexpr Point kCountdownAt{68, 176};

}

Ref<PveWorld> PveWorld::instance() {
    return WorldDispatcher::get<PveWorld>(WorldName::Pve);
}

void PveWorld::instance(Ref<PveWorld> world) {
    WorldDispatcher::set(WorldName::Pve, std::move(world));
}

void PveWorld::reload() {
    // A scene layer and an overlay layer of their own at each show, both under the panels.
    sceneLayer_ = addSprite();
    overlayLayer_ = addSprite();
    setPanelLayer(numChildren() - 1);
    sceneBaseGround_ = sceneLayer_->addChild(make<PveSceneScprite>());
    bar_ = overlayLayer_->addChild(make<MapBottomPanel>());
    for (const auto section : {DataEvent::On_Map_Change, DataEvent::On_KaelGain_Change}) {
        registeDataEvent(section, this, &PveWorld::update);
    }
}

void PveWorld::showNotify() {
    ActiveWorld::showNotify();
    QMGame::gameSound().playBGM("main");
}

void PveWorld::showWorldEffect() {
    fade(0, 1, [this] { ActiveWorld::showWorldEffect(); });
}

void PveWorld::hideWorldEffect() {
    fade(1, 0, [this] { ActiveWorld::hideWorldEffect(); });
}

// The alpha jumps to the start value at once, and touches stay off until the tween ends. Touch
// comes back before onEnd runs, so whatever onEnd starts finds the world touchable. For a show,
// the base class's own effect therefore runs only after the half second is over.
void PveWorld::fade(double from, double to, Action onEnd) {
    setAlpha(from);
    setTouchable(false);
    tween(this, kFadeSeconds).to(prop::alpha, to).onComplete(this, [this, onEnd = std::move(onEnd)] {
        setTouchable(true);
        onEnd();
    });
}

void PveWorld::onShowComplete() {
    ActiveWorld::onShowComplete();
    sceneBaseGround_->commit();
    checkRecruitOffer();
    onFightEnd();
}

void PveWorld::update(std::string_view section) {
    if (section == DataEvent::On_Map_Change && sceneBaseGround_) return sceneBaseGround_->update();
    if (section == DataEvent::On_KaelGain_Change) checkRecruitOffer();
}

void PveWorld::onFightEnd() {
    for (const auto* key : {level_up, plot_guide}) {
        // Extracting takes the entry out of the queue before it runs, so it can't run twice, and
        // it may queue the same key anew. One call serves one entry: with both keys queued, the
        // first call runs level_up and the next plot_guide. The guides below go on only when
        // neither is left.
        if (const auto queued = queueDic.extract(key)) return queued.mapped()();
    }
    NewBeeRebuild::instance().judgeData();
    NewbeeManager::raise(NewbeeManager::PVE_END);
}

const FightSceneData* PveWorld::nextScene() const {
    return sceneBaseGround_ ? sceneBaseGround_->nextScene() : nullptr;
}

const FightSceneData* PveWorld::prevScene() const {
    return sceneBaseGround_ ? sceneBaseGround_->prevScene() : nullptr;
}

void PveWorld::chageScene(const FightSceneData* scene) {
    if (sceneBaseGround_) sceneBaseGround_->changeScene(scene);
}

void PveWorld::checkRecruitOffer() {
    auto& offer = DataLibrary::instance().roleRecruit;
    if (!offer) return;
    if (offer->bDialogue == 1) {
        // Cleared before the dialogue opens, so the next check of the same offer goes on to the
        // countdown instead of showing the dialogue again.
        offer->bDialogue = 0;
        return setActivePanel(PanelRemark::ROLE_DIALOGUE_PANEL);
    }
    addRecruitPanel();
}

void PveWorld::addRecruitPanel() {
    if (currentPanelName() == PanelRemark::ROLE_RECRUIT_PANEL) return;
    initRecruitTimer();
    if (currentPanelName() == PanelRemark::ROLE_DIALOGUE_PANEL) setActivePanel(PanelRemark::ROLE_RECRUIT_PANEL);
}

void PveWorld::initRecruitTimer() {
    // Time left above zero also proves that there is an offer, which the id below relies on.
    if (!bar_ || getShowTime() <= 0) return;
    releaseRecruitTime();
    countdown_ = bar_->addChild(make<RecruitCountdown>(DataLibrary::instance().roleRecruit->id), kCountdownAt);
    countdown_->addEventListener(kComplete, this, &PveWorld::endRecruitOffer);
}

void PveWorld::endRecruitOffer() {
    releaseRecruitTime();
    // The panel goes while the offer still exists; the offer is dropped last.
    if (currentPanelName() == PanelRemark::ROLE_RECRUIT_PANEL) removePanel(currentPanel().get());
    DataLibrary::instance().roleRecruit.reset();
}

double PveWorld::getShowTime() {
    const auto& offer = DataLibrary::instance().roleRecruit;
    if (!offer) return 0;
    // The start is floored to a whole second. With a recruitShowTime of 3600, a start of 1000.7
    // and a server time of 1600, the age is 600 and the result 3,000,000 ms. It turns negative
    // once the offer has run out, so callers compare with <= 0.
    const double age = ServerTime::instance().serverTime() - std::floor(offer->st);
    return (SysOption::sys("recruitShowTime").numberOr(0) - age) * 1000;
}

void PveWorld::releaseRecruitTime() {
    if (const auto countdown = std::exchange(countdown_, nullptr)) countdown->release();
}

void PveWorld::onStow() {
    // Goes first, so that no data event reaches update() while the parts are being taken down.
    unregisteDataEvents(this);
    if (const auto scene = std::exchange(sceneBaseGround_, nullptr)) scene->release();
    if (const auto bar = std::exchange(bar_, nullptr)) bar->release();
    // The countdown lay in the bar, which has taken it along; this lets go of it and of its ticking.
    releaseRecruitTime();
    for (auto* layer : {&sceneLayer_, &overlayLayer_}) {
        if (const auto gone = std::exchange(*layer, nullptr)) gone->release();
    }
    ActiveWorld::onStow();
}

}
