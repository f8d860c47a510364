#pragma once

#include <string_view>

#include "support/Geometry.h"
#include "ui/primitives/QMSprite.h"

namespace veyra::arenaFrame {

// Where the arena's panels place the pieces of their shared frame: the frame itself, its title and the back button.
constexpr Point kFrameAt{10, 130};
constexpr Point kTitleAt{320, 168};
constexpr Point kBackAt{58, 168};

/// The two pictures of an arena tab: as it stands when another tab is chosen ("tab1_" and its name), and when it is
/// chosen itself ("tab2_" and its name).
struct TabPictures {
    std::string_view normal;
    std::string_view chosen;
};

/// A tab of an arena panel: a plain picture that any touch on the panel chooses when it ends over the picture. It is
/// no button, so it makes no click of its own and tells the guide nothing.
Ref<QMImage> addTab(QMSprite& panel, TabPictures pictures, Point at, QMSprite::Action onChosen);
/// Shows the tab as chosen or not.
void showTab(QMImage& tab, TabPictures pictures, bool chosen);

}
