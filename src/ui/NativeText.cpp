#include "ui/NativeText.h"

#include <cmath>

#include "support/Numbers.h"
#include "ui/core/DesignSpace.h"

namespace veyra {

void NativeText::init() {
    TextField::init();
    // Fields are made in one way in this game: their return key says "done", and corrections are on.
    settings_.returnKeyLabel = "done";
    settings_.autoCorrect = true;
    setStyle({.fontSize = toInt32(toPixels(options_.fontSize)), .color = options_.color, .align = options_.align});
    setMaxChars(options_.maxChars);
    layOut();
    if (options_.frame.width > 0 && options_.frame.height > 0) {
        const Point frameCorner = DesignSpace::current().toStage(options_.frame.origin());
        setTouchArea({frameCorner.x, frameCorner.y, toPixels(options_.frame.width), toPixels(options_.frame.height)});
    }
}

void NativeText::setSettings(const NativeTextSettings& settings) {
    settings_ = settings;
    layOut();
}

int NativeText::height() const {
    return static_cast<int>(lineHeight() * options_.numberOfLines + settings_.borderThickness * 2.0 + 4);
}

void NativeText::layOut() {
    const double border = settings_.borderThickness;
    const Point corner = DesignSpace::current().toStage(options_.position);
    const double width = std::trunc(toPixels(options_.width));
    const double lines = 2 * lineHeight() - style().fontSize;
    setViewport({roundHalfUp(corner.x + border), roundHalfUp(corner.y + border), roundHalfUp(width - border * 2.5),
                 roundHalfUp(lines * options_.numberOfLines)});
}

}
