/*
 * Gives static access to the shared services and starts them in a fixed order. Most accessors
 * fetch a singleton or an instance, while the two stages must have been set up before they are
 * asked for. The rest forwards commands to the network side, attaches or detaches the game clock,
 * and pairs the touch lock with the loading indicator.
 */
#include "ui/core/QMGame.h"

#include "display/Stage.h"
#include "net/IRPCAdapter.h"
#include "net/LocalBackUp.h"
#include "net/NetHooks.h"
#include "net/RpcCommandManager.h"
#include "platform/FrameLoop.h"
#include "platform/Time.h"
#include "ui/GameSound.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/core/QMGameStage.h"
#include "ui/popup/WaitPop.h"

namespace veyra {
namespace {

constexpr std::string_view kLockRemark = "QMGame";

template <class Service>
Service& started() {
    assert(existingSingleton<Service>() && "QMGame::start() comes first");
    return *existingSingleton<Service>();
}

}

void QMGame::startServices(Size device) {
    // Comes first, because the root stage reads its offset from the design space as it starts.
    singleton<DesignSpace>() = DesignSpace::fitting(device);
    // The sound reads its mute settings from this store.
    LocalBackUp::initData(Backup::System);
    // Called for its effect: it brings the sound into being once its store is loaded.
    gameSound();
    setSingleton(make<Stage>(device));
    stage().connect();
    startJuggler();
}

Stage& QMGame::stage() {
    return started<Stage>();
}

QMGameStage& QMGame::gameStage() {
    return started<QMGameStage>();
}

GameSound& QMGame::gameSound() {
    return singleton<GameSound>();
}

QMAssetManager& QMGame::assetManager() {
    return singleton<QMAssetManager>();
}

void QMGame::setAssetManager(Ref<QMAssetManager> manager) {
    setSingleton(std::move(manager));
}

FrameLoop& QMGame::runtime() {
    return FrameLoop::instance();
}

RpcCommandManager& QMGame::rpcCommand() {
    return RpcCommandManager::instance();
}

void QMGame::initRpc(Ref<IRPCAdapter> transport) {
    rpcCommand().initRpc(std::move(transport));
}

void QMGame::forceCommit() {
    // An empty queue sends nothing; commitGlobalRpcs() does not make this check itself.
    if (rpcCommand().count() > 0) commitGlobalRpcs();
}

void QMGame::commitGlobalRpcs() {
    rpcCommand().commitGlobalRpcs();
}

QMJuggler& QMGame::juggler() {
    return singleton<QMJuggler>();
}

void QMGame::stopJuggler() {
    // Detaches the game clock from the runtime's clock, so its jobs wait rather than being
    // removed.
    runtimeClock().remove(&juggler());
}

void QMGame::startJuggler() {
    runtimeClock().add(&juggler());
}

void QMGame::setParam() {
    assetManager();
    showLoadingFun = [] { WaitPop::instance().show(); };
    removeLoadingFun = [] { WaitPop::instance().remove(); };
}

bool& QMGame::needShowLoading() {
    return NetHooks::instance().needShowLoading;
}

void QMGame::showLoading() {
    // Touch is locked even when the indicator is kept quiet, so removeLoading() is due in either
    // case.
    gameStage().setTouchable(false, kLockRemark);
    if (needShowLoading() && showLoadingFun) showLoadingFun();
}

void QMGame::removeLoading() {
    gameStage().setTouchable(true, kLockRemark);
    // Does not look at needShowLoading(), so an indicator shown earlier goes away even if the flag
    // has changed since.
    if (removeLoadingFun) removeLoadingFun();
}

void QMGame::checkResize(Size device) {
    stage().setStageSize(device);
}

}
