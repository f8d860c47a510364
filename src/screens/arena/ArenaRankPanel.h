#pragma once

#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A row of the arena ranking, as the server sends it.
class ArenaRankingView : public ListRow<Value> {
public:
    static constexpr int kShownHeroes = 5;

    using ListRow::ListRow;

private:
    void init() override;
};

/// The arena ranking, with the player's own rank below it. A row opens its player's challenge card.
class ArenaRankPanel : public ActivePanel {
public:
    ArenaRankPanel() = default;

private:
    void init() override;
    void updateRank();

    Ref<ScrollList<ArenaRankingView>> list_;
    Ref<QMBitmapText> ownRank_;
};

}
