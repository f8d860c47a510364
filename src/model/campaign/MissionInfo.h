#pragma once

#include "model/BaseData.h"
#include "model/RewardState.h"
#include "support/StringMap.h"

namespace veyra {

/// A mission as the table describes it.
class MissionData : public BaseData {
public:
    explicit MissionData(std::string_view missionId) : MissionData("MissionData", missionId) {}

protected:
    /// A record built on this one names its own class when the row is missing.
    MissionData(std::string_view recordName, std::string_view missionId) : BaseData(recordName, missionId) {}

public:
    std::string id = text("id");
    std::string name = text("name");
    std::string info = text("info");
    std::string icon = text("icon");
    int lv = integer("lv");                         ///< The role level it needs, if any.
    std::vector<std::string> need = texts("need");  ///< The missions to complete first.
    ItemAmounts awd = amounts("awd");
    int daily = integer("daily");   ///< 0 for an achievement, anything else for a daily task.
    std::string tag = text("tag");  ///< The counter that it watches.
    int value = integer("value");   ///< The count that completes it.
};

/// An accepted mission with its progress.
class MissionModel : public MissionData {
public:
    explicit MissionModel(std::string_view missionId) : MissionData("MissionModel", missionId) {}

    int curCount = 0;
    RewardState state = RewardState::NotYet;
};

/// The player's missions, and the counters that missions and timed activities watch.
class MissionInfo {
public:
    /// Replaces what the section holds, rebuilds the lists and asks the server to accept what has become acceptable.
    void update(const Value& section);
    /// The missions that are claimed, which are the prerequisites met.
    std::vector<std::string> getEffectedMission() const;

    StringMap<int> progress;    ///< The counters by tag.
    StringMap<bool> completes;  ///< The claimed missions and timed rewards by id.
    std::vector<std::string> accept;

    // The accepted missions that are not claimed, those that can be first.
    std::vector<MissionModel> taskList;
    std::vector<MissionModel> achieveList;
    int canReceiveCount = 0;

private:
    void rebuildLists();
};

}
