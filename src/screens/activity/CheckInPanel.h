#pragma once

#include "screens/common/ActSpr.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The check-in page on a screen of its own, which the home screen opens.
class CheckInPanel : public ActivePanel {
public:
    CheckInPanel() : ActivePanel({.pngs = {"roleChoose", "checkInAct"}}) {}

    void onRelease() override;

private:
    void init() override;

    ActPageHost host_{*this};
};

}
