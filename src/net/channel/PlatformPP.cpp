/*
 * Drives a channel SDK that takes its settings again at each login. The base class decides whether
 * a login has to connect the SDK's signals or only show the login view. From there the SDK answers
 * by signal: a login token goes to the game server for checking, and payment notices lead to a
 * delayed refresh of the player's state.
 */
#include "net/channel/PlatformPP.h"

#include <cctype>
#include <cstdlib>

#include "net/Settings.h"
#include "platform/Device.h"
#include "platform/sdk/PpSdk.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr int kRechargeAmount = 10;
constexpr auto kRechargeClosedText = "关闭充值提示语";
constexpr long kPaySucceeded = 0;
constexpr long kRechargeView = 2;

PpSdk& sdk() {
    return singleton<PpSdk>();
}

/// The whole number that a notice begins with, its sign included, or 0 for a notice that begins otherwise.
long codeOf(const std::string& notice) {
    // Exactly one leading sign is skipped before the digit test: "-3 x" gives -3, while "--3"
    // gives 0 because its first character is neither a digit nor a lone sign. The size test keeps
    // the index inside an empty notice or one that is just a sign.
    const std::size_t digits = notice.find_first_not_of("+-") == 1 ? 1 : 0;
    if (notice.size() <= digits || !std::isdigit(static_cast<unsigned char>(notice[digits]))) return 0;
    return std::strtol(notice.c_str(), nullptr, 10);
}

}

PlatformPP& PlatformPP::instance() {
    return singleton<PlatformPP>();
}

void PlatformPP::login() {
    const auto& keys = Settings::instance().pp;
    sdk().setUp({
        .appId = keys.numericAppId(),
        .appKey = keys.appKey,
        .rechargeAmount = kRechargeAmount,
        .logOutput = true,
        .longLivedConnection = true,
        .showLoginAfterLogOut = true,
        .rechargeOpen = true,
        .rechargeClosedText = kRechargeClosedText,
        .allOrientations = true,
    });
    // This must come after the set-up, because the base login shows the SDK's login view, on the
    // first run and on later ones.
    SdkAdapter::login();
}

void PlatformPP::pay(double fee, const std::string& dealseq, const std::string& subject, const std::string& roleId,
                     int zoneId) {
    sdk().exchangeGoods(
        {.price = fee, .billNumber = dealseq, .billTitle = subject, .roleId = roleId, .zoneId = zoneId});
}

void PlatformPP::setUp() {
    sdk().showCenter();
}

void PlatformPP::startSdk() {
    // The signals are connected before the login view opens, so that an early answer finds its
    // listener. The base class calls this once per run; a second call would connect them twice.
    reportWhenUnavailable(sdk(), this);
    sdk().loggedIn.connect(this, &PlatformPP::onLoggedIn);
    sdk().loggedOff.connect(this, &PlatformPP::reLogin);
    sdk().payResult.connect(this, [this](const std::string& notice) {
        if (codeOf(notice) == kPaySucceeded) confirmPayment();
    });
    sdk().webViewClosed.connect(this, [this](const std::string& notice) {
        if (codeOf(notice) == kRechargeView) confirmPayment();
    });
    sdk().passwordChanged.connect(this, &PlatformPP::showLogin);
    Device::instance().invoked.connect(this, [](const std::vector<std::string>& arguments) {
        // An invocation without arguments is ignored, since front() needs an element.
        if (!arguments.empty()) sdk().paymentReturned(arguments.front());
    });
    showLogin();
}

void PlatformPP::showLogin() {
    sdk().showLogin();
}

void PlatformPP::onLoggedIn(const std::string& token) {
    verifyToken(token);
    sdk().requestUserInfo();
}

}
