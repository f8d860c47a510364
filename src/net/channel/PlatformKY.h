#pragma once

#include "net/channel/SdkAdapter.h"

namespace veyra {

/// The store channel "KY". It learns the game's id and signing key with each payment.
class PlatformKY : public SdkAdapter {
public:
    static PlatformKY& instance();

    /// The plug-in writes the fee with two decimals.
    void pay(const Purchase& purchase) override;
    void pay(const std::string& dealseq, const std::string& fee, const std::string& subject);
    void setUp() override;

private:
    void startSdk() override;
    void showLogin() override;
};

}
