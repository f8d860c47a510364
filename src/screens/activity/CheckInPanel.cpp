#include "screens/activity/CheckInPanel.h"

#include "screens/activity/CheckInSpr.h"

namespace veyra {
namespace {
// Low enough to clear the head bar's VIP badge.
constexpr Point kBackButton{575, 168};
}

void CheckInPanel::init() {
    host_.show(make<CheckInSpr>());
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
}

void CheckInPanel::onRelease() {
    host_.clear();
    ActivePanel::onRelease();
}

}
