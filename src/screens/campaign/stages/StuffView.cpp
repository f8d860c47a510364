/*
 * Shows an item as an icon with a fragment mark, and opens a tip above it when it is pressed.
 */
#include "screens/campaign/stages/StuffView.h"

#include "config/GameData.h"
#include "screens/campaign/stages/StageDetailsPanel.h"
#include "screens/common/GeneralTip.h"
#include "screens/common/RowIcons.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Point kIconAt{50, 50};
constexpr Point kMarkAt{51, 85};
constexpr Point kTipOffset{0, -30};
constexpr double kMarkScale = 0.8;

}

void StuffView::init() {
    const auto showTip = [this](Point icon) {
        // The slot is read at the press, not when the cell is built, so the tip is the one that is
        // there now. If the slot is empty, the general tip serves instead.
        const auto& detailsTip = dropTip();
        auto& tip = detailsTip ? *detailsTip : GeneralTip::instance();
        tip.showViewTip({config.name, config.declare}, icon + kTipOffset, TipSide::Above);
    };
    // The tip is all it shows: the end of the touch, wherever it is, takes the tip away.
    addIcon(*this, config, kIconAt, {.onPress = showTip});
    pushFragmentMark(*this, config, kMarkAt);
}

const Ref<GeneralTip>& StuffView::dropTip() const {
    return StageDetailsPanel::rardDropTip();
}

void pushFragmentMark(BaseView& row, const ItemData& item, Point centre) {
    // The layer is opened for any item, so the layer count stays the same; SweepAwardView relies
    // on that.
    row.pushImage("hero_debris_sign_text", centre, {.isRePivot = true, .scale = kMarkScale})
        ->setVisible(GameData::tableOf(item.id) == "debris");
}

}
