#pragma once

#include <string>

#include "support/EventDispatcher.h"

namespace veyra {

/// Something that the player wants to pay for.
struct Purchase {
    /// The order id. It holds the session, so never log it.
    std::string itemId;
    double fee = 0;
    std::string subject;
    int quantity = 1;
};

/// One store channel. It lives for the whole run, and does nothing where the channel offers nothing.
class ChannelAdapter : public EventDispatcher {
public:
    /// Sets the device token, if the channel uses one, and logs in. Announces kComplete once the game may go on.
    virtual void login() = 0;
    virtual void pay(const Purchase&) {}
    /// Opens the channel's user centre.
    virtual void setUp() {}
    virtual void logout() {}
};

}
