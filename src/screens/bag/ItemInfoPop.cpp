/*
 * Builds a popup for a single item, with its owned count and either its sources or the caller's
 * buttons below the description. The constructor only stores the item and buttons; the
 * parameterless init() hands them to the full init(), which creates the content. addCount() and
 * initBtn() fill in the parts that vary with the item and the caller.
 */
#include "screens/bag/ItemInfoPop.h"

#include "model/DataHelper.h"
#include "screens/bag/StuffInfoPop.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Rect kDeclareBox{170, 440, 300, 180};
constexpr Rect kAccessBox{170, 570, 300, 180};
constexpr double kButtonsY = 630;
constexpr double kButtonPitch = 110;

}

ItemInfoPop::ItemInfoPop(ItemModel item, Buttons funs)
    // The dimmer is clear, but it still takes every touch beside the content.
    : BasePopup(0), item_(std::move(item)), funs_(std::move(funs)) {}

// Both parameters are taken by value. The override passes the popup's own members, so they are
// copies by the time they are moved back into those members.
void ItemInfoPop::init(ItemModel item, Buttons funs) {
    item_ = std::move(item);
    funs_ = std::move(funs);
    setName("itemInfoPop");
    addStuffFrame(*this);
    const auto icon = addChild(itemIcon(item_), kStuffIconAt);
    icon->setName("itemInfoIcon");
    addText(item_.name, kStuffNameBox, {.size = 24, .color = kStuffNameColor, .hAlign = HAlign::Left});
    addCount();
    addText(item_.declare, kDeclareBox,
            {.size = kStuffTextSize, .hAlign = HAlign::Left, .vAlign = VAlign::Top, .autoSize = false});
    if (funs_.empty()) {
        addText("(" + item_.accessStr() + ")", kAccessBox, {.size = kStuffTextSize, .color = kStuffNameColor});
    } else {
        // Reached only with at least one button, which initBtn() needs for its `size() - 1`.
        initBtn(funs_);
    }
    onTap(refOf(this), [this] { remove(); });
}

void ItemInfoPop::addCount() {
    // Asked of DataHelper by id rather than read from the stored item, so it is the player's
    // holding that is shown.
    const int owned = DataHelper::getItemCount(item_.id);
    // A fragment of a hero that the player lacks tells how far it is from composing.
    if (item_.itemType == ItemData::kHeroFragment && !DataHelper::getHeroByShortId(item_.comp)) {
        const auto words =
            Language::getTextFromId("碎片 ") + std::to_string(owned) + "/" + std::to_string(item_.compNeed);
        // It stands in the label's place, and in the label's colour: there is no count beside it.
        addText(words, kStuffHavingBox, {.size = kStuffTextSize, .hAlign = HAlign::Left});
        return;
    }
    const auto label = addLabel("nowHaving", kStuffHavingBox, {.size = kStuffTextSize, .hAlign = HAlign::Left});
    Rect countBox = kStuffHavingBox;
    // The count follows the label at whatever width its text has. A label 80 wide moves the box 88
    // to the right and narrows it by 88, so its right edge stays put.
    countBox.x += label->width() + 8;
    countBox.width -= label->width() + 8;
    addText(owned, countBox, {.size = kStuffTextSize, .color = kStuffCountColor, .hAlign = HAlign::Left});
}

void ItemInfoPop::initBtn(const Buttons& funs) {
    // Centres the row on x = 320: two buttons stand at 265 and 375, three at 210, 320 and 430.
    const double first = 320 - kButtonPitch * static_cast<double>(funs.size() - 1) / 2;
    for (std::size_t index = 0; index < funs.size(); ++index) {
        const auto& [caption, action] = funs[index];
        addButton("btn_blue_88_45", {first + kButtonPitch * static_cast<double>(index), kButtonsY},
                  [action] {
                      // A button may come without an action; calling an empty std::function would
                      // throw.
                      if (action) action();
                  },
                  {.caption = caption});
    }
}

}
