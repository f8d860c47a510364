/*
 * Shows the player's details as a list of striped rows on a board, read from GameConfig when the
 * popup is built. Each line carries its own stripe picture and text, either of which may be empty,
 * and the row view draws what is there. The popup's closing layer starts disabled and is armed by
 * a delayed call after showing.
 */
#include "screens/hub/bars/PlayInfoPop.h"

#include <fmt/core.h>

#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "ui/Controls.h"
#include "ui/list/Chooser.h"

namespace veyra {

/// One line of the player information: a stripe behind it or not, and its text or nothing.
struct PlayInfoLine {
    std::string image;
    std::string text;
};

class PlayInfoView : public ListRow<PlayInfoLine> {
public:
    using ListRow::ListRow;

protected:
    void init() override;
};

namespace {
constexpr double kBoardStretch = 1.25;
constexpr Point kFirstRow{70, 256};
constexpr Size kRowSize{500, 65};
constexpr double kStripeStretch = 1.3;
constexpr Rect kTextBox{50, 10, 400, 37};
constexpr double kArmSeconds = 0.5;

std::vector<PlayInfoLine> playerLines() {
    const auto& role = GameConfig::instance().role;
    const auto& level = role.expData;
    const auto text = [](std::string_view textId, const Value& value) {
        return Language::withColon(textId, value.toText());
    };
    // Both level caps show the player's own level. The empty sixth entry leaves a gap before the
    // arena tier.
    std::vector<PlayInfoLine> lines{
        {.text = text("pl_name", role.name)},
        {.text = text("pl_lv", level.lv)},
        {.text = text("pl_exp", fmt::format("{}/{}", level.expCur, level.expLv))},
        {.text = text("pl_heroLvMax", level.lv)},
        {.text = text("pl_equipLvMax", level.lv)},
        {},
        {.text = text("pl_pvpLv", DataHelper::getRoleDan(role.pvpScore.ct)["name"])},
    };
    // Every second line gets a stripe: indexes 0, 2, 4 and 6 of the seven. The gap at index 5
    // stays without one.
    for (std::size_t index = 0; index < lines.size(); index += 2) lines[index].image = "tip_stripes";
    return lines;
}
}

void PlayInfoView::init() {
    if (config.image.empty()) {
        pushEmptyLayers();
    } else {
        pushImage(config.image)->setScaleY(kStripeStretch);
    }
    if (config.text.empty()) return pushEmptyLayers();
    pushText(config.text, kTextBox, {.size = 27, .hAlign = HAlign::Left, .stroke = true});
}

// The board and its rows take no touches: once the layer under them is armed, a touch anywhere closes the popup.
void PlayInfoPop::init() {
    // Added before the board and the rows, so it lies beneath them.
    closer_ = addHitArea("closePlayerInfo", kDesignArea, [this] { remove(); });
    closer_->setTouchable(false);
    const auto board = addImage("tip_bg", kDesignCenter, {.isRePivot = true});
    board->setScaleY(kBoardStretch);
    board->setTouchable(false);

    addChild(make<Chooser<PlayInfoView>>(kRowSize, playerLines()), kFirstRow)->setTouchable(false);
}

void PlayInfoPop::show() {
    BasePopup::show();
    delayCall(kArmSeconds, [this] { closer_->setTouchable(true); });
}

void PlayInfoPop::onRelease() {
    // Still empty if the popup is released before init has run.
    if (closer_) closer_->removeEventListener(kTouch, this);
    BasePopup::onRelease();
}

}
