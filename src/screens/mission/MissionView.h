#pragma once

#include "model/campaign/MissionInfo.h"
#include "ui/list/ActiveView.h"

namespace veyra {

class MissionView;

struct MissionClaim : Event {
    std::string taId;
    /// The row whose button was tapped.
    const MissionView* view = nullptr;
};

/// One mission with its reward, and either the button that claims it or its progress and the way to where it is done.
class MissionView : public ListRow<MissionModel> {
public:
    /// Announced on the row's list.
    static constexpr EventType<MissionClaim> REVEIVE_MISSION_AWD{"REVEIVE_MISSION_AWD"};

    using ListRow::ListRow;

private:
    void init() override;
    void addReward();
    void addAmount(int amount, double left, const GlyphStyle& style);
    void addClaimButton();
    void addProgress();
};

}
