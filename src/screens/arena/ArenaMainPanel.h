#pragma once

#include "model/arena/FightReadyModel.h"
#include "screens/arena/ArenaFrame.h"
#include "ui/list/ActiveView.h"
#include "ui/list/ScrollList.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A report of the server about some player, with the stored fight it may name.
class ArenaInfoView : public ListRow<Value> {
public:
    using ListRow::ListRow;

private:
    void init() override;
};

/// One of the player's own fights kept on the device.
class ArenaMyInfoView : public ListRow<Ref<FightReadyModel>> {
public:
    using ListRow::ListRow;

private:
    void init() override;
    void addSide(const ItemRole& side, bool attacker, bool won);
};

/// The arena's reports and the player's own fights, on two tabs. A row with a fight replays it.
class ArenaMainPanel : public ActivePanel {
public:
    ArenaMainPanel() = default;

    /// The newest that the records tab shows.
    static constexpr std::size_t kShownRecords = 20;

private:
    struct Tab {
        arenaFrame::TabPictures pictures;
        Ref<QMImage> picture;
        Ref<ScrollContainer> list;
    };

    void init() override;
    void selectTab(std::size_t index);
    void updateInfo();
    void updateMyInfo();
    void replayReport(const Value& entry);

    Ref<ScrollList<ArenaInfoView>> info_;
    Ref<ScrollList<ArenaMyInfoView>> myInfo_;
    std::vector<Tab> tabs_;
};

}
