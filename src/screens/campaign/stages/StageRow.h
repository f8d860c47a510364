#pragma once

#include "model/campaign/FightEventModel.h"
#include "ui/list/ActiveView.h"

namespace veyra {

/// A stage in a list as wide as the screen: its name, description, stamina cost and state. A tap is a click event.
class StageRow : public ListRow<FightEventModel> {
public:
    static constexpr Size kSize{640, 130};
    static constexpr std::string_view kNormalBackground = "raidChooseNormalViewBg";
    static constexpr std::uint32_t kPaleGold = 0xF4DA9B;
    static constexpr std::uint32_t kClosedColor = 0xFF0000;

    /// Both name constants.
    struct Look {
        std::string_view background = kNormalBackground;
        /// The id of the text that stands in for a missing description.
        std::string_view noDescription = "notdescribe";
        /// A line between the name and the description.
        bool separator = true;
        /// Whether a stage whose prerequisite is not won says that it is locked, or counts as new like any other that
        /// is still to be won.
        bool showsLocked = true;
        /// Whether the stage's name is outlined; the dungeons write it plain.
        bool outlinedName = true;
    };

    StageRow(const RowSlot& slot, FightEventModel stage, const Look& look)
        : ListRow(slot, std::move(stage)), look_(look) {}

protected:
    void init() override;

private:
    Look look_;
};

/// Opens two layers of a row, for the caption of a stamina cost and its figure.
void pushStaminaCost(BaseView& row, int stamina, Point offset);

}
