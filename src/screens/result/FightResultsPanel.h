#pragma once

#include "screens/result/FightResult.h"
#include "screens/result/ResultBoards.h"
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
    /// The board after a campaign, arsenal or mining fight, the same after an academy fight, and after an arena fight.
    /// Each lays its board over the animation, and the tap cover over everything.
    void setPveWinSide();
    void setCollegeWinSide();
    void setPvpWinSide();
    void addBoard(Ref<QMSprite> board);
    void onCoverTouch(const TouchEvent& touch);
    void leave() const;
    void onRelease() override;

    FightResult result_;
    /// The victory or the defeat, made as the panel is.
    Ref<QMSprite> animation_;
    /// What the campaign board shows as cells, in their order.
    AwardModels awards_;
    /// Over everything once the board is up: the end of a touch on it leads back.
    Ref<QMQuad> cover_;
};

}
