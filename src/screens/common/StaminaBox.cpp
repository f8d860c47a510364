/*
 * Shows the player's stamina count against its cap and lets a tap buy more. Both the optional hit
 * area and the plus button lead to one static handler, which needs no box of its own. The text is
 * filled once as the box is built; afterwards it changes only with the clock's tick, if that was
 * asked for.
 */
#include "screens/common/StaminaBox.h"

#include <fmt/core.h>

#include "config/Language.h"
#include "model/GameConfig.h"
#include "net/ServerTime.h"
#include "ui/Controls.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Rect kTouchArea{380, 18, 260, 40};
constexpr Point kTextCenter{514, 38};
constexpr Point kBuyButton{606, 38};
constexpr double kBuyButtonScale = 1.5;
/// A full box has nothing to sell, and says so rather than ignore the tap.
constexpr std::string_view kFullTip = "体力已满";

// A count above the cap is full too: 130 of 120 as much as 120 of 120.
bool isFull() {
    const auto& role = GameConfig::instance().role;
    return role.power.ct >= role.expData.pow;
}

}

void StaminaBox::buyStamina() {
    if (isFull()) return TipInfoPopup::addTip(Language::getTextFromId(kFullTip));
    TipInfoPopup::buyPower();
}

void StaminaBox::init() {
    addImage("raidVigorBg", kArea.origin());
    text_ = addGlyphs("", kTextCenter, {.type = "font_white", .algin = GlyphAlign::Center});
    const bool ringed = button_ == Button::Ringed;
    if (ringed) addHitArea("staminaBox", kTouchArea, &buyStamina);
    addButton("font_green_+", kBuyButton, &buyStamina, {.border = ringed ? "font_green_ " : ""})
        ->setScale(kBuyButtonScale);

    refresh();
}

void StaminaBox::onRelease() {
    // The tick's callback holds a bare `this`, so it must be gone before the box is.
    ServerTime::instance().remove(this);
    QMSprite::onRelease();
}

void StaminaBox::startRefresh() {
    ServerTime::instance().add(this, [this] { refresh(); });
}

void StaminaBox::refresh() {
    const auto& role = GameConfig::instance().role;
    // This comes before the text is set, so that points credited here already show in it.
    ServerTime::instance().getVigorTime();
    text_->setText(fmt::format("{}S{}", role.power.ct, role.expData.pow));
}

}
