#include "ui/primitives/ClippedSprite.h"

#include "support/Numbers.h"

namespace veyra {

ClippedSprite::ClippedSprite(const Rect& clip, bool isclipRect) : clip_(clip), isclipRect_(isclipRect) {
    if (isclipRect_) applyClip();
}

void ClippedSprite::changeClipPos(Point position) {
    clip_.x = position.x;
    clip_.y = position.y;
    if (isclipRect_) applyClip();
}

void ClippedSprite::changeClipSize(Size size) {
    clip_.width = toInt32(size.width);
    clip_.height = toInt32(size.height);
    if (isclipRect_) applyClip();
}

void ClippedSprite::changeSide(double& side, double value) {
    side = value;
    applyClip();
}

Rect ClippedSprite::boundsThrough(const Matrix& matrix) const {
    return clipRect() ? matrix.apply(*clipRect()) : QMSprite::boundsThrough(matrix);
}

}
