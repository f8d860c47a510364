#pragma once

#include "battle/Team.h"
#include "support/StringMap.h"
#include "ui/figure/HeroAva.h"

namespace veyra {

/// The body of a hero, a pet or a summoner on the field, placed by its feet and mirrored as a whole. What is added to
/// it follows it, also through a transformation.
class UnitFigure : public QMSprite {
public:
    /// `config` is a row of "heroAva".
    UnitFigure(Value config, Team team) : config_(std::move(config)), team_(team) {}

    HeroAva& ava() const { return *ava_; }
    double boneScale() const { return ava_->boneScale(); }
    /// Takes another row's skeleton, standing.
    void changeAva(Value config);

    /// One of HeroAva's actions, in place of whatever the figure was doing. With a duration it is stretched to that.
    void act(std::string_view action, std::optional<double> duration = {});
    void actThenStand(std::string_view action, std::optional<double> duration = {});
    /// Walks or runs along x, and stands when it is there.
    void walkTo(double x, double seconds, std::string_view gait);
    /// Ends every movement and fade where it is.
    void halt() { QMGame::juggler().removeTweens(this); }
    /// Hides the body for a while, whatever else shows and hides the figure.
    void hideFor(double seconds);

    void faceEnemy() { setScaleX(-facing(team_)); }
    void faceAway() { setScaleX(facing(team_)); }

    /// The looping clips of buffs, by their rows in "buffState".
    void showState(const std::string& id);
    void removeState(const std::string& id);
    void removeAllStates();

protected:
    void init() override;
    /// Its state clips go first.
    void onRelease() override;

private:
    struct State {
        Ref<DisplayObject> clip;
        bool hidesAva = false;
    };

    void stand() { act("stand"); }
    void updateAvaVisibility();

    Value config_;
    Team team_;
    Ref<HeroAva> ava_;
    Ref<QMSprite> stateLayer_;
    StringMap<State> states_;
    JobHandle hiding_;
};

}
