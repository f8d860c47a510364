#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// A container that shows, and takes touches in, only a rectangle of its own coordinates, given in design units.
/// Its size is that of what it holds, cut to the rectangle. Its first child is a hidden green cover of the design area,
/// for seeing where the clip lies while a screen is laid out; it counts in the size.
class ClippedSprite : public QMSprite {
public:
    /// With `isclipRect` false nothing is clipped until one of the four setters is used.
    explicit ClippedSprite(const Rect& clip, bool isclipRect = true);

    /// Whether construction, changeClipPos() and changeClipSize() clip.
    bool isclipRect() const { return isclipRect_; }
    void changeClipPos(Point position);
    /// Cuts the size to whole units.
    void changeClipSize(Size size);

    double clipX() const { return clip_.x; }
    double clipY() const { return clip_.y; }
    double clipWidth() const { return clip_.width; }
    double clipHeight() const { return clip_.height; }
    void setClipX(double x) { changeSide(clip_.x, x); }
    void setClipY(double y) { changeSide(clip_.y, y); }
    void setClipWidth(double width) { changeSide(clip_.width, width); }
    void setClipHeight(double height) { changeSide(clip_.height, height); }

    /// Shows the cover, for as long as it is still the sprite's child.
    bool testMode() const;
    void setTestMode(bool testMode);

private:
    void changeSide(double& side, double value);
    void applyClip() { setClipRect(toPixels(clip_)); }

    Rect clip_;
    bool isclipRect_;
    Ref<QMQuad> overlay_;
};

namespace prop {
inline constexpr Property clipX{&ClippedSprite::clipX, &ClippedSprite::setClipX};
inline constexpr Property clipY{&ClippedSprite::clipY, &ClippedSprite::setClipY};
inline constexpr Property clipWidth{&ClippedSprite::clipWidth, &ClippedSprite::setClipWidth};
inline constexpr Property clipHeight{&ClippedSprite::clipHeight, &ClippedSprite::setClipHeight};
}

}
