#pragma once

#include "screens/campaign/stages/StageDetailsPanel.h"

namespace veyra {

/// The details of a campaign stage, where it is fought, swept, or has today's tries reset. It opens in any world.
class RaidContentPanel : public StageDetailsPanel {
public:
    /// The stage's id; or that of a site without a stage list, which has only a name to show.
    using Parameters = std::string;

    explicit RaidContentPanel(const Parameters& id);

protected:
    void init() override;
    void touchQuad() override { onBack(); }

private:
    void buildStage();
    void buildSite();
    void addResetButton();

    /// The stage's id with its level, as the fight and sweep commands name it.
    std::string pid() const;
    void fight();
    void sweep(int rounds);
    void sweepTen();
    void askToReset();
    void nameResetPrice();
    void offerRecharge(std::string_view textId);
};

}
