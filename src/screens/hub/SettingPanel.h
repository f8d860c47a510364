#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

class BaseChooser;
class ScrollContainer;

/// The two sound switches, the account number, and the ways to the store channel's user centre and log-out.
class SettingPanel : public ActivePanel {
public:
    SettingPanel() : ActivePanel({.pngs = {"setting"}}) {}

    void showNotify() override;
    /// The world's way back; the back button takes it.
    using ActivePanel::onBack;

protected:
    void init() override;
    /// The rows go first.
    void onRelease() override;

private:
    void initSettingChooser();

    /// The content: the window, the back button, the title and the rows.
    Ref<QMSprite> settingSpr_;
    Ref<QMImage> activeBox_;
    Ref<ScrollContainer> settingScroll_;
    BaseChooser* settingChooser_ = nullptr;
};

}
