#pragma once

#include "model/activity/MealTimes.h"
#include "ui/primitives/QMSprite.h"

namespace veyra {

/// Claims the stamina of a meal time. It is placed by its centre, and shows only while there is some to claim.
class MealButton : public QMSprite {
protected:
    void init() override;
    void onRelease() override;

private:
    bool canClaim() const;
    void onRecStrength();
    void strengthTouchHandler();
    void announceClaim() const;

    MealTimes meals_;
    JobHandle recStrengthTimer_;
};

}
