#include "screens/common/ViewDesigner.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "support/Numbers.h"
#include "ui/core/QMGame.h"

namespace veyra::ViewDesigner {

void setFloat(DisplayObject& display, double seconds, double distance, double pause) {
    const auto turn = [=, &display] { setFloat(display, seconds, -distance, pause); };
    QMGame::juggler().tween(&display, seconds).to(prop::y, display.y() - distance).onComplete(&display, [=, &display] {
        QMGame::juggler().removeTweens(&display);
        QMGame::juggler().delayCall(&display, pause, turn);
    });
}

void setFloat(DisplayObject& display, double pause) {
    const double extra = randomUnit();
    setFloat(display, 2 + extra, 15 + 2 * extra, pause);
}

Bitmap getCycle(std::uint32_t color, double innerRadius, double radius, double percent) {
    const double inner = std::trunc(innerRadius * QMGame::globalScale());
    const int outer = static_cast<int>(radius * QMGame::globalScale());
    const double sweep = radians(std::abs(std::fmod(3.6 * percent, 360)));

    Bitmap ring(2 * outer, 2 * outer);
    for (int y = 0; y < ring.height(); ++y) {
        for (int x = 0; x < ring.width(); ++x) {
            const Point at{x + 0.5 - outer, y + 0.5 - outer};
            const double distance = std::sqrt(at.x * at.x + at.y * at.y);
            const double cover = std::min({distance - inner + 0.5, outer - distance + 0.5, 1.0});
            if (cover <= 0 || std::atan2(-at.x, at.y) + kPi >= sweep) continue;
            ring.at(x, y) = Pixel::opaque(color);
            ring.at(x, y).alpha = static_cast<std::uint8_t>(255 * cover);
        }
    }
    return ring;
}

}
