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
    container_ = addSprite();
    host_ = std::make_unique<ActPageHost>(*container_);
    auto page = make<FirstPaySpr>();
    page->setPosition(kPage);
    host_->show(std::move(page));
    container_->addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
}

// The page goes first, and its subscription with it.
void FirstPayPanel::onRelease() {
    if (host_) host_->clear();
    ActivePanel::onRelease();
}

}
