#pragma once

#include <string_view>

#include "support/Geometry.h"
#include "ui/primitives/QMSprite.h"

namespace veyra::heroFrame {

// Where the hero and equipment screens place the pieces of their shared frame: the title plate and its text, the
// back button and the strip of the player's heroes.
constexpr Point kTitleAt{320, 150};
constexpr Rect kTitleText{220, 130, 200, 40};
constexpr Point kBackAt{590, 150};
constexpr Point kStripAt{53, 188};

/// The title plate with the text of that id on it.
inline void addTitle(QMSprite& panel, std::string_view textId) {
    panel.addImage("hero_title_bg", kTitleAt, {.centered = true});
    panel.addLabel(textId, kTitleText, {.size = 24, .stroke = true});
}

}
