#include "screens/pay/FirstPayPanel.h"

#include "ui/core/QMGameStage.h"

namespace veyra {
namespace {

constexpr Point kPage{0, 150};
constexpr Point kBackButton{54, 188};
constexpr Rect kTip{0, 530, 640, 60};
constexpr Point kPayButton{320, 630};

}

void FirstPaySpr::init() {
    // The activities change nothing on the page; it follows them as every activity page does.
    followData(DataEvent::On_Activity_Change, [this] { update(DataEvent::On_Activity_Change); });
    addImage("firstPayBg");
    addLabel("firstPayTip", kTip, {.size = 22});
    addButton("btn_blue_88_45", kPayButton, [this] { onPay(); }, {.caption = "chongzhi"});
}

void FirstPaySpr::onPay() {
    openPanel(PanelRemark::PAY_PANEL);
}

void FirstPayPanel::init() {
    addChild(make<FirstPaySpr>(), kPage);
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
}

}
