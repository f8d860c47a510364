#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The two sound switches, the account number, and the ways to the store channel's user centre and log-out.
class SettingPanel : public ActivePanel {
public:
    SettingPanel() : ActivePanel({.pngs = {"setting"}}) {}

    void showNotify() override;

protected:
    void init() override;

private:
    void initSettingChooser();
};

}
