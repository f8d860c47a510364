#pragma once

#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The SDK of the store channel "TBT".
class TbSdk : public NativeSdk {
public:
    struct Order {
        std::string orderId;
        int amount = 0;
        std::string description;
    };

    virtual void setAppId(int /*appId*/) {}
    virtual void initialize(int /*appId*/, int /*orientation*/, bool /*accepted*/) {}
    virtual void setScreenOrientation(int /*orientation*/) {}
    virtual void setAutoRotation(bool /*on*/) {}
    virtual void login(int /*flag*/) { reportUnavailable(kName); }
    virtual bool isLoggedIn() const { return false; }
    virtual std::string userId() const { return {}; }
    virtual std::string sessionId() const { return {}; }
    virtual void showToolBar(int /*place*/, bool /*keepFormerPlace*/) {}
    virtual void showUserCenter(int /*flag*/) { reportUnavailable(kName); }
    virtual void payForCoin(const Order&) { reportUnavailable(kName); }

    /// With an XML text that has the fields `result` and `error`.
    Signal<const std::string&> loginResult;
    /// The player left the SDK's screens. With an XML text that has the fields `type` and `order`.
    Signal<const std::string&> leftPlatform;
    Signal<> loggedOut;
    /// The name of any other notification.
    Signal<const std::string&> otherNotice;

private:
    static constexpr std::string_view kName = "The store channel TBT";
};

}
