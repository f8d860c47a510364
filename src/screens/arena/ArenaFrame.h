#pragma once

#include <string_view>

#include "support/Geometry.h"
#include "ui/primitives/QMSprite.h"

namespace veyra::arenaFrame {

// Where the arena's panels place the pieces of their shared frame: the frame itself, its title and the back button.
constexpr Point kFrameAt{10, 130};
constexpr Point kTitleAt{320, 168};
constexpr Point kBackAt{58, 168};

/// A tab of an arena panel: a plain picture, "tab1_" and the tab's name, that a touch ending on it chooses. It is no
/// button, so it makes no click of its own and tells the guide nothing.
Ref<QMImage> addTab(QMSprite& panel, std::string_view name, Point at, QMSprite::Action onChosen);
/// Shows the tab as chosen ("tab2_") or not ("tab1_").
void showTab(QMImage& tab, std::string_view name, bool chosen);

}
