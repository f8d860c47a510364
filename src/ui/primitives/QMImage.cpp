/*
 * A picture that is set by name also gives the image that name as its own.
 */
#include "ui/primitives/QMImage.h"

#include "ui/assets/QMutils.h"

namespace veyra {

QMImage::QMImage(Ref<TextureRegion> texture, std::string_view name) : InDesignUnits(std::move(texture)) {
    setName(std::string(name));
}

void QMImage::setPicture(std::string_view name) {
    setTexture(QMutils::getTexture(name));
    setName(std::string(name));
}

}
