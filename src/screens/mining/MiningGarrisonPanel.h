#pragma once

#include "model/mining/MiningAreaData.h"
#include "screens/mining/MiningFormEnemyView.h"
#include "ui/list/Chooser.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// A mine that the player holds: its defenders, how long it has been held and what it yields, with the ways to
/// re-form its defence and to give it up.
class MiningGarrisonPanel : public ActivePanel {
public:
    using Parameters = Ref<MiningAreaData>;

    explicit MiningGarrisonPanel(Ref<MiningAreaData> mine)
        : ActivePanel({.held = {"mining"}, ._blackQuad = true}), mine_(std::move(mine)) {}

    /// The line that says how many whole periods the mine has been held at that server time.
    static std::string heldText(const MiningAreaData& mine, double serverTime);
    /// The defenders in the order of the record, ending with the tower's cell, blank when there is none.
    static std::vector<MiningDefender> defenders(const MiningDefData& side);

private:
    void init() override;
    void changeForm();
    void giveupMining();

    Ref<MiningAreaData> mine_;
};

}
