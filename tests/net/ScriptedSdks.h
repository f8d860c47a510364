/*
 * Stands in for the platform SDKs and notes what the client asks of them. The scripted classes
 * write their calls as text into one shared list, which a test empties with SdkCalls::take() and
 * compares with the lines it expects. Answers travel the other way: a test emits the SDK's signals
 * itself, save for the few that a class emits within the call.
 */
#pragma once

#include <fmt/core.h>

#include <vector>

#include "platform/sdk/Analytics.h"
#include "platform/sdk/AneDispatcher.h"
#include "platform/sdk/BZDeviceIdentifier.h"
#include "platform/sdk/KySdk.h"
#include "platform/sdk/PpSdk.h"
#include "platform/sdk/PurchaseService.h"
#include "platform/sdk/TbSdk.h"
#include "platform/sdk/XmSdk.h"
#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra::testing {

/// The calls that the scripted SDKs have received, each as its name and arguments.
struct SdkCalls {
    /// The calls since this was last asked.
    static std::vector<std::string> take() { return std::exchange(singleton<SdkCalls>().lines, {}); }

    // One list for the whole set of SDKs, so it also shows the order between them, such as
    // analytics before a channel's setUp.
    std::vector<std::string> lines;
};

// Formats the arguments with fmt and joins them with spaces, so the type decides the text: a price
// of 6.9 gives "pay 6.9 order Gems 0", and a bool gives "true".
template <class... Args>
void noteCall(const Args&... words) {
    singleton<SdkCalls>().lines.push_back(join({fmt::format("{}", words)...}, " "));
}

struct ScriptedAnalytics : Analytics {
    void setReportMode(int mode) override { noteCall("analytics mode", mode); }
    void start(const std::string& key, const std::string& channel) override { noteCall("analytics", key, channel); }
    void exit() override { noteCall("analytics exit"); }
};

struct ScriptedDeviceIdentifier : BZDeviceIdentifier {
    std::optional<std::string> BZGetDeviceMessage() override { return message; }

    // Empty until a test fills it, which stands for a device that gives no identifier.
    std::optional<std::string> message;
};

struct ScriptedAneDispatcher : AneDispatcher {
    std::optional<std::string> GetDeviceId() override { return deviceId; }
    std::optional<std::string> GetLocalMacAddress() override { return localMacAddress; }

    std::optional<std::string> deviceId;
    std::optional<std::string> localMacAddress;
};

struct ScriptedXm : XmSdk {
    void setUp(const Settings& s) override {
        noteCall("setUp", s.appId, s.appKey, s.onlineGame, s.customPayMode, s.horizontalScreen);
        // Finishes inside the call, so a listener has to be connected before setUp() is called.
        setUpFinished.emit();
    }
    void login(int) override { noteCall("login"); }
    void showUserCenter() override { noteCall("centre"); }
    void exit(int) override { noteCall("exit"); }
};

struct ScriptedPp : PpSdk {
    void setUp(const Settings& s) override { noteCall("setUp", s.appId, s.appKey); }
    void showLogin() override { noteCall("login"); }
    void requestUserInfo() override { noteCall("userInfo"); }
    void showCenter() override { noteCall("centre"); }
    void exchangeGoods(const Order& o) override { noteCall("pay", o.price, o.billNumber, o.billTitle, o.roleId); }
    void paymentReturned(const std::string& address) override { noteCall("returned", address); }
};

struct ScriptedKy : KySdk {
    void initialize() override { noteCall("setUp"); }
    void showUserView() override { noteCall("login"); }
    void showUserSetUp() override { noteCall("centre"); }
    void showPayView(const Order& o) override { noteCall("pay", o.fee, o.orderId, o.subject, o.appId, o.signingKey); }
    void setGameState(const std::string& state) override { noteCall("state", state); }
};

struct ScriptedTb : TbSdk {
    void initialize(int appId, int, bool) override { noteCall("setUp", appId); }
    void login(int) override { noteCall("login"); }
    bool isLoggedIn() const override { return playerLoggedIn; }
    // The login signal of this SDK carries no user or token; the channel has to fetch "user" and
    // "token" from here.
    std::string userId() const override { return "user"; }
    std::string sessionId() const override { return "token"; }
    void showToolBar(int, bool) override { noteCall("toolBar"); }
    void showUserCenter(int) override { noteCall("centre"); }
    void payForCoin(const Order& o) override { noteCall("pay", o.amount, o.orderId, o.description); }

    bool playerLoggedIn = true;
};

struct ScriptedStore : PurchaseService {
    void requestProductDetails(const std::vector<std::string>& ids) override {
        noteCall("details", join(ids, ","));
        // Fails inside the call as well; with the flag off nothing is answered, and the test has
        // to emit the outcome.
        if (failsDetails) detailsFailed.emit();
    }
    void purchase(const std::string& productId, int quantity) override { noteCall("purchase", productId, quantity); }
    void finishTransaction(const std::string& id) override { noteCall("finish", id); }

    bool failsDetails = false;
};

/// Puts a scripted SDK in the place of the desktop's.
template <class Sdk, class Scripted>
Scripted& script() {
    // Has to run before the client first uses the SDK. The reference serves for the current run,
    // since a restart brings the desktop's SDK back.
    const auto scripted = make<Scripted>();
    setSingleton<Sdk>(scripted);
    return *scripted;
}

}
