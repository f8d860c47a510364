#pragma once

#include "display/Quad.h"
#include "ui/primitives/InDesignUnits.h"

namespace veyra {

/// A coloured rectangle in design units.
class QMQuad : public InDesignUnits<Quad> {
public:
    explicit QMQuad(Size size, std::uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true)
        : InDesignUnits({toPixels(size.width), toPixels(size.height)}, color),
          premultipliedAlpha_(premultipliedAlpha) {}

    /// Whether the colour is to be taken as already multiplied by the alpha. Here a rectangle of one colour draws alike
    /// either way: the renderer blends every quad in the same way.
    bool premultipliedAlpha() const { return premultipliedAlpha_; }

private:
    bool premultipliedAlpha_;
};

}
