/*
 * Lays out the box for one skill and fills it in. init() creates the text fields empty, and show()
 * and updatePoints() only write into them, so both need init() to have run. The skill and its cost
 * change through show(), while the player's points are read from GameConfig by updatePoints(), so
 * a change of points needs its own call.
 */
#include "screens/summoner/SkillInfoBox.h"

#include "model/GameConfig.h"
#include "model/skill/SkillModel.h"
#include "support/Text.h"
#include "ui/Controls.h"
#include "ui/guide/ButtonManager.h"

namespace veyra {
namespace {

constexpr std::string_view kPointsIcon = "smallIcon_69003";
constexpr std::uint32_t kGold = 0xFFD86A;
constexpr std::uint32_t kCream = 0xF3E9D2;

// The negative y values put the plate, icon and number of the player's points above the box's own
// origin.
constexpr Point kPointsPlateAt{0, -50};
constexpr Point kPointsIconAt{158, -28};
constexpr Rect kPointsBox{182, -46, 72, 36};
constexpr Rect kNameBox{28, 12, 380, 42};
constexpr Rect kLevelBox{412, 12, 120, 42};
constexpr Rect kDescribeBox{28, 72, 350, 108};
constexpr Rect kNeedBox{392, 146, 58, 32};
constexpr Point kCostIconAt{470, 162};
constexpr Rect kCostBox{490, 146, 56, 32};
constexpr Point kButtonAt{466, 106};

}

void SkillInfoBox::init() {
    addImage("roleChoose_skillBox");
    addImage("roleChoose_points", kPointsPlateAt);
    addImage(kPointsIcon, kPointsIconAt, {.isRePivot = true, .scale = 0.85});
    points_ = addText("", kPointsBox, {.size = 24, .hAlign = HAlign::Left});
    points_->setName("skillPoints");
    // Points don't depend on a skill, so they can be filled in before the first show().
    updatePoints();

    skillName_ = addText("", kNameBox, {.size = 28, .color = kGold, .hAlign = HAlign::Left});
    level_ = addText("", kLevelBox, {.size = 26, .hAlign = HAlign::Right});
    describe_ = addText("", kDescribeBox, {.size = 22, .color = kCream, .hAlign = HAlign::Left, .vAlign = VAlign::Top});

    addLabel("need", kNeedBox, {.size = 20, .color = kCream, .hAlign = HAlign::Right});
    addImage(kPointsIcon, kCostIconAt, {.isRePivot = true, .scale = 0.75});
    cost_ = addText("", kCostBox, {.size = 22, .color = kGold, .hAlign = HAlign::Left});
    cost_->setName("skillCost");
    // By its top left corner, where a padlock sits on the frame's corner and leaves the caption to be read.
    const auto skillUpBtn = addButton("btn_blue_111_45", kButtonAt, [this] { onSkillUp_(); },
                                      {.border = "btn_border_133_62", .caption = "shenji", .needProvit = false});
    // kButtonAt is the button's centre, so half its size comes off: a 100 by 40 button would go to
    // (416, 86).
    skillUpBtn->setPosition(kButtonAt - Point{skillUpBtn->width() / 2, skillUpBtn->height() / 2});
    ButtonManager::registButton(skillUpBtn, Feature::SummonerSkill, ButtonManager::kLockPicture);
}

void SkillInfoBox::show(const SkillModel& skill, int level) {
    skillName_->setText(skill.name);
    level_->setText("Lv." + std::to_string(level));
    describe_->setText(replaceAll(skill.describe, "num点", ""));
    // The cost is that of leaving this level: 5 points at level 0, 20 at level 3.
    cost_->setText(skillUpNeed(level));
}

void SkillInfoBox::updatePoints() {
    points_->setText(GameConfig::instance().role.skillPoint.ct);
}

}
