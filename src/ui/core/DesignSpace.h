#pragma once

#include "support/Geometry.h"
#include "support/Singleton.h"

namespace veyra {

/// Every screen is laid out in this many design units, whatever the device.
inline constexpr Size kDesignSize{640, 960};
inline constexpr Rect kDesignArea{0, 0, kDesignSize.width, kDesignSize.height};
inline constexpr Point kDesignCenter = kDesignArea.center();

/// How the design area lies on a device: scaled uniformly to fit, and centred. It is fixed at start-up.
struct DesignSpace {
    /// Device pixels per design unit, and the inverse.
    double globalScale = 1;
    double antScale = 1;
    /// The design area's top left corner, in device pixels.
    Point offset;

    static constexpr DesignSpace fitting(Size device) {
        const double scale = std::min(device.width / kDesignSize.width, device.height / kDesignSize.height);
        if (!(scale > 0)) return {};
        const Point spare{device.width - kDesignSize.width * scale, device.height - kDesignSize.height * scale};
        return {scale, 1 / scale, spare / 2};
    }

    static const DesignSpace& current() { return singleton<DesignSpace>(); }

    /// Between a point of the design area and the same point of the stage, such as a touch's position.
    constexpr Point toStage(Point design) const { return design * globalScale + offset; }
    constexpr Point fromStage(Point stage) const { return (stage - offset) / globalScale; }
};

inline double toPixels(double units) {
    return units * DesignSpace::current().globalScale;
}

inline Point toPixels(Point units) {
    return {toPixels(units.x), toPixels(units.y)};
}

inline Rect toPixels(const Rect& units) {
    return {toPixels(units.x), toPixels(units.y), toPixels(units.width), toPixels(units.height)};
}

/// Rounds to a millionth of a unit, so that a whole number reads back whole at any scale and can be cut safely.
double toUnits(double pixels);

inline Point toUnits(Point pixels) {
    return {toUnits(pixels.x), toUnits(pixels.y)};
}

inline Rect toUnits(const Rect& pixels) {
    return {toUnits(pixels.x), toUnits(pixels.y), toUnits(pixels.width), toUnits(pixels.height)};
}

}
