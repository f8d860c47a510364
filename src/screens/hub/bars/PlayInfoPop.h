#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// The player's name, level, level caps and arena tier. After half a second any tap closes it.
class PlayInfoPop : public BasePopup {
protected:
    void init() override;
};

}
