#pragma once

#include "net/channel/SdkAdapter.h"

namespace veyra {

/// The store channel "XM". It takes no payments yet, and is the only one with a log-out and with analytics.
class PlatformXM : public SdkAdapter {
public:
    void login() override;
    void pay(const Purchase& purchase) override;
    void setUp() override;
    void logout() override;

private:
    void startSdk() override;
    void showLogin() override;
    std::optional<std::string> deviceToken() const override;

    void onLoginResult(const std::string& result);
    void onExited();
};

}
