#pragma once

#include "screens/result/FightResult.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// Ends a battle: the victory or the defeat, then the board of its rewards, and the way back to where its kind belongs.
class FightResultsPanel : public ActivePanel {
public:
    using Parameters = FightResult;

    explicit FightResultsPanel(FightResult result) : result_(std::move(result)) {}

protected:
    void init() override;

private:
    void showBoard();
    void onCoverTouch(const TouchEvent& touch);
    void leave() const;

    FightResult result_;
};

}
