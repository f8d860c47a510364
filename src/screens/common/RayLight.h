#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The glow and the star of rays behind good news, centred on its position.
class RayLight : public QMSprite {
public:
    /// Lets the rays turn and the glow pulse, without end.
    void start();
    /// The rays and the glow stand still.
    void stop();

protected:
    void init() override;

private:
    void pulseTo(double alpha);

    /// The two glows, under the rays.
    Ref<QMSprite> glows_;
    Ref<QMImage> pulsingGlow_;
    Ref<QMSprite> rays_;
};

}
