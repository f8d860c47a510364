#pragma once

#include "model/arena/FightReadyModel.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The pending match, the player against the opponent, and a countdown that starts the fight. In its usual layout
/// nothing on it can shorten or cancel the countdown; its badge layout also offers a re-match and dropping the rival.
class ArenaReadyPanel : public ActivePanel {
public:
    enum class Layout {
        /// The two halves, each with its summoner's face.
        Halves,
        /// A summoner badge and a row of hero icons for each side, with a re-match and a way to drop the rival.
        Badges,
    };
    struct Parameters {
        Layout layout = Layout::Halves;
    };

    explicit ArenaReadyPanel(Parameters parameters)
        : ActivePanel({.pngs = {"arenaBattle"}}), layout_(parameters.layout) {}

    void showNotify() override;
    void hideNotify() override;

    /// The rarity of the first hero seated in the side's formations, in order; 0 without any.
    static int getRoleRare(const std::vector<FightReadyModel::Wave>& formations);

private:
    void init() override;
    void registeAnimation() override;
    void onShowComplete() override;

    Ref<QMSprite> addHalf(const ItemRole& role, const std::vector<FightReadyModel::Wave>& formations, bool mine);
    void addBadges(const FightReadyModel& match);
    void startCountDown();
    void countDownHandler(int step);
    /// Stops a countdown under way, so that a request of the badge layout is answered before the fight is asked for.
    void stopCountDown();
    void leaveRefused();
    void requestRematch();
    void requestChange();

    Layout layout_;
    /// The backgrounds slide with their halves but lie under both, since each summoner is named over the other half.
    Ref<QMSprite> leftBackground_;
    Ref<QMSprite> rightBackground_;
    Ref<QMSprite> left_;
    Ref<QMSprite> right_;
    Ref<QMButton> versus_;
    Ref<QMSprite> buttons_;
    Ref<DisplayObject> number_;
    /// Counts the countdowns begun; the steps of a stopped one find it changed and end there.
    int countdown_ = 0;
    bool ready_ = false;
};

}
