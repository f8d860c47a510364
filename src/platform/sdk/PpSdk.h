#pragma once

#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The SDK of the store channel "PP".
class PpSdk : public NativeSdk {
public:
    struct Settings {
        int appId = 0;
        std::string appKey;
        int rechargeAmount = 0;
        bool logOutput = false;
        bool longLivedConnection = false;
        bool showLoginAfterLogOut = false;
        bool rechargeOpen = false;
        std::string rechargeClosedText;
        bool allOrientations = false;
    };

    struct Order {
        double price = 0;
        std::string billNumber;
        std::string billTitle;
        std::string roleId;
        int zoneId = 0;
    };

    virtual void setUp(const Settings&) {}
    virtual void showLogin() { reportUnavailable(kName); }
    virtual void requestUserInfo() {}
    virtual void showCenter() { reportUnavailable(kName); }
    virtual void exchangeGoods(const Order&) { reportUnavailable(kName); }
    /// Hands over the address with which an outside payment application opened the game again.
    virtual void paymentReturned(const std::string& /*address*/) {}

    /// With the token.
    Signal<const std::string&> loggedIn;
    Signal<> loggedOff;
    /// These two come with a code, written as text.
    Signal<const std::string&> payResult;
    Signal<const std::string&> webViewClosed;
    Signal<> pageViewClosed;
    Signal<> passwordChanged;

private:
    static constexpr std::string_view kName = "The store channel PP";
};

}
