#include "screens/campaign/BobbingFinger.h"

#include <utility>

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

void BobbingFinger::stop() {
    redraw.cancel();
    if (image) QMGame::juggler().removeTweens(image.get());
}

BobbingFinger pushBobbingFinger(BaseView& row, Point offset, const ImageOptions& options) {
    auto finger = row.pushImage("newBee_finger", offset, options);
    bob(row, finger, kBobDistance);
    // A list draws copies of its rows, so a movement shows only when they are copied again: the row has all its layers
    // copied anew.
    auto redraw = row.repeatCall(kRedrawSeconds, 0, [&row] { row.dispatchRefreshEvent(); });
    return {std::move(finger), std::move(redraw)};
}

}
