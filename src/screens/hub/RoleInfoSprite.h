#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// A still copy of the head bar with a back button, for the top of a panel outside the home world. Add it at 0, 0.
class RoleInfoSprite : public QMSprite {
protected:
    void init() override;
};

}
