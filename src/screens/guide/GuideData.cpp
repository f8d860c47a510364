#include "screens/guide/GuideData.h"

#include "support/Numbers.h"

namespace veyra {

StepFamily familyOf(std::string_view stepId) {
    const auto family = static_cast<int>(parseNumber(stepId) / 10000);
    if (family == static_cast<int>(StepFamily::Dialogue)) return StepFamily::Dialogue;
    if (family == static_cast<int>(StepFamily::Overlay)) return StepFamily::Overlay;
    return StepFamily::Other;
}

std::optional<Rect> GuideStepData::hole() const {
    // The row gives the centre, then the size.
    const auto& point = config["point"];
    if (point.size() < 4) return std::nullopt;
    const Size size{point[2].toNumber(), point[3].toNumber()};
    return Rect{point[0].toNumber() - size.width / 2, point[1].toNumber() - size.height / 2, size.width, size.height};
}

}
