/*
 * Connects signals from the network, the models and the shared screen code to handlers that act on
 * the stage, the pop-ups and the singletons above them. connectLayers runs one connect function
 * for each of these three sources and hands every one the same owner, which bounds the life of the
 * connections. A state change goes into the data library and then on to the game adapter, while
 * section names go straight to the world on screen.
 */
#include "app/Wiring.h"

#include "display/Stage.h"
#include "model/DataLibrary.h"
#include "model/ModelHooks.h"
#include "model/arena/VideoInfo.h"
#include "net/GameAdapter.h"
#include "net/NetHooks.h"
#include "screens/common/Offers.h"
#include "screens/common/PopupHooks.h"
#include "screens/hero/GrowLevelPop.h"
#include "screens/hero/RewardPop.h"
#include "screens/hero/SumHeroPop.h"
#include "screens/hub/mail/EMailAdapter.h"
#include "screens/pay/GoldFingerPop.h"
#include "ui/Controls.h"
#include "ui/GameSound.h"
#include "ui/popup/Popup_Expand.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/screen/ActiveWorld.h"

namespace veyra {
namespace {

// Changes that arrive before the library is initialised are dropped, not queued. The library comes
// first, so that it has been given the changes by the time synchronize runs.
void applyChanges(const Value& changes) {
    auto& library = DataLibrary::instance();
    if (!library.isInit()) return;
    library.update(changes);
    GameAdapter::synchronize(changes);
}

// Without a current world the sections are dropped; nothing here keeps them for the next one.
void tellCurrentWorld(const std::vector<std::string>& sections) {
    if (const auto world = QMGame::gameStage().curWorld()) world->excuteDataEvent(sections);
}

void showDialog(const NetDialog& dialog) {
    const auto popup = make<Popup_Expand>(dialog.onConfirm, dialog.text, dialog.hasCancel);
    popup->onCancel(dialog.onCancel);
    // Nothing goes on until the player answers, so the question stands above a guide's shade and its hole, which
    // would otherwise keep every touch from it.
    QMGame::gameStage().dialogueContainer().addChild(popup);
}

// Replaces the guide state as a whole. Without a weak step list `completes` is a default Value,
// with an empty list it is an empty object, and a list of "a" and "b" gives an object with both
// keys true.
void restoreGuides(const GuideProgress& progress) {
    NewbeeManager::instance().completeId = progress.step;
    Value completes;
    if (progress.weakStepList) {
        completes = Value::object();
        for (const auto& guide : *progress.weakStepList) completes.set(guide, true);
    }
    NewBeeRebuild::instance().completes = completes;
}

void connectNetwork(const Owner& owner) {
    auto& net = NetHooks::instance();
    net.setGameClock(QMGame::juggler());
    net.showLoading.connect(owner, &QMGame::showLoading);
    net.removeLoading.connect(owner, &QMGame::removeLoading);
    net.showTip.connect(owner, &TipInfoPopup::addTip);
    net.showDialog.connect(owner, &showDialog);
    net.showFrameStatistics.connect(owner, [] { QMGame::stage().showStatistics(true); });
    net.stateChanged.connect(owner, &applyChanges);
    net.dataEvents.connect(owner, &tellCurrentWorld);
    // The adapter is looked up when a count arrives, not while connecting. The handlers below that
    // use a singleton do the same.
    net.newMailCounted.connect(owner, [](int count) { EMailAdapter::instance().init(count); });
    net.videosChanged.connect(owner, [] { VideoInfo::instance().communicate(); });
    net.rewardsAdded.connect(owner, [](const Value& rewards) { RewardPop::instance().updata(rewards); });
}

void connectModels(const Owner& owner) {
    auto& models = ModelHooks::instance();
    models.levelRose.connect(owner, [] { make<GrowLevelPop>()->show(); });
    // offerForShortage gets the opening of the gold pop-up as a function, so the pop-up is made
    // only if that function is called.
    models.shortage.connect(
        owner, [](const Shortage& shortage) { offerForShortage(shortage, [] { make<GoldFingerPop>()->show(); }); });
    models.guideProgress.connect(owner, &restoreGuides);
    models.campaignChanged.connect(owner, [] { NewbeeManager::instance().updateCustoms(); });
    models.heroSound.connect(owner, [](const std::string& sound) { QMGame::gameSound().playSE(sound); });
}

void connectScreens(const Owner& owner) {
    connectOffers(owner);
    newHeroPopupAsked().connect(owner, [](const std::string& heroId) { make<SumHeroPop>(heroId)->show(); });
}

}

void connectLayers(const Owner& owner) {
    connectNetwork(owner);
    connectModels(owner);
    connectScreens(owner);
}

}
