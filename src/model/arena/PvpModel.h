#pragma once

#include <set>

#include "model/BaseData.h"
#include "model/arena/FightReadyModel.h"
#include "support/StringMap.h"

namespace veyra {

/// The player's state in the arena.
class PvpModel {
public:
    /// The states of a step of the honour ladder that the server sends; a step that it doesn't name is still locked.
    enum class Medal : int { Unlocked = 0, Won = 1 };

    /// Replaces what the section holds.
    void upDate(const Value& section);

    StringMap<Medal> medal;                      ///< By step, the state as the server sent it.
    std::set<std::string, std::less<>> jdsList;  ///< The pools of hired heroes that the player owns.
    std::string jds_us;                          ///< The pool in use.
    /// The match that waits to be fought, if it `isReady`. Never null.
    Ref<FightReadyModel> readyInfo = make<FightReadyModel>();
};

/// The arena's reports, and the fights that were fetched for them during this login. It has no row of its own.
class TvWallModel : public BaseData {
public:
    void update(const Value& section);
    void saveVideo(const std::string& key, Value fight) { videoCache[key] = std::move(fight); }

    std::vector<Value> jjc_report;
    StringMap<Value> videoCache;
};

}
