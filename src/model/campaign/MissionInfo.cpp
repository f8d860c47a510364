/*
 * Stores the counters, claims and accepted ids that the server sends, then derives the two mission
 * lists and the number of claimable missions from them. The lists are built from nothing on each
 * update, so pointers to their missions don't outlive one.
 */
#include "model/campaign/MissionInfo.h"

#include <algorithm>

#include "model/ValueReaders.h"
#include "model/campaign/MissionAdapter.h"

namespace veyra {

void MissionInfo::update(const Value& section) {
    if (const auto& counters = section["tagValue"]; isMap(counters)) {
        progress.clear();
        for (const auto& [tag, count] : counters.members()) progress[tag] = count.toInt();
    }
    if (const auto& claimed = section["task"]; isMap(claimed)) {
        completes.clear();
        for (const auto& [id, done] : claimed.members()) completes[id] = done.truthy();
    }
    if (const auto& ids = section["accept"]; ids.isArray()) accept = readTexts(ids);
    // Runs whichever parts the section held, since a mission's state depends on all three.
    rebuildLists();
}

std::vector<std::string> MissionInfo::getEffectedMission() const {
    std::vector<std::string> ids;
    for (const auto& [id, done] : completes) ids.push_back(id);
    return ids;
}

void MissionInfo::rebuildLists() {
    taskList.clear();
    achieveList.clear();
    canReceiveCount = 0;
    for (const auto& id : accept) {
        // Only an entry that is true takes a mission off the lists; one that is false leaves it
        // there.
        if (const auto* done = findIn(completes, id); done && *done) continue;
        MissionModel mission(id);
        if (const auto* count = findIn(progress, mission.tag)) mission.curCount = *count;
        // With a value of 5, a count of 4 is not enough and 5 is. A count of 0 never is, even
        // where the value is 0.
        if (mission.curCount != 0 && mission.curCount >= mission.value) {
            mission.state = RewardState::Claimable;
            ++canReceiveCount;
        }
        (mission.daily != 0 ? taskList : achieveList).push_back(std::move(mission));
    }
    // The sort is stable, so missions of equal state keep the order in which accept names them.
    std::ranges::stable_sort(taskList, {}, &MissionModel::state);
    std::ranges::stable_sort(achieveList, {}, &MissionModel::state);
    // New counters and completions may have made other missions acceptable.
    MissionAdapter::checkAcceptableTask();
}

}
