/*
 * Gives each line a tween of its own, so that several can rise at once, and removes the popup when
 * none is left.
 */
#include "ui/popup/HeroInfoPop.h"

#include "ui/text/QMQuadText.h"

namespace veyra {
namespace {
constexpr Rect kLineBox{0, 600, 640, 30};
constexpr TextStyle kLineStyle{.size = 30, .color = 0xFFFFFE};
constexpr double kEndY = 100;
constexpr double kRiseSeconds = 2.5;
}

void HeroInfoPop::init() {
    setName("heroInfo");
    // Without the dimmer the lines are the only children, so numChildren() can reach 0 when the
    // last has risen; a dimmer left in would keep the popup on show.
    setQuad();
    setTouchable(false);
}

void HeroInfoPop::addTip(const Value& upInfo) {
    show();
    const auto line = addText(upInfo, kLineBox, kLineStyle);
    tween(line, kRiseSeconds)
        .to(prop::alpha, 0)
        .to(prop::y, kEndY)
        .transition(Transition::EaseInOut)
        .onComplete(this, [this, risen = line.get()] {
            QMGame::juggler().removeTweens(risen);
            removeChild(risen);
            if (numChildren() == 0) remove();
        });
}

}
