#include "net/channel/ProductAdapter.h"

#include "config/Language.h"
#include "config/SysOption.h"
#include "net/RpcCommandManager.h"
#include "net/channel/SdkAdapter.h"
#include "platform/Time.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Log.h"
#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra {
namespace {

constexpr auto kStoreName = "MoonreachIdentify";
constexpr std::string_view kUnfinishedKey = "purchaseTransactionIds";

PurchaseService& service() {
    return singleton<PurchaseService>();
}

void announceCredit(const Value& result) {
    const int quantity = result["quantity"].toInt();
    if (quantity == 0 || !result["transaction_id"].truthy()) {
        return logDebug("{}", Language::getTextFromId("congzhitishi"));
    }
    NetHooks::instance().showTip.emit(Language::getTextFromId("goumaitishi_1") + std::to_string(quantity) +
                                      Language::getTextFromId("goumaitishi_2"));
}

}

// The record of a payment, like every local store, stays on the device.
ProductAdapter::ProductAdapter() : record_(kStoreName) {
    KeyValueStore::setPreventBackup(true);
}

void ProductAdapter::init() {
    reportWhenUnavailable(service(), this);
    service().detailsSucceeded.connect(this, &ProductAdapter::finishRecorded);
    // A store that fails inside the request must not send us into endless recursion.
    service().detailsFailed.connect(this, [this] { timerClock().delayCall(this, 0, [this] { requestDetails(); }); });
    service().purchaseSucceeded.connect(this, &ProductAdapter::onPurchased);
    service().purchaseFailed.connect(this, &ProductAdapter::onPurchaseFailed);
    service().purchaseCancelled.connect(this, &ProductAdapter::onPurchaseFailed);
    service().transactionsFinished.connect(this, &ProductAdapter::onFinished);
}

void ProductAdapter::makePurchase(const std::string& identifier, int quantity) {
    lock_.take();
    service().purchase(identifier, quantity == 0 ? 1 : quantity);
}

// Each set-up adds the listed products once more, so a re-login asks about them again.
void ProductAdapter::initPayProduct() {
    for (const auto& row : SysOption::sys("appStorePay").items()) productIds_.push_back(row["id"].toText());
    requestDetails();
}

void ProductAdapter::requestDetails() {
    service().requestProductDetails(productIds_);
}

void ProductAdapter::finishRecorded() {
    const auto unfinished = record_.get(kUnfinishedKey);
    for (const auto& transaction : unfinished.members()) service().finishTransaction(transaction.key);
}

void ProductAdapter::onPurchased(const PurchaseService::Transactions& transactions) {
    for (const auto& transaction : transactions) {
        sendCommand(VeyraRpcTypes::GI_Type_UserPurchase,
                    {{"amt", transaction.quantity}, {"receipt", base64Encode(transaction.receipt)}}, this,
                    [this, id = transaction.id](const Value& result) { onReceiptAnswered(id, result); });
    }
    // From here on the request locks touch. Were we to wait for its reply too, a failed connection would leave the
    // player unable to answer the question whether to send it again.
    lock_.giveBack();
}

void ProductAdapter::onReceiptAnswered(const std::string& transactionId, const Value& result) {
    // A reply without an entry for the receipt, such as that of a server fault, has not judged it. The transaction
    // stays open, so the store reports it again, and the server credits a receipt only once.
    if (result.isNull()) return logDebug("{}", Language::getTextFromId("congzhitishi"));
    auto unfinished = record_.get(kUnfinishedKey);
    unfinished.set(transactionId, 1);
    record_.set(kUnfinishedKey, unfinished);
    service().finishTransaction(transactionId);
    announceCredit(result);
}

void ProductAdapter::onPurchaseFailed(const PurchaseService::Transactions& transactions) {
    for (const auto& transaction : transactions) service().finishTransaction(transaction.id);
    lock_.giveBack();
}

void ProductAdapter::onFinished(const PurchaseService::Transactions& transactions) {
    auto unfinished = record_.get(kUnfinishedKey);
    for (const auto& transaction : transactions) unfinished.erase(transaction.id);
    record_.set(kUnfinishedKey, unfinished);
}

}
