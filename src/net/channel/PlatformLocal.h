#pragma once

#include "net/channel/ChannelAdapter.h"

namespace veyra {

/// The channel of development and demo builds. The game server issues a session once, and the device keeps it.
class PlatformLocal : public ChannelAdapter {
public:
    static PlatformLocal& instance();

    void login() override;
    /// There is no store here to pay through, and the player is told so.
    void pay(const Purchase&) override;
    /// A development build starts afresh as a new account.
    void setUp() override;

private:
    void takeSession(const Value& session);
};

}
