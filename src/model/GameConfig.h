#pragma once

#include "model/role/RoleModel.h"
#include "model/role/VipModel.h"
#include "support/Singleton.h"

namespace veyra {

/// The player of this login. Platform, channel, server and session are in LoginRecord.
class GameConfig {
public:
    static GameConfig& instance() { return singleton<GameConfig>(); }
    /// Ends the login's record: the role stops its stamina clock, and the next instance() is a fresh one.
    static void release() {
        if (auto* config = existingSingleton<GameConfig>()) config->role.release();
        resetSingleton<GameConfig>();
    }

    RoleModel role;
    /// The level that the role's VIP score reaches, with today's purchases; an empty one until the data has arrived.
    VipModel vip;
};

}
