#pragma once

#include <optional>
#include <string>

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
    /// The check of each second: the button shows exactly while there is a claim to make.
    void onTimeout();
    /// The windows in their turning order for this hour; it also notes the current window and that of the last
    /// claim. None unless the option names three windows.
    std::optional<MealTimes::Order> recStrengthListSort();
    /// The window of the last claim, empty when it lay in none; for a player who never claimed, the one after the
    /// current.
    std::string getPreFoodType(const MealTimes::Order& order) const;
    void onRecStrength();
    void strengthTouchHandler();
    void announceClaim();

    MealTimes meals_;
    JobHandle recStrengthTimer_;
    /// The current window, and the window of the last claim, as the latest order found them.
    std::string nowShowFoodType;
    std::string preRecFoodType;
};

}
