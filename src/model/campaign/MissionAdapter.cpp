/*
 * Finds the missions that can be accepted and remembers their ids in a list shared through
 * StaticLibrary, with a copy in the local store. The start-up step either reloads that list or
 * clears it and searches again; the search itself only adds to the list, and asks the server to
 * accept what it found.
 */
#include "model/campaign/MissionAdapter.h"

#include <algorithm>

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "net/LocalBackUp.h"
#include "protocol/VeyraRpcTypes.h"

namespace veyra {
namespace {

bool isAcceptable(const Value& row, const MissionInfo& missions, const std::vector<std::string>& completed, int level) {
    const auto id = row["id"].toText();
    const auto isCompleted = [&](const Value& mission) { return std::ranges::count(completed, mission.toText()) > 0; };
    if (id.empty() || isCompleted(id) || std::ranges::count(missions.accept, id)) return false;
    // An empty need passes, as all_of is true for no items, but a row whose need is not an array
    // is refused. With lv 10 and need [a, b], a player of level 12 who has completed only a is
    // refused too.
    return level >= row["lv"].toInt() && row["need"].isArray() && std::ranges::all_of(row["need"].items(), isCompleted);
}

}

void MissionAdapter::commit() {
    auto& acceptable = StaticLibrary::instance().MissionAdapter_AcceptableTask;
    const auto checkedVersion = LocalBackUp::getData(backup::CheckedMissionVersion);
    const auto tableVersion = LocalBackUp::getData(backup::MissionTableVersion);
    // The null test sends a role that has never searched to the other branch, even if the table's
    // version is missing as well.
    if (!checkedVersion.isNull() && checkedVersion.looselyEquals(tableVersion)) {
        const auto stored = LocalBackUp::getData(backup::AcceptableMissions);
        acceptable.assign(stored.items().begin(), stored.items().end());
    } else {
        // The search never removes an id, so those found with the former table have to go first.
        acceptable.clear();
        LocalBackUp::setData(backup::CheckedMissionVersion, tableVersion);
        checkAcceptableTask();
    }
    dispatchEvent(kComplete);
}

void MissionAdapter::checkAcceptableTask(Owner owner, ResultHandler onResult) {
    const auto& missions = DataLibrary::instance().missionInfo;
    const int level = GameConfig::instance().role.expData.lv;
    auto& acceptable = StaticLibrary::instance().MissionAdapter_AcceptableTask;
    const auto completed = missions.getEffectedMission();

    // The ids go to the server as the table writes them.
    std::vector<Value> newIds;
    for (const auto& row : GameData::getItems("mission")) {
        if (!isAcceptable(row, missions, completed, level)) continue;
        // The reference points into newIds and would dangle once the vector grows, so it is used
        // only within this pass of the loop.
        const auto& id = newIds.emplace_back(row["id"]);
        const auto isKnown = [&](const Value& known) { return known.toText() == id.toText(); };
        // The list takes an id once, but the request carries every id found now: if the list holds
        // 7 and the search finds 7 and 8, the list becomes 7, 8 and both are sent.
        if (std::ranges::none_of(acceptable, isKnown)) acceptable.push_back(id);
    }
    // Most replies come through here, and every write goes to the disk.
    const auto record = Value::array(acceptable);
    if (record != LocalBackUp::getData(backup::AcceptableMissions)) {
        LocalBackUp::setData(backup::AcceptableMissions, record);
    }
    if (newIds.empty()) return;
    sendCommand(VeyraRpcTypes::GI_Type_AcceptMission, {{"mids", Value::array(std::move(newIds))}}, std::move(owner),
                std::move(onResult));
}

}
