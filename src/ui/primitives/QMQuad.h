#pragma once

#include "display/Quad.h"
#include "ui/primitives/InDesignUnits.h"

namespace veyra {

/// A coloured rectangle in design units.
class QMQuad : public InDesignUnits<Quad> {
public:
    explicit QMQuad(Size size, std::uint32_t color = 0xFFFFFF)
        : InDesignUnits({toPixels(size.width), toPixels(size.height)}, color) {}
};

}
