#pragma once

#include <map>
#include <set>

#include "model/campaign/StoryLineModel.h"

namespace veyra {

/// What the server has reported of one stage. A stage that has this record counts as cleared.
struct StageProgress {
    int lv = 0;
    int ct = 0;  ///< The fights made today.
};

/// The player's way through the campaign and the dungeons.
class PveModel {
public:
    void update(const Value& section);

    /// The stage's record under that site, or null.
    const StageProgress* getMapEventData(std::string_view siteId, std::string_view stageId) const;
    /// The stage's record under any site, or null.
    const StageProgress* getMapEventData2(std::string_view stageId) const;

    /// By site id, then stage id.
    std::map<std::string, std::map<std::string, StageProgress, std::less<>>, std::less<>> mapdata;
    /// The stages reported as won. `mapdata` also holds those that only have a count of fights.
    std::set<std::string, std::less<>> eventIdData;
    /// The chapters achieved, in the server's order.
    std::vector<StoryLineModel> storys;

private:
    void readWins(const Value& sites);
    void readDailyCounts(const Value& sites);
};

}
