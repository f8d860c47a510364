/*
 * Keeps the waiting requests sorted by priority and, on commit(), lets them send from the front
 * until one has to wait.
 */
#include "net/RpcRequestManager.h"

#include <algorithm>

#include "support/Log.h"

namespace veyra {

void RpcRequestManager::addRequest(RpcBase& request) {
    const auto later =
        std::ranges::find_if(rpcQueue, [&](const RpcBase* waiting) { return waiting->priority > request.priority; });
    rpcQueue.insert(later, &request);
}

bool RpcRequestManager::commit() {
    if (rpcQueue.empty()) return false;
    if (!rpcQueue.front()->readyToSend()) {
        logDebug("数据在传输中");
        return false;
    }
    while (!rpcQueue.empty() && rpcQueue.front()->readyToSend()) {
        RpcBase& head = *rpcQueue.front();
        // The entry leaves before it sends, since sendInTurn() can itself add entries, clear them
        // or commit again.
        rpcQueue.erase(rpcQueue.begin());
        sent_ = &head;
        head.isInQueue = true;
        head.sendInTurn();
    }
    return true;
}

}
