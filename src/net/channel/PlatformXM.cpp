/*
 * Ties the XM SDK to the shared login flow and reports each login to analytics. The first login
 * sets the SDK up and waits for its signal before the login view appears; later ones show the view
 * directly. A login result is split into user id and token for the game server's check. Logging
 * out asks the SDK to exit, and its exit signal then restarts the login.
 */
#include "net/channel/PlatformXM.h"

#include "config/Language.h"
#include "net/NetHooks.h"
#include "net/Settings.h"
#include "net/channel/PlaftformType.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/AneDispatcher.h"
#include "platform/sdk/XmSdk.h"
#include "support/Log.h"
#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra {
namespace {

constexpr int kNoFlags = 0;
constexpr std::string_view kLoginFailed = "-1000";

XmSdk& sdk() {
    return singleton<XmSdk>();
}

}

PlatformXM& PlatformXM::instance() {
    return singleton<PlatformXM>();
}

void PlatformXM::login() {
    auto& analytics = singleton<Analytics>();
    analytics.setReportMode(Analytics::kDefaultReportMode);
    // Analytics starts again with every login, the counterpart of the exit() in onExited().
    analytics.start(Settings::instance().analytics.appKey, std::string(PlaftformType::PFR_ANDROID_XM));
    SdkAdapter::login();
}

void PlatformXM::pay(const Purchase& purchase) {
    pay(purchase.itemId, fmt::format("{}", purchase.fee), purchase.subject);
}

void PlatformXM::pay(const std::string&, const std::string&, const std::string&) {
    NetHooks::instance().showDialog.emit({.text = Language::getTextFromId(kPaymentsClosedNotice)});
}

void PlatformXM::setUp() {
    sdk().showUserCenter();
}

void PlatformXM::logout() {
    sdk().exit(kNoFlags);
}

void PlatformXM::startSdk() {
    reportWhenUnavailable(sdk(), this);
    // The login view opens from this signal and not from startSdk() itself, so the connection must
    // exist before setUp() is called below.
    sdk().setUpFinished.connect(this, &PlatformXM::showLogin);
    sdk().loginResult.connect(this, &PlatformXM::onLoginResult);
    sdk().payResult.connect(this, &PlatformXM::confirmPayment);
    sdk().exited.connect(this, &PlatformXM::onExited);

    const auto& keys = Settings::instance().xm;
    sdk().setUp({.appId = keys.appId, .appKey = keys.appKey, .onlineGame = true, .customPayMode = true});
}

void PlatformXM::showLogin() {
    sdk().login(kNoFlags);
}

std::optional<std::string> PlatformXM::deviceToken() const {
    auto& identifiers = AneDispatcher::getInstance();
    const auto deviceId = identifiers.GetDeviceId();
    // A missing device id and an empty one are treated alike: both fall back to the MAC address,
    // which may itself be absent.
    return deviceId.value_or("").empty() ? identifiers.GetLocalMacAddress() : deviceId;
}

void PlatformXM::onLoginResult(const std::string& result) {
    // A failed login asks again at once and sends nothing to the game server.
    if (result == kLoginFailed) return showLogin();
    const auto fields = split(result, "|");
    // The user id comes first and the token second: "77|abc" sends the token "abc" with the user
    // id "77". A result of "77" alone sends a null token and leaves the verdict to the server.
    verifyToken(fields.size() > 1 ? Value(fields[1]) : Value(), fields[0]);
}

void PlatformXM::onExited() {
    // The analytics session is closed first, because the new login will start another.
    singleton<Analytics>().exit();
    reLogin();
}

}
