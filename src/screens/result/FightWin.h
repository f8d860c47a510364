#pragma once

#include "ui/primitives/QMSprite.h"

namespace veyra {

/// The victory banner. Once it has landed, a light shines behind it.
class FightWin : public QMSprite {
protected:
    void init() override;
};

}
