/*
 * Lays out what the equipment screens have in common and hands the hero strip back when a screen
 * closes. The strip is a single shared instance: addFrame moves it into this panel, and
 * detachStrip takes it out again.
 */
#include "screens/equipment/EquipFramePanel.h"

#include "screens/common/HeroFrameLayout.h"
#include "screens/common/HeroListSprite.h"
#include "screens/hub/RoleInfoSprite.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

using heroFrame::kBackAt;
using heroFrame::kStripAt;

}

void EquipFramePanel::addFrame(std::string_view titleId) {
    addImage("hero_bg");
    heroFrame::addTitle(*this, titleId);
    strip_ = addChild(HeroListSprite::instance(), kStripAt);
    addRoleInfoOutsideHome(*this);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true})->setName("heroBack");
}

void EquipFramePanel::onRelease() {
    detachStrip();
    ActivePanel::onRelease();
}

// May be called twice, as subclasses do through the base onRelease: the second call finds strip_
// empty. A strip that already has another parent is left there.
void EquipFramePanel::detachStrip() {
    // Other panels go on using it.
    if (const auto strip = std::exchange(strip_, nullptr); strip && strip->parent() == this) strip->removeFromParent();
}

Rect EquipFramePanel::shifted(Rect box, double down) {
    box.y += down;
    return box;
}

std::string EquipFramePanel::wholeText(double value) {
    return std::to_string(static_cast<long long>(roundHalfUp(value)));
}

}
