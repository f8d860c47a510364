#include "screens/hub/bars/SlidingBar.h"

namespace veyra {
namespace {
constexpr double kSlideSeconds = 0.8;
}

SlidingBar::SlidingBar(std::string_view name, Edge edge, double restY, PanelOptions options)
    : ActivePanel(std::move(options)), edge_(edge), restY_(restY) {
    setName(std::string(name));
    setY(restY);
    animation_extend_time = kSlideSeconds;
}

void SlidingBar::registeShowAnimation() {
    QMGame::juggler().removeTweens(this);
    if (PanelDispatcher::takeWorldNotify(name())) return setY(restY_);
    // One extension: the bar goes out of sight, then slides back to rest.
    addToExtension([this] {
        setY(hiddenY());
        tween(this, kSlideSeconds).to(prop::y, restY_);
    });
}

void SlidingBar::registeHideAnimation() {
    QMGame::juggler().removeTweens(this);
    if (!PanelDispatcher::takeWorldNotify(name())) slideTo(leftY());
}

double SlidingBar::hiddenY() const {
    return edge_ == Edge::Top ? restY_ - height() : restY_ + height();
}

double SlidingBar::leftY() const {
    // A top bar that rests a little above the screen leaves to just over its edge, not as far as it comes from.
    return edge_ == Edge::Top ? -height() : hiddenY();
}

void SlidingBar::slideTo(double y) {
    addToExtension([this, y] { tween(this, kSlideSeconds).to(prop::y, y); });
}

}
