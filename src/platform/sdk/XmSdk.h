#pragma once

#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The SDK of the store channel "XM".
class XmSdk : public NativeSdk {
public:
    struct Settings {
        std::string appId;
        std::string appKey;
        bool onlineGame = false;
        bool customPayMode = false;
        bool horizontalScreen = false;
    };

    /// The login waits for `setUpFinished`, so this is where the desktop gives up.
    virtual void setUp(const Settings&) { reportUnavailable(kName); }
    virtual void login(int /*flag*/) { reportUnavailable(kName); }
    virtual void showUserCenter() { reportUnavailable(kName); }
    virtual void exit(int /*flag*/) { reportUnavailable(kName); }

    Signal<> setUpFinished;
    /// "-1000", or the user id and the token joined by a vertical bar.
    Signal<const std::string&> loginResult;
    Signal<> payResult;
    Signal<> exited;

private:
    static constexpr std::string_view kName = "The store channel XM";
};

}
