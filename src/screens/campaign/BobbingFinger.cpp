#include "screens/campaign/BobbingFinger.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr double kBobDistance = 10;
constexpr double kBobSeconds = 0.5;
constexpr double kRedrawSeconds = 0.1;

void bob(BaseView& row, const Ref<QMImage>& finger, double distance) {
    row.tween(finger, kBobSeconds).to(prop::y, finger->y() + distance).onComplete(&row, [&row, finger, distance] {
        bob(row, finger, -distance);
    });
}

}

Ref<QMImage> pushBobbingFinger(BaseView& row, Point offset, const ImageOptions& options) {
    auto finger = row.pushImage("newBee_finger", offset, options);
    bob(row, finger, kBobDistance);
    // A list draws copies of its rows, so a movement shows only when they are copied again: the row has all its layers
    // copied anew.
    row.repeatCall(kRedrawSeconds, 0, [&row] { row.dispatchRefreshEvent(); });
    return finger;
}

}
