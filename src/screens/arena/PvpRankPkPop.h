#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// A ranked player's summoner, level, tier, rank and formation, and the way to a test of strength against them. Each
/// opening is a new card, and a closed one is gone.
class PvpRankPkPop : public BasePopup {
public:
    explicit PvpRankPkPop(Value row) : row_(std::move(row)) {}

private:
    void init() override;
    void onPk();

    Value row_;
};

}
