/*
 * Shows the formation at home or over the campaign map and saves it before the panel is left. An
 * edit click in the home version and a hide both go through save(): they store what comes next in
 * pendingCompletion_, and the reply to the save runs it. Showing and hiding each ask whether the
 * editing panel is on the other side, to choose between a vertical slide and the sideways entry.
 * The home version learns this from a mark left in PanelDispatcher, the campaign version from its
 * world's previous and next panel names.
 */
#include "screens/formation/HeroMainPanel.h"

#include "model/DataHelper.h"
#include "net/NetHooks.h"
#include "screens/formation/FormSprite.h"
#include "screens/formation/FormationWorld.h"
#include "screens/formation/TeamLayout.h"

namespace veyra {
namespace {

constexpr double kMoveSeconds = 0.8;
constexpr double kMapDimmerAlpha = 0.4;

// The mark goes in before the world changes, because registeHideAnimation() takes it to choose the
// slide towards the editor.
void enterFormationWorld() {
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::HERO_MAIN_PANEL);
    FormationWorld::instance()->setHeroMainMode();
    QMGame::gameStage().setWorld(WorldName::Formation);
    NewbeeManager::raise();
}

}

HeroMainPanel::HeroMainPanel() : ActivePanel({.bones = DataHelper::getHeroAvaList()}) {}

void HeroMainPanel::init() {
    heroArea_ = addSprite();
    formSprite_ = heroArea_->addChild(make<HeroFormSprite>(std::string(), FormSprite::Removable::Nothing),
                                      {0, teamLayout::kEditorY});
    formSprite_->addEventListener(FormSprite::SELF_CLICK, this, &HeroMainPanel::onFormClick);
    formSprite_->addEventListener(FormSprite::MOVE_EVENT_START, this, [this] { onFormSpriteMoveStart(); });
    formSprite_->addEventListener(FormSprite::MOVE_EVENT_END, this, [this] { onFormSpriteMoveEnd(); });
    heroArea_->addButton("btn_form_edit", teamLayout::kButton, [this] { onFormClick(); });
}

void HeroMainPanel::showNotify() {
    ActivePanel::showNotify();
    parentWorld()->setBg({QMutils::getIMG(teamLayout::kBackground)});
}

void HeroMainPanel::hideNotify() {
    if (!formSprite_) return hide();
    // The world keeps touch locked until the panel has gone, so a dialog about the connection could never be answered.
    // The commands stay queued, and go out with the retry.
    NetHooks::instance().showDialog.connect(this, [this] { hide(); });
    // This replaces an edit click that still waits for its reply, so that only the hide follows,
    // whichever of the two saves is answered first.
    pendingCompletion_ = [this] { hide(); };
    save();
}

void HeroMainPanel::onRelease() {
    if (formSprite_) {
        formSprite_->removeEventListener(FormSprite::SELF_CLICK, this);
        formSprite_->removeEventListener(FormSprite::MOVE_EVENT_START, this);
        formSprite_->removeEventListener(FormSprite::MOVE_EVENT_END, this);
    }
    ActivePanel::onRelease();
}

void HeroMainPanel::save() {
    formSprite_->memory().save(Callback<const Value&>{this, [this](const Value&) {
                                                          // The member is emptied before the call. A second
                                                          // reply then finds nothing to run, and a completion
                                                          // that leads to another save keeps the one it
                                                          // stores.
                                                          if (const auto completion =
                                                                  std::exchange(pendingCompletion_, {})) {
                                                              completion();
                                                          }
                                                      }});
}

void HeroMainPanel::hide() {
    // Both the dialog signal and the save's reply can end up here, so the flag lets only the first
    // of them start the base's hide.
    if (!std::exchange(hiding_, true)) ActivePanel::hideNotify();
}

void HeroMainPanel::onFormClick() {
    pendingCompletion_ = enterFormationWorld;
    save();
}

void HeroMainPanel::registeShowAnimation() {
    const bool fromEditing = PanelDispatcher::takeWorldNotify(PanelRemark::HERO_MAIN_PANEL);
    fromEditing ? moveArea(teamLayout::kEditingDrop, 0) : addToRight(heroArea_);
}

void HeroMainPanel::registeHideAnimation() {
    const bool toEditing = PanelDispatcher::takeWorldNotify(PanelRemark::HERO_MAIN_PANEL);
    toEditing ? moveArea(0, teamLayout::kEditingDrop) : addToRight(heroArea_);
}

// The start position is set at once, while the tween is handed to the extension. On a show from
// the editor the area is put at 155 and rises to 0 in 0.8 seconds; on a hide towards it, it goes
// from 0 to 155.
void HeroMainPanel::moveArea(double fromY, double toY) {
    animation_extend_time = kMoveSeconds;
    heroArea_->setY(fromY);
    addToExtension([this, toY] { tween(heroArea_, kMoveSeconds).to(prop::y, toY); });
}

void PveHeroPanel::registeShowAnimation() {
    // Both panels live in the same world here, so the panel names answer the question and no mark
    // is needed.
    const bool fromEditing = parentWorld()->prevPanelName() == PanelRemark::PVE_FORM_PANEL;
    fromEditing ? moveArea(teamLayout::kEditingDrop, 0) : addToRight(heroArea_);
}

void PveHeroPanel::registeHideAnimation() {
    const bool toEditing = parentWorld()->nextPanelName() == PanelRemark::PVE_FORM_PANEL;
    toEditing ? moveArea(0, teamLayout::kEditingDrop) : addToRight(heroArea_);
}

void PveHeroPanel::init() {
    // The dimmer is added before the base builds heroArea_, so that the formation comes after it
    // in the child order.
    addDimmer(kMapDimmerAlpha, [this] { onBack(); });
    HeroMainPanel::init();
}

}
