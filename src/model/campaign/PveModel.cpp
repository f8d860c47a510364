/*
 * Folds the server's sections into one campaign record that the stage lookups read. The parts of a
 * section merge differently: a map of chapters replaces the whole list, wins are added to what is
 * known, and a map of counts first sets the known counts to 0.
 */
#include "model/campaign/PveModel.h"

#include "model/ValueReaders.h"
#include "support/StringMap.h"

namespace veyra {

void PveModel::update(const Value& section) {
    if (const auto& chapters = section["story"]; isMap(chapters)) {
        storys.clear();
        for (const auto& [id, time] : chapters.members()) storys.emplace_back(id, time.toText());
    }
    readWins(section["map"]);
    if (const auto& counts = section["mapCT"]; isMap(counts)) readDailyCounts(counts);
}

const StageProgress* PveModel::getMapEventData(std::string_view siteId, std::string_view stageId) const {
    const auto* stages = findIn(mapdata, siteId);
    return stages ? findIn(*stages, stageId) : nullptr;
}

const StageProgress* PveModel::getMapEventData2(std::string_view stageId) const {
    for (const auto& [siteId, stages] : mapdata) {
        // With the same stage id under two sites, the site whose id sorts first wins.
        if (const auto* progress = findIn(stages, stageId)) return progress;
    }
    return nullptr;
}

void PveModel::readWins(const Value& sites) {
    for (const auto& [siteId, stages] : sites.members()) {
        for (const auto& [stageId, record] : stages.members()) {
            // Indexing creates a missing record, and an existing one keeps its ct.
            mapdata[siteId][stageId].lv = record["lv"].toInt();
            eventIdData.insert(stageId);
        }
    }
}

void PveModel::readDailyCounts(const Value& sites) {
    // A stage missing from the new counts must not keep its old one.
    for (auto& [siteId, stages] : mapdata) {
        for (auto& [stageId, progress] : stages) progress.ct = 0;
    }
    for (const auto& [siteId, stages] : sites.members()) {
        for (const auto& [stageId, count] : stages.members()) mapdata[siteId][stageId].ct = count.toInt();
    }
}

}
