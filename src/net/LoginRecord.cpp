/*
 * Keeps the login's one shared record, matches its servers to rows of the configured table, and
 * resets the network layer on logout. The lookups read the table anew at each call, so they need
 * it loaded.
 */
#include "net/LoginRecord.h"

#include <algorithm>

#include "config/GameData.h"
#include "net/NetHooks.h"
#include "net/RpcCommandManager.h"
#include "net/ServerTime.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr auto kLoginFailedTip = "12005";
constexpr std::string_view kServerTable = "server";

}

LoginRecord& LoginRecord::instance() {
    return singleton<LoginRecord>();
}

bool LoginRecord::roleSettings(const Value& session) {
    if (!session.truthy()) {
        NetHooks::instance().showTip.emit(kLoginFailedTip);
        return false;
    }
    session_ = session.toText();
    return true;
}

std::string LoginRecord::serverName() const {
    for (const auto& row : GameData::getItems(kServerTable)) {
        if (row["tag"].toText() == server) return row["name"].toText();
    }
    return {};
}

std::vector<Value> LoginRecord::getServerGroupInfo() {
    // This reorders the member itself. Text order is not number order: "s10", "s9" and "s2" become
    // "s9", "s2", "s10".
    std::ranges::sort(serverGroup, std::greater());
    std::vector<Value> rows;
    for (const auto& id : serverGroup) {
        const auto& row = GameData::getItemConfig(id);
        // An id may also find a row of another table, which is no server.
        if (row.truthy() && GameData::tableOf(id) == kServerTable) {
            rows.push_back(row);
        } else {
            logWarning("the server \"{}\" is on offer but has no row", id);
        }
    }
    return rows;
}

void releaseLogin() {
    RpcCommandManager::instance().dropCommands();
    NetHooks::instance().needShowLoading = true;
    ServerTime::instance().release();
    // Assigned in place, so references from instance() stay valid; server is "s1" again.
    LoginRecord::instance() = {};
}

}
