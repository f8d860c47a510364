#pragma once

#include <map>
#include <optional>

#include "screens/guide/GuideData.h"

namespace veyra {

/// The short guides that explain a feature once a level or a stage has opened it, for one login. Screens know them
/// only through NewBeeRebuild.
class OptionalGuides {
public:
    /// Lists the guides that the server has no record of, and opens the home world.
    void startNewbee();
    /// Unless a guide is current, takes up the first whose condition holds. Level guides come before stage guides.
    void judgeData();

    const std::optional<GuideData>& current() const { return curData_; }

private:
    void listGuides();
    const GuideData* firstDue() const;

    std::vector<GuideData> lvList_;
    std::vector<GuideData> fbList_;
    /// The guides of battles, by campaign event. They run every time.
    std::map<std::string, GuideData, std::less<>> fightData_;
    std::optional<GuideData> curData_;
};

}
