#include "screens/guide/GuideData.h"

namespace veyra {

std::optional<Rect> GuideStepData::hole() const {
    // The row gives the centre, then the size.
    const auto& point = config["point"];
    if (point.size() < 4) return std::nullopt;
    const Size size{point[2].toNumber(), point[3].toNumber()};
    return Rect{point[0].toNumber() - size.width / 2, point[1].toNumber() - size.height / 2, size.width, size.height};
}

}
