#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The speed toggle. While it is on the stage the game clock runs at the pace that this role chose last.
class Transmission : public QMSprite {
protected:
    void init() override;

private:
    void toggle();
    void apply(bool fast);

    bool fast_ = false;
    Ref<QMImage> number_;
};

}
