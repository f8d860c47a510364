#include "screens/pay/PayPanel.h"

#include "config/SysOption.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/item/ItemModel.h"
#include "screens/common/RowIcons.h"
#include "screens/hub/BuildWorld.h"
#include "screens/pay/Orders.h"
#include "screens/pay/VipHeader.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr Point kWindow{40, 135};
constexpr Point kCloseButton{572, 161};
constexpr Point kHeader{70, 175};
constexpr Point kVipButton{520, 197};
constexpr Point kListOrigin{65, 285};
constexpr ListLayout kListLayout{.size = {510, 465}, .item = {510, 110}};

constexpr Point kRowIcon{62, 52};
constexpr Rect kRowName{120, 14, 250, 40};
constexpr Rect kRowLoneName{120, 32, 250, 40};
constexpr Rect kRowBonus{120, 56, 262, 32};
constexpr Rect kRowPrice{385, 30, 110, 44};
constexpr std::uint32_t kNameColor = 0xFFE2A0;
constexpr std::uint32_t kBonusColor = 0x7CE05A;

VipModel playerLevel() {
    return DataLibrary::instance().vipLevels.getVipModelFromId(GameConfig::instance().vip.id);
}

}

std::vector<RechargeRow> RechargeRow::all() {
    std::vector<RechargeRow> rows;
    for (const auto& row : SysOption::sys("iosPrisonPay").items()) {
        rows.push_back({row["cost"].toNumber(), row["info"].toText(), row["count"].toInt()});
    }
    return rows;
}

void PayView::init() {
    setSide();
    onRowTap([this] { doPay(); });
}

void PayView::setSide() {
    pushImage("payChooserBg");
    addIcon(*this, ItemModel(itemId::Diamonds), kRowIcon, {.tfVisible = false});
    pushText(numberText(config.cost) + Language::getTextFromId("priceUnit"), kRowPrice,
             {.size = 28, .color = kNameColor});
    // Only a player who has never paid sees the bonus of a first payment; without it the name stands in the middle.
    const bool neverPaid = GameConfig::instance().role.vipScore.ct == 0;
    pushText(config.info, neverPaid ? kRowName : kRowLoneName, {.size = 26, .hAlign = HAlign::Left});
    pushText(neverPaid ? Language::fillText("tf_firstPaySend", {{"count", config.count}}) : "", kRowBonus,
             {.size = 18, .color = kBonusColor, .hAlign = HAlign::Left});
}

void PayView::doPay() {
    if (const auto list = parentChooser()) list->dispatchEvent(ON_PAY, {.row = config});
}

void PayPanel::init() {
    content_ = addSprite();
    content_->addImage("payBg", kWindow);
    content_->addButton("payCloseBtn", kCloseButton, [this] { onBack(); });
    content_->addButton("btn_blue_88_45", kVipButton, [this] { onShowVip(); },
                        {.border = "btn_border_107_62", .caption = "tequan"});
    vipList_ = &DataLibrary::instance().vipLevels.vipModelList;
    initCurModel(playerLevel());
    initGoodsChooser();
    header_ = content_->addChild(make<VipHeader>(), kHeader);
    header_->setName("vipHeader");
}

void PayPanel::initCurModel(const VipModel& level) {
    curVipModel_ = level;
    nextVipModel_ = nextVipLevel(*vipList_, level);
}

void PayPanel::initGoodsChooser() {
    diamondList_ = RechargeRow::all();
    list_ = content_->addChild(make<ScrollList<PayView>>(kListLayout, diamondList_), kListOrigin);
    list_->chooser().addEventListener(PayView::ON_PAY, this, &PayPanel::doPay);
}

void PayPanel::update(std::string_view /*section*/) {
    initCurModel(playerLevel());
    header_->refresh();
    list_->setConfigs(diamondList_);
}

void PayPanel::showNotify() {
    if (auto* world = parentWorld(); world == BuildWorld::instance().get() && world->bgLayer().numChildren() == 0) {
        world->setBg({QMutils::getIMG("heroMainBg")});
    }
    ActivePanel::showNotify();
}

void PayPanel::onShowVip() {
    openPanel(PanelRemark::VIP_PANEL);
}

void PayPanel::doPay(const PackChosen& event) {
    payConfig_ = event.row;
    requestSerial(this, [this](const Value& serial) { onPay(serial); });
}

void PayPanel::onPay(const Value& serial) {
    if (payConfig_) purchase(serial, payConfig_->cost, payConfig_->info);
}

}
