#pragma once

#include <optional>

#include "net/channel/ChannelAdapter.h"

namespace veyra {

class NativeSdk;

/// What the channels with an SDK of their own share: the game server checks the SDK's login token, and the player's
/// state is fetched again after a payment.
class SdkAdapter : public ChannelAdapter {
public:
    void login() override;

protected:
    /// Sets the SDK up, at the first login of a run, and starts that login.
    virtual void startSdk() = 0;
    virtual void showLogin() = 0;
    virtual std::optional<std::string> deviceToken() const;
    /// Called when the game server has accepted the login, before the start-up goes on.
    virtual void onAccepted() {}

    void verifyToken(const Value& token, std::optional<std::string> userId = std::nullopt);
    void confirmPayment();
    void reLogin();

private:
    void onVerified(const Value& result);

    bool sdkStarted_ = false;
};

/// Tells the player whenever the service turns out not to exist on this device.
void reportWhenUnavailable(NativeSdk& sdk, Owner owner);

}
