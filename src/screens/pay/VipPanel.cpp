#include "screens/pay/VipPanel.h"

#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "screens/common/Icons.h"
#include "screens/hub/BuildWorld.h"
#include "screens/pay/VipHeader.h"
#include "ui/particle/Hellfire.h"

namespace veyra {
namespace {

constexpr Point kWindow{40, 135};
constexpr Point kCloseButton{572, 161};
constexpr Point kHeader{70, 175};
constexpr Point kPayButton{520, 197};
constexpr Point kPageBg{65, 280};
constexpr Rect kTitle{150, 290, 340, 44};
constexpr Point kLeftArrow{124, 312};
constexpr Point kRightArrow{516, 312};
constexpr double kArrowIconScale = 0.7;
constexpr Point kListOrigin{75, 353};
constexpr ListLayout kListLayout{.size = {510, 380}, .item = {510, 50}};
constexpr Rect kLine{0, 0, 500, 34};

}

void VipPriView::init() {
    pushText(config, kLine, {.size = 24, .hAlign = HAlign::Left});
}

void VipPanel::init() {
    content_ = addSprite();
    content_->addImage("payBg", kWindow);
    content_->addButton("payCloseBtn", kCloseButton, [this] { onBack(); });
    content_->addButton("btn_blue_88_45", kPayButton, [this] { onPay(); },
                        {.border = "btn_border_107_62", .caption = "chongzhi"});
    // The arrows come before the page, whose top leaves them room beside its title.
    right_.button = content_->addButton("vipPriRight", kRightArrow, [this] { onNextVip(); });
    left_.button = content_->addButton("vipPriRight", kLeftArrow, [this] { onPreVip(); });
    left_.button->setScaleX(-1);
    right_.button->setVisible(false);
    left_.button->setVisible(false);

    const auto& levels = DataLibrary::instance().vipLevels;
    vipList_ = &levels.vipModelList;
    initCurModel(levels.getVipModelFromId(GameConfig::instance().vip.id));
    initPriChooser();
    content_->addChild(make<VipHeader>(), kHeader);
}

void VipPanel::initPriChooser() {
    // Its top is clear beside the title, and the arrows beneath take the touches there.
    content_->addImage("vipPriBg", kPageBg)->setTouchable(false);
    vipPriTip_ = content_->addText("", kTitle, {.size = 24});
    list_ = content_->addChild(make<ScrollList<VipPriView>>(kListLayout), kListOrigin);
    showPage();
}

void VipPanel::initCurModel(const VipModel& level) {
    curVipModel_ = level;
    nextVipModel_ = nextVipLevel(*vipList_, level);
    preVipModel_ = previousVipLevel(*vipList_, level);
    showArrow(right_, nextVipModel_, false);
    showArrow(left_, preVipModel_, true);
}

void VipPanel::onNextVip() {
    if (!nextVipModel_) return;
    initCurModel(*nextVipModel_);
    showPage();
}

void VipPanel::onPreVip() {
    if (!preVipModel_) return;
    initCurModel(*preVipModel_);
    showPage();
}

void VipPanel::showArrow(Arrow& arrow, const std::optional<VipModel>& level, bool mirrored) {
    if (arrow.icon) arrow.icon->removeFromParent();
    arrow.icon = nullptr;
    arrow.button->setVisible(level.has_value());
    if (!level) return;
    arrow.icon = arrow.button->addChild(vipIcon(*level));
    arrow.icon->setScale(kArrowIconScale);
    // Mirrored once more inside the mirrored arrow, so that it reads the right way round.
    if (mirrored) arrow.icon->setScaleX(-kArrowIconScale);
    const Rect bounds = arrow.icon->bounds();
    arrow.icon->setPosition({-bounds.width / 2 * (mirrored ? -1 : 1), -bounds.height / 2});
}

void VipPanel::showPage() {
    vipPriTip_->setText(Language::fillText("vipLvPrivilege", {{"num", curVipModel_.lv}}));
    list_->setConfigs(curVipModel_.privilege);
    list_->scrollTo(0);
}

void VipPanel::onPay() {
    // Opened from the recharge panel, it goes back there rather than open a second one.
    if (auto* world = parentWorld(); world && world->prevPanelName() == PanelRemark::PAY_PANEL) return onBack();
    openPanel(PanelRemark::PAY_PANEL);
}

void VipPanel::showNotify() {
    if (auto* world = parentWorld(); world == BuildWorld::instance().get() && world->bgLayer().numChildren() == 0) {
        world->setBg({Hellfire::instance()});
    }
    ActivePanel::showNotify();
}

}
