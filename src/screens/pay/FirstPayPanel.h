#pragma once

#include <memory>

#include "screens/common/ActSpr.h"
#include "ui/screen/ActivePanel.h"

namespace veyra {

/// The offer of a first recharge, as an activity page: the server grants the reward, so the page only shows it and
/// leads to the recharge panel. It stays after the first payment.
class FirstPaySpr : public ActSpr {
public:
    /// Opens the recharge panel, whose way back returns to the host.
    void onPay();
    /// A change of the activities, which alters nothing on the page.
    void update(std::string_view /*section*/) {}

private:
    void init() override;
};

/// The stand-alone host of the first-pay page, which the home screen opens. Its release ends the page's too.
class FirstPayPanel : public ActivePanel {
public:
    FirstPayPanel() : ActivePanel({.pngs = {"roleChoose", "checkInAct"}}) {}

    void onRelease() override;

private:
    void init() override;

    /// Holds the page and the way back.
    Ref<QMSprite> container_;
    std::unique_ptr<ActPageHost> host_;
};

}
