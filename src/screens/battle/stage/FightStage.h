#pragma once

#include <unordered_map>

#include "battle/Battle.h"
#include "screens/battle/stage/UnitFigure.h"

namespace veyra {

class FightHero;
class FocusPicker;

/// The battlefield: its layers, and the figures that stand on them. Releasing it releases all that is in the layers,
/// and ends every tween and delayed call that belongs to the stage or to any of that.
class FightStage : public QMSprite {
public:
    /// The battle must outlive the stage's release. There is one stage at a time: the newest is the current one.
    explicit FightStage(const Battle& battle);
    FightStage(const FightStage&) = delete;
    FightStage& operator=(const FightStage&) = delete;
    ~FightStage() override;

    /// The stage of the battle on show; null once it has been released, and between battles.
    static FightStage* instance();

    /// Keeps the battle's current step open until the result is dropped, waiting under the prefix and the battle's
    /// next number.
    [[nodiscard]] StepHold holdStep(std::string_view prefix) const { return battle_.holdStep(prefix); }

    /// Gives the unit its figure, standing in its place on that layer.
    Ref<UnitFigure> addFigure(const FightItem& unit, QMSprite& layer);
    void removeFigure(const FightItem& unit);
    /// Empty for a unit without one.
    Ref<UnitFigure> figureOf(const FightItem& unit) const;
    /// Where the unit's feet are at this moment; without a figure, its place.
    Point avaPos(const FightItem& unit) const;

    /// Puts the summoners of the wave in their layer, each at its place and facing the other side. A side without one,
    /// or whose summoner has no figure, is skipped.
    void initPlayer();

    /// The wave's heroes in their layer in slot order, the attackers each followed by its summoned unit, then the
    /// defenders; then the touch layer's boxes anew, with no focus. Each figure is the unit's own, made with its view.
    void initHeros();
    /// The tap box of one hero, in fights that are not automatic.
    void setChooseQuad(const FightHero& hero);
    /// The pulsing marker under the focused hero, or none.
    void setChoosedMC(const FightHero* hero);
    /// What lays the tap boxes and the marker: the one child of the touch layer.
    void setFocusPicker(const Ref<FocusPicker>& picker);

    /// Keeps the hero layer sorted by depth from now on, every 0.03 s of game time. Each wave's set-up calls it; the
    /// first call puts the stage on the game clock and later ones change nothing.
    void startDepthSort();
    /// The game clock's hook: once more than 0.03 s of game time has gathered, the hero layer is sorted by y, the
    /// lowest on the screen in front and figures of equal y in their order, and 0.03 s is taken off.
    void advanceTime(double seconds);

    /// Shakes the background and the heroes.
    void strike(int count = 40, double distance = 30, double stepSeconds = 0.02);

    void onRelease() override;

    // The layers, from the bottom up. The first two lie in bgContainer.
    Ref<QMSprite> bgContainer;
    Ref<QMSprite> mapContainer;
    Ref<QMSprite> skillBGContainer;  ///< Backdrops and ground effects.
    Ref<QMSprite> mcDiContainer;
    Ref<QMSprite> playerContainer;
    Ref<QMSprite> choosedContainer;
    Ref<QMSprite> heroContainer;  ///< Kept sorted by depth.
    Ref<QMSprite> heroFlyContainer;
    Ref<QMSprite> buffIconContainer;
    Ref<QMSprite> dandaoContainer;
    Ref<QMSprite> mcContainer;
    Ref<QMSprite> bloodContainer;
    Ref<QMSprite> numContainer;
    Ref<QMSprite> heroSkillBGContainer;  ///< Combo banners.
    Ref<QMSprite> mapClipContainer;
    Ref<QMSprite> heroChooseContainer;  ///< The only one that takes touches.

protected:
    void init() override;

private:
    struct Shake {
        int stepsLeft = 0;
        double distance = 30;
        double stepSeconds = 0.02;
    };

    void shakeBackground();
    void shakeHeroes(double delay);
    void shakeStep(const Ref<QMSprite>& layer, double distance, Action next);
    /// Puts the unit's figure on top of the hero layer if it stands there.
    void raiseFigure(const FightItem& unit);

    const Battle& battle_;
    std::unordered_map<const FightItem*, Ref<UnitFigure>> figures_;
    WeakRef<FocusPicker> focusPicker_;
    Shake shake_;
    bool sorting_ = false;
    /// The game time since the last sort.
    double gathered_ = 0;
};

}
