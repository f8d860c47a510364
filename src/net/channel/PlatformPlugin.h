#pragma once

#include "net/channel/ChannelAdapter.h"
#include "support/Queue.h"

namespace veyra {

/// The store channel that the version reply's platform code names. As a start-up step it logs the player in.
class PlatformPlugin : public IQueue {
public:
    static PlatformPlugin& instance();

    void commit() override;
    void onPurchase(const Purchase& purchase);
    void onPurchase(std::string itemId, double fee, std::string subject, int quantity = 1) {
        onPurchase({.itemId = std::move(itemId), .fee = fee, .subject = std::move(subject), .quantity = quantity});
    }
    /// Opens the channel's user centre.
    void onSetUp();
    void onLogOut();
    /// Starts the login again from the loading screen: where a channel's log-out or exit and the development user
    /// centre lead.
    static void reInit();
    /// The channel has logged the player in: the start-up goes on, and a later login of the channel reaches nobody.
    void onCommitComplete();
};

}
