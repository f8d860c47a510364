#pragma once

#include "net/channel/ChannelAdapter.h"
#include "net/channel/ProductAdapter.h"
#include "support/Singleton.h"

namespace veyra {

/// The channel of the device's own app store. It has no login, and so no session.
class AppStore : public ChannelAdapter {
public:
    static AppStore& instance() { return singleton<AppStore>(); }

    void login() override { initialize(); }
    /// Sets the purchase service up and asks it about the products; the channel step is done at once.
    void initialize() {
        products_->initPayProduct();
        dispatchEvent(kComplete);
    }

    void pay(const Purchase& purchase) override { pay(purchase.itemId, purchase.quantity); }
    void pay(const std::string& id, int quantity) { products_->makePurchase(id, quantity); }

private:
    Ref<ProductAdapter> products_ = make<ProductAdapter>();
};

}
