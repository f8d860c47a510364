#pragma once

#include "model/mining/MiningAreaData.h"
#include "ui/list/ActiveView.h"
#include "ui/list/Chooser.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// One tower that a mine could be given, shown by the icon of its hero; darkened while it is the marked one.
class MiningTowerSellectView : public ListRow<std::string> {
public:
    static constexpr Size kCell{80, 100};

    using ListRow::ListRow;

    /// Shows the mark if this is the chosen tower.
    void changeView();

protected:
    void init() override;
    Point initPos() const override { return {index() * itemWidth(), 0}; }
    bool beginEffect(const RowTouch& touch) override;

private:
    Ref<QMQuad> mark_;
};

/// The towers of the option "miningTowers" for a mine, one of which the player marks. Nothing opens it but its name,
/// and its confirmation does nothing: the mark stays in the shared state, which nothing reads.
class MiningTowerSellectPanel : public ActivePanel {
public:
    using Parameters = std::string;

    explicit MiningTowerSellectPanel(std::string mineId);

    /// Marks the tower of that place in the row.
    void sellect(int index);

protected:
    void init() override;

private:
    static constexpr int kMarkLayer = 2;

    std::string mineId_;
    Ref<MiningAreaData> mine_;
    Ref<Chooser<MiningTowerSellectView>> towers_;
};

}
