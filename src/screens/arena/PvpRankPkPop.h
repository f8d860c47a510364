#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// A ranked player's summoner, level, tier, rank and formation, and the way to a test of strength against them. Each
/// opening is a new card, and a closed one is gone.
class PvpRankPkPop : public BasePopup {
public:
    /// The screen below stays as bright as it was: the card's catcher of stray touches is clear.
    PvpRankPkPop() : BasePopup(0) {}

    /// The card, made at its first use. A closed card is dropped, so the next use makes a fresh one.
    static PvpRankPkPop& instance();
    /// Fills the card with that ranking row and shows it.
    void showPkInfo(Value row);
    /// Takes the card off, releases it and drops it.
    void remove() override;

private:
    void onPk();

    Value row_;
    Ref<QMSprite> content_;
};

}
