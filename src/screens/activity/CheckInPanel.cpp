#include "screens/activity/CheckInPanel.h"

#include "screens/activity/CheckInSpr.h"

namespace veyra {
namespace {
constexpr Point kBackButton{570, 120};
}

void CheckInPanel::init() {
    host_.show(make<CheckInSpr>());
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
}

void CheckInPanel::showNotify() {
    // The way back reaches up under the head bar's VIP badge: while this panel is shown, the panels are drawn above the
    // bars, so that the back button is seen whole and takes the tap.
    auto* layer = parent();
    auto* world = layer ? layer->parent() : nullptr;
    if (world && !raisedFrom_) {
        raisedFrom_ = world->getChildIndex(layer);
        world->setChildIndex(layer, world->numChildren() - 1);
    }
    ActivePanel::showNotify();
}

void CheckInPanel::hideNotify() {
    lower();
    ActivePanel::hideNotify();
}

void CheckInPanel::lower() {
    auto* layer = parent();
    auto* world = layer ? layer->parent() : nullptr;
    if (world && raisedFrom_) world->setChildIndex(layer, *raisedFrom_);
    raisedFrom_.reset();
}

void CheckInPanel::onRelease() {
    lower();
    host_.clear();
    ActivePanel::onRelease();
}

}
