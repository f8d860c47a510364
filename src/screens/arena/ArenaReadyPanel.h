#pragma once

#include "model/arena/FightReadyModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The pending match, the player against the opponent, and a countdown that starts the fight. Nothing on it can
/// shorten or cancel the countdown.
class ArenaReadyPanel : public ActivePanel {
public:
    ArenaReadyPanel() : ActivePanel({.pngs = {"arenaBattle"}}) {}

    void showNotify() override;
    void hideNotify() override;

    /// The rarity of the first hero seated in the side's formations, in order; 0 without any.
    static int getRoleRare(const std::vector<FightReadyModel::Wave>& formations);

private:
    void init() override;
    void registeAnimation() override;
    void onShowComplete() override;

    Ref<QMSprite> addHalf(const ItemRole& role, const std::vector<FightReadyModel::Wave>& formations, bool mine);
    void countDownHandler(int step);
    void leaveRefused();

    /// The backgrounds slide with their halves but lie under both, since each summoner is named over the other half.
    Ref<QMSprite> leftBackground_;
    Ref<QMSprite> rightBackground_;
    Ref<QMSprite> left_;
    Ref<QMSprite> right_;
    Ref<QMButton> versus_;
    bool ready_ = false;
};

}
