/*
 * Connects the TBT SDK to the shared login and payment flow. The SDK sends its notices as XML,
 * from which single fields are read, but the session and user id for the game server's check come
 * from the SDK itself. Leaving the SDK's screens can bring the login back or start the refresh
 * after a payment.
 */
#include "net/channel/PlatformTB.h"

#include "net/Settings.h"
#include "platform/sdk/TbSdk.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Singleton.h"
#include "support/Xml.h"

namespace veyra {
namespace {

constexpr int kNoFlags = 0;
constexpr int kPortrait = 1;
constexpr int kToolBarPlace = 1;
constexpr double kLeftPaymentScreen = 3;

TbSdk& sdk() {
    return singleton<TbSdk>();
}

/// The text of one field of an XML notice; empty if it has none.
std::string fieldOf(const std::string& notice, std::string_view field) {
    // A notice that cannot be parsed gives an empty string as well, so callers need no error path
    // of their own.
    const auto root = parseXml(notice, "a notice of TBT");
    return root ? root->child(field).text : std::string();
}

}

PlatformTB& PlatformTB::instance() {
    return singleton<PlatformTB>();
}

void PlatformTB::pay(const Purchase& purchase) {
    // A fee of 6.99 goes out as 6.
    pay(purchase.itemId, toInt32(purchase.fee), purchase.subject);
}

void PlatformTB::pay(const std::string& dealseq, int fee, const std::string& subject) {
    sdk().payForCoin({.orderId = dealseq, .amount = fee, .description = subject});
}

void PlatformTB::setUp() {
    sdk().showUserCenter(kNoFlags);
}

void PlatformTB::startSdk() {
    reportWhenUnavailable(sdk(), this);
    const int appId = Settings::instance().tb.numericAppId();
    sdk().setAppId(appId);
    // All signals are connected before initialize() and the login, so no early notice is lost.
    sdk().loginResult.connect(this, &PlatformTB::onLoginResult);
    sdk().leftPlatform.connect(this, &PlatformTB::onLeftPlatform);
    sdk().loggedOut.connect(this, &PlatformTB::reLogin);
    sdk().otherNotice.connect(this, [](const std::string& name) { logDebug("TBT reports {}", name); });

    sdk().initialize(appId, kPortrait, false);
    sdk().setScreenOrientation(kPortrait);
    sdk().setAutoRotation(false);
    showLogin();
}

void PlatformTB::showLogin() {
    sdk().login(kNoFlags);
}

void PlatformTB::onAccepted() {
    // This runs only after the game server has accepted the session, so a refused login brings up
    // no tool bar.
    sdk().showToolBar(kToolBarPlace, true);
}

void PlatformTB::onLoginResult(const std::string& notice) {
    // The result and the error are just logged. The game server's verdict decides, and a refusal
    // shows the login again.
    logDebug("TBT login: result {}, error {}", fieldOf(notice, "result"), fieldOf(notice, "error"));
    verifyToken(sdk().sessionId(), sdk().userId());
}

void PlatformTB::onLeftPlatform(const std::string& notice) {
    // The start-up waits for an accepted login, so a player who closes the screen without one is
    // led back to it. The payment test below is made in either case: a type of "3" starts the
    // refresh.
    if (!sdk().isLoggedIn()) showLogin();
    if (parseNumber(fieldOf(notice, "type")) == kLeftPaymentScreen) confirmPayment();
}

}
