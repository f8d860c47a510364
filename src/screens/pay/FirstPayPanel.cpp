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
    if (const auto& world = QMGame::gameStage().curWorld()) {
        world->registeDataEvent(DataEvent::On_Activity_Change, this, &FirstPaySpr::update);
    }
    addImage("firstPayBg");
    addLabel("firstPayTip", kTip, {.size = 22, .stroke = true});
    addButton("btn_blue_88_45", kPayButton, [] { openPanel(PanelRemark::PAY_PANEL); },
              {.border = "btn_border_107_62", .caption = "chongzhi"});
}

void FirstPaySpr::release() {
    if (const auto& world = QMGame::gameStage().curWorld()) world->unregisteDataEvents(this);
    QMSprite::release();
}

void FirstPayPanel::init() {
    addChild(make<FirstPaySpr>(), kPage);
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});
}

}
