#include "screens/arena/ArenaFrame.h"

#include "display/Touch.h"
#include "ui/primitives/QMImage.h"

namespace veyra::arenaFrame {

Ref<QMImage> addTab(QMSprite& panel, std::string_view name, Point at, QMSprite::Action onChosen) {
    auto tab = panel.addImage("tab1_" + std::string(name), at, {.centered = true});
    tab->addEventListener(kTouch, &panel, [tab = tab.get(), onChosen = std::move(onChosen)](const TouchEvent& touch) {
        if (touch.ended() && tab->hitTest(touch.positionIn(*tab), HitMode::Touch)) onChosen();
    });
    return tab;
}

void showTab(QMImage& tab, std::string_view name, bool chosen) {
    tab.setPicture((chosen ? "tab2_" : "tab1_") + std::string(name));
}

}
