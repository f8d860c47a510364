#pragma once

#include <string>
#include <vector>

#include "net/LoadingLock.h"
#include "platform/KeyValueStore.h"
#include "platform/sdk/PurchaseService.h"

namespace veyra {

/// Buys through the app store and has the game server credit each receipt. A transaction is finished only once the
/// server has answered, because until then the store reports it again at every start and it cannot be lost.
class ProductAdapter : public Object {
public:
    ProductAdapter();

    /// Asks the store about the products that the system options list.
    void initPayProduct();
    /// Buys the app store product of that identifier; a quantity of 0 buys one.
    void makePurchase(const std::string& identifier, int quantity);

private:
    void init() override;

    void requestDetails();
    void finishRecorded();
    void onPurchased(const PurchaseService::Transactions& transactions);
    void onReceiptAnswered(const std::string& transactionId, const Value& result);
    void onPurchaseFailed(const PurchaseService::Transactions& transactions);
    void onFinished(const PurchaseService::Transactions& transactions);

    /// Holds the transactions that the server has answered and the store has not yet confirmed as finished.
    KeyValueStore record_;
    std::vector<std::string> productIds_;
    LoadingLock lock_;
};

}
