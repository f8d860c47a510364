#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

/// The player's name, level, level caps and arena tier. After half a second any tap closes it.
class PlayInfoPop : public BasePopup {
public:
    /// Takes taps half a second after it is shown, so that the tap that opened it cannot close it.
    void show() override;
    /// The touch layer stops closing it, before the rest goes.
    void onRelease() override;

protected:
    void init() override;

private:
    Ref<QMQuad> closer_;
};

}
