/*
 * Draws the window's background and title, and puts the back button in before the title, after it,
 * or not until the owner calls addBack().
 */
#include "screens/campaign/stages/RaidFrame.h"

#include "ui/Controls.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

constexpr Point kOrigin{20, 105};
constexpr Point kBackAt{78, 148};
constexpr Rect kTitleBox{115, 120, 410, 56};
/// A title that is not centred may use the corner that the back button leaves free.
constexpr Rect kWideTitleBox{115, 120, 460, 56};
constexpr double kSeparatorScale = 0.9;

}

void RaidFrame::init() {
    addImage(length_ == Length::Long ? "raidLongBg" : "raidShortBg", kOrigin);
    if (length_ == Length::Long) addImage("raidLongBgBox", kOrigin);
    if (order_ == Order::BackFirst) addBack();
    // A centred title gets a box whose middle is x 320 (115 + 410 / 2); any other may run 50
    // further right, to 575.
    addText(title_, titleStyle_.hAlign == HAlign::Center ? kTitleBox : kWideTitleBox, titleStyle_);
    if (order_ == Order::TitleFirst) addBack();
}

void RaidFrame::addBack() {
    addButton("btn_hero_back", kBackAt, goBack);
}

void RaidFrame::addSeparator(double y) {
    addImage("fightLine", {kDesignCenter.x, y}, {.isRePivot = true, .scale = kSeparatorScale});
}

}
