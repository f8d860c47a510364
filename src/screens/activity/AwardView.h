#pragma once

#include "model/ItemAmount.h"
#include "ui/list/ActiveView.h"

namespace veyra {

class GeneralTip;

/// Where the pieces of a reward row lie, which differs from list to list.
struct AwardLayout {
    std::string_view background;
    double backgroundScaleX = 1;
    /// The centre of the first reward; the others follow to the right.
    Point firstIcon;
    Rect title;
    TextStyle titleStyle;
    Point button;
    /// A frame under the button, or none.
    std::string_view buttonBorder;
};

/// What one reward row shows and does.
struct AwardEntry {
    const AwardLayout* layout = nullptr;
    ItemAmounts rewards;  ///< In the order shown.
    std::string title;
    /// Empty for none.
    std::string progress;
    std::string_view button = "btn_blue_88_45";
    std::string_view caption = "receive";
    double buttonAlpha = 1;
    bool pressDarkens = true;
    std::function<void()> onClaim;
    /// The page's own tip, which a pressed reward fills; without one, the shared tip.
    Ref<GeneralTip> tip;
};

/// A row of up to four rewards with a title and a claim button. Pressing a reward tells what it is until the touch
/// ends.
class AwardView : public ListRow<AwardEntry> {
public:
    using ListRow::ListRow;

    static constexpr int kMostRewards = 4;

private:
    void init() override;
};

/// The dialog that lists what a claim has brought.
void announceRewards(const ItemAmounts& rewards);

}
