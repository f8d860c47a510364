#pragma once

#include "ui/buttons/QMButton.h"

namespace veyra {

/// The common button over a stack of pictures, the first at the bottom, all of which darken together while it is
/// pressed. It has no frame and no enlarged touch area. It is named after its caption's id, or else its first picture.
class QMNewButton : public QMButton {
public:
    QMNewButton(std::vector<std::string> imgArr, Callback<> callBack, ButtonOptions options = {});

    /// It takes no feature lock and has no enlarged touch area.
    void registButton(Feature feature, std::string_view lockName, double lockX = 0, double lockY = 0) = delete;
    const Ref<QMImage>& lock() const = delete;
    std::optional<Feature> lockIndex() const = delete;
    void setSize() = delete;
    using Button::setSize;
};

}
