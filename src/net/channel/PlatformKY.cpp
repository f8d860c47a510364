/*
 * Passes the game's login, payment and user centre requests to one shared KY SDK object and takes
 * its signals back. startSdk() connects the signals, initializes the SDK and shows its login view;
 * the token of a normal or a quick login then goes to verifyToken().
 */
#include "net/channel/PlatformKY.h"

#include "net/Settings.h"
#include "platform/sdk/KySdk.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr auto kLogOption = "1";
constexpr auto kGameAccountAccepted = "suc";

KySdk& sdk() {
    return singleton<KySdk>();
}

}

PlatformKY& PlatformKY::instance() {
    return singleton<PlatformKY>();
}

void PlatformKY::pay(const Purchase& purchase) {
    // The fee travels as text with two decimals, so 6 becomes "6.00".
    pay(purchase.itemId, fmt::format("{:.2f}", purchase.fee), purchase.subject);
}

void PlatformKY::pay(const std::string& dealseq, const std::string& fee, const std::string& subject) {
    const auto& keys = Settings::instance().ky;
    sdk().showPayView({
        .orderId = dealseq,
        .fee = fee,
        .appId = keys.appId,
        .subject = subject,
        .signingKey = keys.signingKey,
    });
}

void PlatformKY::setUp() {
    sdk().showUserSetUp();
}

void PlatformKY::startSdk() {
    const auto verify = [this](const std::string& token) { verifyToken(token); };
    reportWhenUnavailable(sdk(), this);
    sdk().loggedIn.connect(this, verify);
    sdk().quickLoggedIn.connect(this, verify);
    sdk().gameAccountLogin.connect(this, [] { sdk().setGameState(kGameAccountAccepted); });
    sdk().payViewClosed.connect(this, &PlatformKY::confirmPayment);
    sdk().loggedOut.connect(this, &PlatformKY::reLogin);
    sdk().otherNotice.connect(this, [](const std::string& name) { logDebug("KY reports {}", name); });

    // The SDK starts only after the handlers above are connected, so a signal that it emits while
    // initializing still finds its listener.
    sdk().setLogOption(kLogOption);
    sdk().initialize();
    showLogin();
}

void PlatformKY::showLogin() {
    sdk().showUserView();
}

}
