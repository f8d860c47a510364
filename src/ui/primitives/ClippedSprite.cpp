/*
 * The clip is kept in design units and converted to pixels whenever it is applied.
 */
#include "ui/primitives/ClippedSprite.h"

#include "support/Numbers.h"
#include "ui/primitives/QMQuad.h"

namespace veyra {
namespace {
constexpr std::uint32_t kOverlayColor = 0x00FF00;
constexpr double kOverlayAlpha = 0.4;
}

ClippedSprite::ClippedSprite(const Rect& clip, bool isclipRect) : clip_(clip), isclipRect_(isclipRect) {
    if (isclipRect_) applyClip();
    overlay_ = addQuad(kDesignArea, kOverlayColor, kOverlayAlpha);
    overlay_->setName("clipOverlay");
    overlay_->setVisible(false);
}

bool ClippedSprite::testMode() const {
    return overlay_->visible();
}

void ClippedSprite::setTestMode(bool testMode) {
    overlay_->setVisible(testMode);
}

void ClippedSprite::changeClipPos(Point position) {
    clip_.x = position.x;
    clip_.y = position.y;
    // Without the flag the new position is only stored, and takes effect with the next setter of a
    // single side.
    if (isclipRect_) applyClip();
}

void ClippedSprite::changeClipSize(Size size) {
    // A width of 99.7 becomes 99.
    clip_.width = toInt32(size.width);
    clip_.height = toInt32(size.height);
    if (isclipRect_) applyClip();
}

void ClippedSprite::changeSide(double& side, double value) {
    // Applies the whole rectangle whatever isclipRect_ says.
    side = value;
    applyClip();
}

}
