/*
 * Draws the head bar's face and fills it from GameConfig. The texts are created empty and get
 * their values from refresh, which can be called again whenever the data may have changed;
 * refreshDiamonds is the narrow version for one counter.
 */
#include "screens/hub/bars/RoleDisplay.h"

#include "model/GameConfig.h"
#include "ui/Controls.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {
constexpr double kNumberLine = 55;
constexpr Point kLevelAt{60, 54};
constexpr Point kStaminaAt{168, kNumberLine};
// Diamonds and gold are aligned right, so these points mark where the numbers end and longer
// values grow to the left.
constexpr Point kDiamondsEnd{440, kNumberLine};
constexpr Point kGoldEnd{618, kNumberLine};
constexpr Rect kNameBox{145, 80, 350, 35};
constexpr Point kVipButtonAt{514, 76};
constexpr Point kVipLevelAt{600, 98};
constexpr int kTight = 2;
}

void RoleDisplay::init() {
    addImage("mainHeadBg")->setTouchable(false);
    name_ = addText("", kNameBox, {.size = 25, .stroke = true});
    vipButton_ = addGameButton("img_vip", kVipButtonAt, [] { openPanel(PanelRemark::VIP_PANEL, {.reference = false}); },
                               {.caption = "img_vip"});

    const auto addNumber = [this](Point start, std::string type, double size, GlyphAlign align) {
        auto number = addGlyphs("", start, {.type = std::move(type), .size = size, .algin = align, .spacingX = kTight});
        number->setTouchable(false);
        return number;
    };
    level_ = addNumber(kLevelAt, "font_gold", 0.8, GlyphAlign::Left);
    stamina_ = addNumber(kStaminaAt, "font_white", 0.9, GlyphAlign::Left);
    diamonds_ = addNumber(kDiamondsEnd, "font_blue", 0.9, GlyphAlign::Right);
    gold_ = addNumber(kGoldEnd, "font_yellow", 0.9, GlyphAlign::Right);
    vipLevel_ = addNumber(kVipLevelAt, "font_vip", 1, GlyphAlign::Center);
    vipLevel_->setName("vipLevel");
    // Comes last, because refresh writes to all the texts made above.
    refresh();
}

void RoleDisplay::refreshDiamonds() {
    diamonds_->setText(GameConfig::instance().role.credit.ct);
}

void RoleDisplay::refresh() {
    const auto& role = GameConfig::instance().role;
    name_->setText(role.name);
    level_->setText(role.expData.lv);
    // Current stamina, the letter S, then the limit for the level: 45 of 60 is written as "45S60".
    stamina_->setText(Value(role.power.ct).toText() + 'S' + std::to_string(role.expData.pow));
    diamonds_->setText(role.credit.ct);
    gold_->setText(role.gold.ct);
    vipLevel_->setText(GameConfig::instance().vip.lv);
}

}
