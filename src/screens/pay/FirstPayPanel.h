#pragma once

#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The offer of a first recharge, as an activity page: the server grants the reward, so the page only shows it and
/// leads to the recharge panel. It stays after the first payment.
class FirstPaySpr : public QMSprite {
public:
    void release() override;

private:
    void init() override;
    /// Subscribed to the activities, which change nothing on the page.
    void update() {}
};

/// The stand-alone host of the first-pay page, which the home screen opens. Its release ends the page's too.
class FirstPayPanel : public ActivePanel {
public:
    FirstPayPanel() : ActivePanel({.pngs = {"roleChoose", "checkInAct"}}) {}

private:
    void init() override;
};

}
