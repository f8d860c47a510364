#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The player's stamina and a button that buys more, at the top right of the campaign map and of the town. Add it at
/// 0, 0. From startRefresh() until it is released it follows the server clock's tick, which also credits the points
/// that have come back.
class StaminaBox : public QMSprite {
public:
    /// Where the box lies in the design area.
    static constexpr Rect kArea{398, 14, 230, 48};

    /// What a tap on the box does: it offers stamina for sale, or says that the player's is full.
    static void buyStamina();

    /// The map's buy button stands in a ring, with a touch area over the whole box; the town's is the bare glyph, and
    /// the town lays its own touch area, the size of the box's picture, above its panels.
    enum class Button { Ringed, Bare };
    explicit StaminaBox(Button button = Button::Ringed) : button_(button) {}

    /// Puts the box on the server clock's one-second tick.
    void startRefresh();

protected:
    void init() override;
    /// The box is taken off the server clock's tick as it goes.
    void onRelease() override;

private:
    void refresh();

    Ref<QMBitmapText> text_;
    Button button_;
};

}
