#pragma once

#include "display/Image.h"
#include "ui/primitives/InDesignUnits.h"

namespace veyra {

/// An image in design units. Screens get theirs by name, from QMSprite::addImage() or QMutils::getIMG().
class QMImage : public InDesignUnits<Image> {
public:
    explicit QMImage(Ref<TextureRegion> texture, std::string_view name = {});

    /// Shows the named picture, stretched to the image's size; readjustSize() then takes the picture's own.
    void setPicture(std::string_view name);
};

}
