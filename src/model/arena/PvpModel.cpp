/*
 * Applies partial updates: a part that the section lacks, or that has another shape than expected,
 * leaves the stored one alone, while a part that is there replaces it whole.
 */
#include "model/arena/PvpModel.h"

#include "model/ValueReaders.h"

namespace veyra {

void PvpModel::upDate(const Value& section) {
    if (const auto& steps = section["medal"]; isMap(steps)) {
        medal.clear();
        for (const auto& [id, state] : steps.members()) medal[id] = static_cast<Medal>(state.toInt());
    }
    if (const auto& pools = section["jdsList"]; isMap(pools)) {
        jdsList.clear();
        for (const auto& [id, owned] : pools.members()) {
            // Ids with a false value are dropped, so being in the set is enough to mean owned.
            if (owned.truthy()) jdsList.insert(id);
        }
    }
    // Both of these are cleared by sending an empty value.
    if (section.has("jds_us")) jds_us = textOr(section["jds_us"]);
    // A new object takes the old one's place, so whoever still holds the earlier match keeps it
    // unchanged.
    if (section.has("mRec")) readyInfo = make<FightReadyModel>(section["mRec"]);
}

void TvWallModel::update(const Value& section) {
    if (const auto& reports = section["jjc_report"]; reports.isArray()) {
        jjc_report.assign(reports.items().begin(), reports.items().end());
    }
}

}
