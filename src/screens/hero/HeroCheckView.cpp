/*
 * Builds one row of a column of heroes from its config, at fixed points within the row, and places
 * the row by its index. A tap hands the hero on through StaticLibrary.
 */
#include "screens/hero/HeroCheckView.h"

#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "screens/common/RowIcons.h"
#include "screens/common/ViewDataHelper.h"
#include "ui/Controls.h"
#include "ui/list/NameSizeRules.h"
#include "ui/screen/Navigation.h"
#include "ui/screen/PanelRemark.h"

namespace veyra {
namespace {

constexpr double kRowPitch = 110;
constexpr double kFirstRow = -40;
// Shared by the background, stars, power caption and team mark, so that they stay level with each
// other.
constexpr double kMiddle = 110;
constexpr Point kBackground{328, kMiddle};
constexpr Point kStars{276, kMiddle};
constexpr Point kPowerCaption{384, kMiddle};
constexpr Point kTeamMark{510, kMiddle};
constexpr Point kIcon{153, 105};
constexpr Point kName{233, 70};
constexpr Point kPower{425, 123};
constexpr int kPowerSpacing = 6;

}

// Rows 0, 1 and 2 come to y -40, 70 and 180.
Point HeroCheckView::initPos() const {
    return {0, kRowPitch * index() + kFirstRow};
}

void HeroCheckView::init() {
    pushImage("newSmallBg", kBackground, {.isRePivot = true});
    pushToLayer(ViewDataHelper::getStars(config->starData.star), kStars);
    pushImage("heroPower", kPowerCaption, {.isRePivot = true});
    // The mark is added for every hero and hidden for one outside a team.
    pushImage("img_onForm", kTeamMark, {.isRePivot = true})->setVisible(config->onForm);
    addIcon(*this, *config, kIcon);
    const Rect nameBox{kName.x, kName.y, NameSizeRules::nameWeight, NameSizeRules::nameHeight};
    pushText(config->name, nameBox, {.size = NameSizeRules::nameSize, .color = config->rareData.color})
        ->setName("heroName");
    pushGlyphs(config->power, kPower, {.type = "roleBag_white", .spacingX = kPowerSpacing});
    onRowTap([this] {
        // Set before the panel opens, as the hero travels in this shared slot and not as a panel
        // parameter.
        StaticLibrary::instance().HeroPanel_Hero = config;
        openPanel(PanelRemark::HERO_PANEL);
    });
}

}
