#pragma once

#include <string>
#include <vector>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The purchase service of the device's app store.
class PurchaseService : public NativeSdk {
public:
    struct Transaction {
        std::string id;
        std::string productId;
        int quantity = 0;
        std::string receipt;
    };
    using Transactions = std::vector<Transaction>;

    /// The desktop never answers, because a failure would only be asked again.
    virtual void requestProductDetails(const std::vector<std::string>& /*productIds*/) {}
    virtual void purchase(const std::string& /*productId*/, int /*quantity*/) {
        reportUnavailable("The app store");
        purchaseFailed.emit({});
    }
    virtual void finishTransaction(const std::string& /*transactionId*/) {}

    Signal<> detailsSucceeded;
    Signal<> detailsFailed;
    Signal<const Transactions&> purchaseSucceeded;
    Signal<const Transactions&> purchaseFailed;
    Signal<const Transactions&> purchaseCancelled;
    Signal<const Transactions&> transactionsFinished;
};

}
