/*
 * Routes the game's login, purchase, user centre and log-out requests to the one channel adapter
 * that fits the platform code in the login record. The adapter is looked up anew for each request,
 * so a changed code takes effect without any reset here. During start-up, commit() listens for the
 * adapter's completion and passes it on as its own.
 */
#include "net/channel/PlatformPlugin.h"

#include "config/Language.h"
#include "net/LoginRecord.h"
#include "net/NetHooks.h"
#include "net/channel/AppStore.h"
#include "net/channel/PlaftformType.h"
#include "net/channel/PlatformKY.h"
#include "net/channel/PlatformLocal.h"
#include "net/channel/PlatformPP.h"
#include "net/channel/PlatformTB.h"
#include "net/channel/PlatformXM.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

// Null means that no adapter fits the code. Each caller has to test for it: commit() shows a
// dialog, the others drop the request.
ChannelAdapter* selectedAdapter() {
    using namespace PlaftformType;
    const auto& code = LoginRecord::instance().platForm;
    if (code == PFR_DEV || code == PFR_DEMO) return &PlatformLocal::instance();
    if (code == PFR_APP_CHECK) return &AppStore::instance();
    if (code == PFR_IOS_PRISON_PP) return &PlatformPP::instance();
    if (code == PFR_IOS_PRISON_KY) return &PlatformKY::instance();
    if (code == PFR_IOS_PRISON_TB) return &PlatformTB::instance();
    if (code == PFR_ANDROID_XM) return &PlatformXM::instance();
    logDebug("平台匹配失败：PlatformPlguin");
    logWarning("no store channel has the platform code \"{}\"", code);
    return nullptr;
}

}

PlatformPlugin& PlatformPlugin::instance() {
    return singleton<PlatformPlugin>();
}

void PlatformPlugin::commit() {
    // A log-out can cut the last login short, and its listener must not complete this one too.
    cancelCallbacks();
    auto* adapter = selectedAdapter();
    if (!adapter) {
        // The start-up can't go on with this reply: say why, and let the player start again, for the servers may
        // name another channel by then.
        NetHooks::instance().showDialog.emit({.text = Language::getTextFromId("当前渠道不可用，点击确定重新开始"),
                                              .onConfirm = {this, [] { reInit(); }}});
        return;
    }
    // The listener has to be in place before login(), because an adapter can complete inside that
    // call, as PlatformLocal does when it has a stored session that is accepted.
    adapter->addEventListener(kComplete, this, &PlatformPlugin::onCommitComplete);
    adapter->login();
}

void PlatformPlugin::onCommitComplete() {
    // The listener goes before the event is passed on, so whatever the event sets off already
    // finds this step detached from the adapter.
    cancelCallbacks();
    dispatchEvent(kComplete);
}

void PlatformPlugin::onPurchase(const Purchase& purchase) {
    if (auto* adapter = selectedAdapter()) adapter->pay(purchase);
}

void PlatformPlugin::onSetUp() {
    if (auto* adapter = selectedAdapter()) adapter->setUp();
}

void PlatformPlugin::onLogOut() {
    if (auto* adapter = selectedAdapter()) adapter->logout();
}

void PlatformPlugin::reInit() {
    auto& hooks = NetHooks::instance();
    hooks.resetSound.emit();
    hooks.reLogin.emit();
}

}
