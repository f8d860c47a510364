#include "ui/NativeText.h"

#include <cmath>

#include "support/Numbers.h"
#include "ui/core/DesignSpace.h"

namespace veyra {

void NativeText::init() {
    TextField::init();
    const int fontSize = toInt32(toPixels(options_.fontSize));
    setStyle({.fontSize = fontSize, .color = options_.color, .align = options_.align});
    setMaxChars(options_.maxChars);

    const Point corner = DesignSpace::current().toStage(options_.position);
    setViewport({roundHalfUp(corner.x), roundHalfUp(corner.y), std::trunc(toPixels(options_.width)),
                 roundHalfUp(2 * lineHeight() - fontSize)});
    if (options_.frame.width > 0 && options_.frame.height > 0) {
        const Point frameCorner = DesignSpace::current().toStage(options_.frame.origin());
        setTouchArea({frameCorner.x, frameCorner.y, toPixels(options_.frame.width), toPixels(options_.frame.height)});
    }
}

}
