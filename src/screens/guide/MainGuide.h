#pragma once

#include <optional>

#include "screens/guide/GuideData.h"

namespace veyra {

/// The mandatory chain of guides, for one login. Screens know it only through NewbeeManager.
class MainGuide {
public:
    /// Finds the guide after the last one that the server has on record, or notes that the chain is done.
    void judgeNewbee();

private:
    std::optional<GuideData> guideData_;
};

}
