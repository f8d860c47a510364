#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// A ranked player's summoner, level, tier, rank and formation, and the way to a test of strength against them. Each
/// opening is a new card, and a closed one is gone.
class PvpRankPkPop : public BasePopup {
public:
    /// The screen below stays as bright as it was: the card's catcher of stray touches is clear.
    explicit PvpRankPkPop(Value row) : BasePopup(0), row_(std::move(row)) {}

    /// Opens a fresh card for that ranking row.
    static void showPkInfo(Value row) { make<PvpRankPkPop>(std::move(row))->show(); }

private:
    void init() override;
    void onPk();

    Value row_;
};

}
