#pragma once

#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The SDK of the store channel "KY". Connecting to its signals makes an adapter its delegate.
class KySdk : public NativeSdk {
public:
    struct Order {
        std::string orderId;
        std::string fee;
        std::string appId;
        std::string gameServer;
        std::string subject;
        std::string signingKey;
        std::string userId;
    };

    virtual void setLogOption(const std::string& /*option*/) {}
    virtual void initialize() {}
    virtual void showUserView() { reportUnavailable(kName); }
    virtual void showUserSetUp() { reportUnavailable(kName); }
    virtual void showPayView(const Order&) { reportUnavailable(kName); }
    /// The answer to `gameAccountLogin`.
    virtual void setGameState(const std::string& /*state*/) {}

    /// These two come with the token.
    Signal<const std::string&> loggedIn;
    Signal<const std::string&> quickLoggedIn;
    /// The player entered an older game account. Its name and password stay inside the SDK.
    Signal<> gameAccountLogin;
    Signal<> payViewClosed;
    Signal<> loggedOut;
    /// The name of any other callback.
    Signal<const std::string&> otherNotice;

private:
    static constexpr std::string_view kName = "The store channel KY";
};

}
