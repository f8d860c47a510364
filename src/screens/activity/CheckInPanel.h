#pragma once

#include "screens/activity/ActSpr.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The check-in page on a screen of its own, which the home screen opens.
class CheckInPanel : public ActivePanel {
public:
    CheckInPanel() : ActivePanel({.pngs = {"roleChoose", "checkInAct"}}) {}

    void release() override;

private:
    void init() override;

    ActPageHost host_{*this};
};

}
