#pragma once

#include "net/channel/SdkAdapter.h"

namespace veyra {

/// The store channel "KY". It learns the game's id and signing key with each payment.
class PlatformKY : public SdkAdapter {
public:
    void pay(const Purchase& purchase) override;
    void setUp() override;

private:
    void startSdk() override;
    void showLogin() override;
};

}
