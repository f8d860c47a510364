#pragma once

#include "net/channel/SdkAdapter.h"

namespace veyra {

/// The store channel "PP". Its SDK is set up anew for every login.
class PlatformPP : public SdkAdapter {
public:
    void login() override;
    void pay(const Purchase& purchase) override;
    void setUp() override;

private:
    void startSdk() override;
    void showLogin() override;

    void onLoggedIn(const std::string& token);
};

}
