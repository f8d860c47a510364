#pragma once

#include <set>

#include "model/arena/FightReadyModel.h"
#include "support/StringMap.h"

namespace veyra {

/// The player's state in the arena.
class PvpModel {
public:
    /// A step of the honour ladder that the server doesn't name is still locked.
    enum class Medal { Unlocked = 0, Won = 1 };

    /// Replaces what the section holds.
    void upDate(const Value& section);

    StringMap<Medal> medal;
    std::set<std::string, std::less<>> jdsList;  ///< The pools of hired heroes that the player owns.
    std::string jds_us;                          ///< The pool in use.
    /// The match that waits to be fought, if it `isReady`. Never null.
    Ref<FightReadyModel> readyInfo = make<FightReadyModel>();
};

/// The arena's reports, and the fights that were fetched for them during this login.
class TvWallModel {
public:
    void update(const Value& section);
    void saveVideo(const std::string& key, Value fight) { videoCache[key] = std::move(fight); }

    std::vector<Value> jjc_report;
    StringMap<Value> videoCache;
};

}
