#pragma once

#include "ui/popup/BasePopup.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

class HeroModel;
struct SkillModel;
class HeroUpTrainView;
class QMBitmapText;
class RayLight;
template <class Row>
class Chooser;

/// One value of the training sheet: what the hero has, and what the last training added (-1 for nothing).
struct TrainRow {
    double baseTrain = 0;
    double upTrain = -1;
    /// The row's own position when the last training raised it.
    int index = -1;
};

/// The level that a training has given a skill. It holds the screen at once, but a touch closes it only from a second
/// after it showed; of several shown together, each touch closes the one on top.
class SkillLvUpTop : public BasePopup {
public:
    void showPop(const SkillModel& skill, int upNum);

protected:
    /// The light, the panel with its title, and the places of the skill's name, icon and two levels.
    void init() override;

private:
    Ref<RayLight> light_;
    Ref<QMQuadText> name_;
    Ref<QMSprite> icon_;
    Ref<QMQuadText> before_;
    Ref<QMQuadText> after_;
    bool closable_ = false;
};

/// Trains a hero for gold and a training point: the server decides what rises, and the sheet marks it. While open it
/// keeps the player's points regenerating by asking for a refresh when the next one is due.
class HeroUpTrainPanel : public ActivePanel {
public:
    explicit HeroUpTrainPanel(Ref<HeroModel> hero);

    /// Its entry holds the hero, or a formation seat whose hero is trained.
    static Ref<ActivePanel> fromParameters();

    void onRelease() override;

protected:
    void init() override;
    void update(std::string_view section) override;

private:
    void buildRows();
    void showPoints();
    void armTimer();
    void tick();
    /// Puts the countdown on the server clock's tick, showing the time left at once.
    void startTicking();
    void onTrain();
    void onTrained(const Value& result);
    int points() const;

    Ref<HeroModel> hero_;
    /// The shared hero strip, which other screens go on using.
    Ref<DisplayObject> strip_;
    Ref<QMButton> trainButton_;
    int trainCount_ = 0;
    /// The player's training points as last read, and the gold that the next training costs.
    int pointCount_ = 0;
    int cost_ = 0;
    Ref<Chooser<HeroUpTrainView>> rows_;
    Ref<QMQuadText> costText_;
    Ref<QMQuadText> pointText_;
    Ref<QMQuadText> pointLabel_;
    Ref<QMBitmapText> countdown_;
    Ref<QMQuadText> progress_;
    JobHandle timer_;
    /// Whether the countdown is on the server clock's tick.
    bool ticking_ = false;
};

}
