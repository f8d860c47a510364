/*
 * Builds the card of one piece and takes it down again on a touch. init() lays out the background,
 * then the icon and texts if there is a piece, then the row of buttons, and last a listener on the
 * card itself that removes it when a touch ends. A button's touch can reach both the button and
 * that listener, so each of them asks isShown() before it removes the card.
 */
#include "screens/equipment/EquipInfoPop.h"

#include "model/ColorData.h"
#include "screens/common/Icons.h"
#include "support/Log.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Point kCard{320, 500};
constexpr Size kCardSize{345, 427};
constexpr Point kHeader{320, 360};
constexpr Point kIcon{230, 360};
constexpr Rect kName{280, 322, 190, 34};
constexpr Rect kEnchant{280, 358, 190, 30};
constexpr Rect kDeclare{170, 440, 300, 180};
constexpr double kButtonsY = 630;
constexpr double kButtonPitch = 110;

}

EquipInfoPop::EquipInfoPop(Ref<EquipModel> piece, Buttons buttons)
    : BasePopup(0), piece_(std::move(piece)), buttons_(std::move(buttons)) {}

void EquipInfoPop::init() {
    setName("equipInfoPop");
    const auto card = addImage("tip_bg", kCard, {.isRePivot = true});
    card->setWidth(kCardSize.width);
    card->setHeight(kCardSize.height);
    addImage("stuffInfoViewBg", kHeader, {.isRePivot = true});
    if (piece_) {
        addChild(equipIcon(*piece_), kIcon);
        addText(piece_->name, kName,
                {.size = 24, .color = ColorData::getRareColor(piece_->rare), .hAlign = HAlign::Left, .stroke = true});
        // Rank and step are written with the word between them: fmRank 2 and fmStep 5 give "2",
        // the text of "steps", then "5".
        addText(std::to_string(piece_->fmRank) + Language::getTextFromId("steps") + std::to_string(piece_->fmStep),
                kEnchant, {.size = 18, .color = 0x9CD8FF, .hAlign = HAlign::Left, .stroke = true});
        addText(piece_->declare, kDeclare, {.size = 20, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
    } else {
        logWarning("The equipment card was opened without a piece");
    }
    initBtn();
    // Any touch that ends on the card or beside it closes it.
    addEventListener(kTouch, this, [this](const TouchEvent& touch) {
        if (touch.ended() && isShown()) remove();
    });
}

void EquipInfoPop::initBtn() {
    // Centres the row on the card: two buttons stand at 320 - 110 * 1 / 2 = 265 and at 375, a
    // single one at 320. The size becomes a double before 1 is taken off, so an empty row does not
    // wrap round.
    const double left = kCard.x - kButtonPitch * (static_cast<double>(buttons_.size()) - 1) / 2;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto& [caption, action] = buttons_[i];
        const auto button = addButton("btn_blue_111_45", {left + kButtonPitch * static_cast<double>(i), kButtonsY},
                                      [this, action] {
                                          // The button acts first, and then the same touch closes the card.
                                          const auto run = action;
                                          // Calling an empty function would throw, so a button
                                          // without an action only closes the card.
                                          if (run) run();
                                          if (isShown()) remove();
                                      },
                                      {.border = "btn_border_133_62", .caption = caption});
        button->setName("equipPopButton");
    }
}

}
