#pragma once

#include <optional>

#include "screens/common/ActSpr.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The check-in page on a screen of its own, which the home screen opens.
class CheckInPanel : public ActivePanel {
public:
    CheckInPanel() : ActivePanel({.pngs = {"roleChoose", "checkInAct"}}) {}

    void showNotify() override;
    void hideNotify() override;
    void onRelease() override;

private:
    void init() override;
    void lower();

    /// Where the panels' layer stood among the world's children before this panel raised it.
    std::optional<int> raisedFrom_;

    ActPageHost host_{*this};
};

}
