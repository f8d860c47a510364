/*
 * Places a text field given in design units on the device's pixels, and draws an outline and a
 * frozen picture in the overlay around it. The setters change the options or settings and then
 * call layOut(), which sets the viewport and redraws the outline bitmap. drawPlace() runs from the
 * frame loop's overlay signal and makes the outline's texture when it is first needed.
 */
#include "ui/NativeText.h"

#include <algorithm>
#include <cmath>

#include "platform/FrameLoop.h"
#include "platform/Renderer.h"
#include "support/Numbers.h"
#include "ui/core/DesignSpace.h"

namespace veyra {
namespace {

/// How far a point lies outside a rectangle of that size at the origin whose corners are rounded by `radius`;
/// negative inside.
double distanceOutside(Point point, Size size, double radius) {
    // For a 100 by 40 box with radius 10, the edge point (100, 20) has dx 10 and dy -10, which
    // gives 0; the corner (100, 40) gives about 4.1, outside the curve; the centre gives -20.
    const double dx = std::abs(point.x - size.width / 2) - (size.width / 2 - radius);
    const double dy = std::abs(point.y - size.height / 2) - (size.height / 2 - radius);
    return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - radius;
}

}

void NativeText::init() {
    // Connected first, so that the text lies over the outline.
    FrameLoop::instance().drawingOverlay.connect(this, &NativeText::drawPlace);
    TextField::init();
    // Fields are made in one way in this game: their return key says "done", and corrections are on.
    settings_.returnKeyLabel = "done";
    settings_.autoCorrect = true;
    // The style must be set before layOut(), which reads its font size.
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

void NativeText::setPosition(Point position) {
    options_.position = position;
    layOut();
}

void NativeText::setWidth(double width) {
    options_.width = width;
    layOut();
}

void NativeText::setFontSize(double fontSize) {
    options_.fontSize = fontSize;
    // Starts from the current style so that colour and alignment are kept. The option stays in
    // design units, the style is in device pixels.
    auto style = this->style();
    style.fontSize = toInt32(toPixels(fontSize));
    setStyle(style);
    layOut();
}

void NativeText::layOut() {
    const double border = settings_.borderThickness;
    const Point corner = DesignSpace::current().toStage(options_.position);
    const double width = std::trunc(toPixels(options_.width));
    // The height for one line: a line height of 30 with a font size of 24 gives 36.
    const double lines = 2 * lineHeight() - style().fontSize;
    setViewport({roundHalfUp(corner.x + border), roundHalfUp(corner.y + border), roundHalfUp(width - border * 2.5),
                 roundHalfUp(lines * options_.numberOfLines)});
    // Without a thickness nothing is drawn, and nothing drawn before is cleared.
    if (settings_.borderThickness > 0) drawOutline();
}

// The line of the given thickness runs along the rectangle's edge, half of it outside.
void NativeText::drawOutline() {
    const double thickness = settings_.borderThickness;
    const Point corner = DesignSpace::current().toStage(options_.position);
    // The box is the middle of the line, and the area is larger by half a thickness on every side.
    // A field 200 pixels wide with thickness 4 has a box of 196 and an area of 200.
    const Size box{std::trunc(toPixels(options_.width)) - thickness, static_cast<double>(height())};
    const double radius = std::clamp(settings_.borderCornerSize / 2.0, 0.0, std::min(box.width, box.height) / 2);
    outlineArea_ = {corner.x - thickness / 2, corner.y - thickness / 2, std::ceil(box.width + thickness),
                    std::ceil(box.height + thickness)};
    outline_ = Bitmap(static_cast<int>(outlineArea_.width), static_cast<int>(outlineArea_.height));
    const Pixel ink = Pixel::opaque(settings_.borderColor);
    for (int y = 0; y < outline_.height(); ++y) {
        for (int x = 0; x < outline_.width(); ++x) {
            // The pixel's centre, measured from the box's corner. With thickness 4, pixels 0 to 3
            // across a straight left edge lie at -1.5 to 1.5 and are inked; pixel 4, at 2.5, is
            // not.
            const Point centre{x + 0.5 - thickness / 2, y + 0.5 - thickness / 2};
            if (std::abs(distanceOutside(centre, box, radius)) <= thickness / 2) outline_.at(x, y) = ink;
        }
    }
    // Makes drawPlace() build a new texture; otherwise it would go on showing the old outline.
    outlineTexture_ = nullptr;
}

void NativeText::selectRange(std::size_t /*anchorIndex*/, std::size_t activeIndex) {
    setCaret(activeIndex);
}

void NativeText::freeze() {
    snapshot_ = picture();
    // Taken once, at the picture's own size, so the picture is not scaled and stays put if the
    // field is laid out again while frozen.
    snapshotArea_ = {viewport().x, viewport().y, snapshot_->size().width, snapshot_->size().height};
    setVisible(false);
}

void NativeText::unfreeze() {
    // Shows the field only if a picture was there to drop, so a field hidden in another way stays
    // hidden.
    if (!std::exchange(snapshot_, nullptr)) return;
    setVisible(true);
}

void NativeText::drawPlace(Renderer& renderer) {
    if (!outline_.empty()) {
        if (!outlineTexture_) outlineTexture_ = make<Texture>(outline_);
        renderer.draw(outlineTexture_, {cornersOf(outlineArea_), {0, 0, outlineArea_.width, outlineArea_.height}});
    }
    if (snapshot_) {
        renderer.draw(snapshot_, {cornersOf(snapshotArea_), {0, 0, snapshotArea_.width, snapshotArea_.height}});
    }
}

}
