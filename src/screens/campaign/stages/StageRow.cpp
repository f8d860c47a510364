/*
 * Fills a list row with a stage's name, description, stamina cost and state, and passes a tap on
 * as a click event. The look passed in decides the background, the line, the outline and whether a
 * locked stage says so.
 */
#include "screens/campaign/stages/StageRow.h"

#include "ui/Controls.h"

namespace veyra {
namespace {

constexpr Point kBackgroundAt{45, 3};
// The texts are centred on the row, clear of the guide's finger at its right end.
constexpr Rect kNameBox{120, 10, 400, 36};
constexpr Point kSeparatorAt{320, 49};
constexpr Rect kDescriptionBox{100, 54, 440, 30};
constexpr Point kCostAt{70, 86};
constexpr Rect kStateBox{390, 86, 180, 30};
constexpr Size kCostCaptionSize{92, 30};

struct State {
    std::string_view textId;
    std::uint32_t color;
};

State stateOf(const FightEventModel& stage, bool showsLocked) {
    // A cleared stage says so whatever isOpen holds. One that is neither cleared nor open reads
    // "unOpen" with showsLocked and "newOpen" without it.
    if (stage.isClear) return {"tf_clear", 0xF4C92D};
    if (stage.isOpen || !showsLocked) return {"newOpen", 0x31F0EF};
    return {"unOpen", StageRow::kClosedColor};
}

}

void StageRow::init() {
    pushImage(look_.background, kBackgroundAt);
    if (look_.separator) {
        pushImage("fightLine", kSeparatorAt, {.isRePivot = true, .scale = 0.7});
    } else {
        // Takes the place of the separator, so that the texts after it are on the same layers in
        // both looks.
        pushEmptyLayers();
    }
    pushText(config.name, kNameBox, {.size = 26, .stroke = look_.outlinedName});
    if (config.des.empty()) config.des = Language::getTextFromId(look_.noDescription);
    pushText(config.des, kDescriptionBox, {.size = 20, .color = kPaleGold});
    pushStaminaCost(*this, config.pow, kCostAt);

    const auto state = stateOf(config, look_.showsLocked);
    pushLabel(state.textId, kStateBox, {.size = 23, .color = state.color, .hAlign = HAlign::Right, .stroke = true});
    onRowTap([this] { dispatchClickEvent(); });
}

void pushStaminaCost(BaseView& row, int stamina, Point offset) {
    const auto [width, height] = kCostCaptionSize;
    // From kCostAt the caption covers x 70 to 162, and the figure starts at 162.
    row.pushLabel("需要活力", {offset.x, offset.y, width, height},
                  {.size = 20, .color = StageRow::kPaleGold, .hAlign = HAlign::Left});
    row.pushText(stamina, {offset.x + width, offset.y, width, height},
                 {.size = 23, .hAlign = HAlign::Left, .stroke = true});
}

}
