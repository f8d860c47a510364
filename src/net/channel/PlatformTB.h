#pragma once

#include "net/channel/SdkAdapter.h"

namespace veyra {

/// The store channel "TBT". It takes whole amounts only, and shows a tool bar of its own over the game.
class PlatformTB : public SdkAdapter {
public:
    static PlatformTB& instance();

    /// The plug-in cuts the fee to a whole number.
    void pay(const Purchase& purchase) override;
    void pay(const std::string& dealseq, int fee, const std::string& subject);
    void setUp() override;

private:
    void startSdk() override;
    void showLogin() override;
    void onAccepted() override;

    void onLoginResult(const std::string& notice);
    void onLeftPlatform(const std::string& notice);
};

}
