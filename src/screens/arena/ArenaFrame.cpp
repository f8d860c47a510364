#include "screens/arena/ArenaFrame.h"

#include "display/Touch.h"
#include "ui/primitives/QMImage.h"

namespace veyra::arenaFrame {

Ref<QMImage> addTab(QMSprite& panel, TabPictures pictures, Point at, QMSprite::Action onChosen) {
    auto tab = panel.addImage(std::string(pictures.normal), at, {.isRePivot = true});
    // The panel hears every touch on it, so a touch that ends over the tab chooses it wherever it began.
    panel.addEventListener(kTouch, &panel, [tab = tab.get(), onChosen = std::move(onChosen)](const TouchEvent& touch) {
        if (touch.ended() && tab->hitTest(touch.positionIn(*tab), HitMode::Touch)) onChosen();
    });
    return tab;
}

void showTab(QMImage& tab, TabPictures pictures, bool chosen) {
    tab.setPicture(std::string(chosen ? pictures.chosen : pictures.normal));
}

}
