#pragma once

#include <string>
#include <string_view>

#include "support/EventDispatcher.h"

namespace veyra {

/// The text id of the notice that a channel without payments shows for a purchase.
inline constexpr std::string_view kPaymentsClosedNotice = "支付功能暂未开启";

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
