/*
 * Carries the login and payment steps that SDK channels share. A login reaches the subclass
 * through startSdk() or showLogin(), and the subclass hands the SDK's token to verifyToken(). The
 * game server's answer then either completes the login or shows the SDK's login again. Payments
 * end in confirmPayment(), which fetches the player's state after a delay.
 */
#include "net/channel/SdkAdapter.h"

#include "config/Language.h"
#include "net/LoginRecord.h"
#include "net/NetHooks.h"
#include "net/RpcCommandManager.h"
#include "net/channel/PlatformPlugin.h"
#include "net/loader/VersionLoader.h"
#include "platform/sdk/BZDeviceIdentifier.h"
#include "platform/sdk/NativeSdk.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr auto kTokenRefusedTip = "15005";
constexpr auto kUnavailableNotice = "This store channel is not available on this device.";

/// The time that the channel's server gets to tell the game server of a payment.
constexpr double kPaymentDelaySeconds = 2;

void sendDirectly(Command command, Value param, Owner owner, ResultHandler onResult) {
    auto& manager = RpcCommandManager::instance();
    manager.communicate(command, std::move(param), std::move(owner), std::move(onResult));
    manager.commit();
}

}

void SdkAdapter::login() {
    LoginRecord::instance().deviceToken = deviceToken();
    // The exchange sets the flag and returns its old value, so startSdk() runs once per adapter
    // and its signals are not connected twice. The flag is already set while startSdk() runs.
    if (std::exchange(sdkStarted_, true)) {
        showLogin();
    } else {
        startSdk();
    }
}

std::optional<std::string> SdkAdapter::deviceToken() const {
    // A missing identifier becomes an empty string, so this default always yields a value.
    return BZDeviceIdentifier::getInstance().BZGetDeviceMessage().value_or("");
}

void SdkAdapter::verifyToken(const Value& token, std::optional<std::string> userId) {
    Value param{{"tokenKey", token}};
    // The "uin" field is left out altogether when a channel gives no user id, as PlatformPP does.
    if (userId) param.set("uin", *userId);
    param.set("platType", VersionLoader::platformTypeNumber());
    sendDirectly(VeyraRpcTypes::UR_Type_CheckPlatAccount, param, this,
                 [this](const Value& result) { onVerified(result); });
}

void SdkAdapter::onVerified(const Value& result) {
    // A refused token is explained by a tip, while an accepted one without a usable session
    // returns to the login silently. Neither path dispatches kComplete, so the start-up keeps
    // waiting.
    if (!result["result"].truthy()) {
        NetHooks::instance().showTip.emit(kTokenRefusedTip);
        return showLogin();
    }
    if (!LoginRecord::instance().roleSettings(result["session"])) return showLogin();
    onAccepted();
    dispatchEvent(kComplete);
}

void SdkAdapter::confirmPayment() {
    // The wait comes before the request, since a state fetched too early could lack the purchase.
    // An empty reply shows no dialog.
    NetHooks::instance().gameClock().delayCall(this, kPaymentDelaySeconds, [this] {
        sendDirectly(VeyraRpcTypes::GI_Type_RefreshClockProp, {}, this, [](const Value& result) {
            if (result.truthy()) NetHooks::instance().showDialog.emit({.text = Language::getTextFromId("paySucTip")});
        });
    });
}

void SdkAdapter::reLogin() {
    PlatformPlugin::reInit();
}

void reportWhenUnavailable(NativeSdk& sdk, Owner owner) {
    sdk.unavailable.connect(std::move(owner), [] {
        NetHooks::instance().showDialog.emit({.text = Language::getTextFromId(kUnavailableNotice)});
    });
}

}
