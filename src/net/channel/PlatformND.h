#pragma once

#include "net/channel/ChannelAdapter.h"

namespace veyra {

/// The store channel "ND", as far as its trial needs it: no session, and a fixed test payment. It has no platform code
/// yet, so PlatformPlugin never selects it.
class PlatformND : public ChannelAdapter {
public:
    static PlatformND& instance();

    void login() override;
    void pay(const Purchase& purchase) override { pay(purchase.itemId, purchase.quantity); }
    /// A trial payment of a fixed sum, whatever is asked for.
    void pay(const std::string& itemId, int quantity);
};

}
