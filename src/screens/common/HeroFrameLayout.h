#pragma once

#include <string_view>

#include "support/Geometry.h"
#include "ui/primitives/QMSprite.h"

namespace veyra::heroFrame {

// Where the hero and equipment screens place the pieces of their shared frame: the title and its text, the back
// button and the strip of the player's heroes. The strip stands where the details screen puts it, so the title keeps
// to the band between the head bar's name plate and the strip, and the back button to the corner between the VIP
// button and the strip's last hero.
constexpr Point kTitleAt{320, 135};
constexpr Point kBackAt{604, 140};
constexpr Point kStripAt{50, 160};

/// The title plate with the text of that id on it, centred on that point.
inline void addTitle(QMSprite& panel, std::string_view textId, Point at = kTitleAt) {
    panel.addImage("hero_title_bg", at, {.isRePivot = true});
    panel.addLabel(textId, {at.x - 100, at.y - 20, 200, 40}, {.size = 24});
}

}
