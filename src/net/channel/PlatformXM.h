#pragma once

#include "net/channel/SdkAdapter.h"

namespace veyra {

/// The store channel "XM". It takes no payments yet, and is the only one with a log-out and with analytics.
class PlatformXM : public SdkAdapter {
public:
    static PlatformXM& instance();

    void login() override;
    /// The plug-in writes the fee as the shortest decimal of the number.
    void pay(const Purchase& purchase) override;
    /// Payments are closed on this channel: the player is told so, and nothing goes anywhere.
    void pay(const std::string& dealseq, const std::string& fee, const std::string& subject);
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
