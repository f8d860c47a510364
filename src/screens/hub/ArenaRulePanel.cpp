/*
 * Joins the numbered rule texts into one and puts it in a scroller over a fixed picture.
 */
#include "screens/hub/ArenaRulePanel.h"

#include "ui/list/BaseScroll.h"

namespace veyra {
namespace {
constexpr int kRuleCount = 37;
constexpr Point kWindowAt{10, 170};
constexpr Point kCloseAt{536, 158};
constexpr Point kScrollAt{0, 262};
constexpr Size kScrollSize{640, 500};
/// Tall enough for every line: the content is only as high as the text turns out to be.
constexpr Rect kTextBox{45, 0, 550, 20000};

std::string rulesText() {
    std::string text;
    for (int rule = 1; rule <= kRuleCount; ++rule) {
        // Numbering starts at 1, and a blank line follows each rule, the last included.
        text += Language::getTextFromId("arenaRules_" + std::to_string(rule)) + "\n\n";
    }
    return text;
}
}

void ArenaRulePanel::init() {
    addImage("arena_info_bg", kWindowAt);
    const auto scroll = addChild(make<BaseScroll>(kScrollSize), kScrollAt);
    const auto rules = scroll->container().addText(
        rulesText(), kTextBox,
        {.size = 25, .hAlign = HAlign::Left, .vAlign = VAlign::Top, .stroke = true, .autoSize = false});
    // Comes after the text, whose height is known only once its lines are wrapped to the 550 wide
    // box.
    scroll->changeContainerSize({kScrollSize.width, rules->height()});
    addBackBtn(kCloseAt, [this] { onBack(); });
}

}
