#pragma once

#include "ui/primitives/QMImage.h"

namespace veyra {

/// Shows a picture from its top left corner up to some share of its size. Unlike a clip rectangle this costs no draw
/// call, of which a battle's many gauges would otherwise take two each.
class CroppedImage : public QMImage {
public:
    explicit CroppedImage(const Ref<TextureRegion>& picture) : QMImage(picture), whole_(picture) {}

    /// Each from 0 to 1.
    void setShown(double widthShare, double heightShare) {
        if (!whole_) return;
        const Rect& source = whole_->source();
        setTexture(whole_->part({0, 0, source.width * widthShare, source.height * heightShare}));
        readjustSize();
    }

private:
    Ref<TextureRegion> whole_;
};

}
