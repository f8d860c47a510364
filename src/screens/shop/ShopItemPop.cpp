/*
 * Lays out one item on a parchment with a buy button, and closes on a tap before handing over to
 * the caller's callback.
 */
#include "screens/shop/ShopItemPop.h"

#include "screens/common/Icons.h"
#include "ui/Controls.h"
#include "ui/text/QMQuadText.h"

namespace veyra {
namespace {

constexpr Point kFrame{320, 470};
constexpr Point kIcon{210, 430};
constexpr Rect kName{270, 392, 200, 34};
constexpr Rect kDeclare{270, 428, 200, 64};
constexpr Rect kCount{170, 452, 80, 28};
constexpr Point kButton{320, 530};

}

void ShopItemPop::init() {
    setName("shopItemPop");
    addImage("img_parchment", kFrame, {.centered = true});
    addChild(itemIcon(item_), kIcon);
    // A single item shows no number; from two upwards the count is written.
    if (item_.count > 1) addText(item_.count, kCount, {.size = 22, .hAlign = HAlign::Right, .stroke = true});
    addText(item_.name, kName, {.size = 26, .color = item_.rareColor(), .hAlign = HAlign::Left, .stroke = true});
    addText(item_.declare, kDeclare, {.size = 20, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
    const auto confirm = [this] {
        // The callback is copied first, so calling it doesn't depend on the popup's member
        // surviving remove().
        const auto onConfirm = onConfirm_;
        remove();
        if (onConfirm) onConfirm();
    };
    addButton("btn_blue_111_45", kButton, confirm, {.border = "btn_border_133_62", .caption = captionId_})
        ->setName("shopItemBuy");
    // Any other tap closes it too.
    addEventListener(kTouch, this, [this](const TouchEvent& touch) {
        // isShown() keeps a tap from removing the popup again when the button has already done so.
        if (touch.ended() && isShown()) remove();
    });
}

}
