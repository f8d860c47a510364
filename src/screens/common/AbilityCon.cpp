/*
 * Stacks the layers of an ability tile: the icon, its frame, a cover if it is not open, and the
 * level on top.
 */
#include "screens/common/AbilityCon.h"

#include "ui/Controls.h"

namespace veyra {
namespace {
constexpr double kCoverAlpha = 0.5;
constexpr Point kLevelAt{-20, 30};
}

AbilityCon::AbilityCon(AbilityData* ability, bool isOpen) : hasOpen_(isOpen) {
    setName("ability");
    setAlpha(kNearlyOpaque);
    if (!ability) return;

    addObject(QMutils::getIMG(ability->icon, {.isRePivot = true, .defaultImg = "heroSkillIcon_1"}));
    addObject(QMutils::getIMG("heroSkillBox", {.isRePivot = true}));
    if (!hasOpen_) {
        // Written to the caller's object before the label and the tile's copy are made, so both
        // say level 0.
        ability->lv = 0;
        const auto cover = QMutils::getIMG("skillIcon_bg", {.isRePivot = true});
        cover->setAlpha(kNearlyOpaque * kCoverAlpha);
        addObject(cover);
    }
    addObject(make<QMBitmapText>("l" + std::to_string(ability->lv), kLevelAt, GlyphStyle{.type = "skillLv"}));
    ability_ = *ability;
}

}
