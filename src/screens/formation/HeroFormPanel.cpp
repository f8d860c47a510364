/*
 * Shows the editor of the normal formations and leads back to the home world once editing is
 * complete. The button and a tap on the summoner on show both end in onCompleteClick(), which
 * saves first; the change of world waits for the save's callback.
 */
#include "screens/formation/HeroFormPanel.h"

#include <utility>

#include "screens/formation/TeamLayout.h"
#include "ui/screen/WorldDispatcher.h"

namespace veyra {

void HeroFormPanel::init() {
    FormPanel::init();
    heroArea_->setY(teamLayout::kEditingDrop);
}

void HeroFormPanel::showNotify() {
    FormPanel::showNotify();
    // Built as the show begins, once: a panel is shown only once in its life.
    if (formSprite_) return;
    // The listener and the button are added in the callback because they need formSprite_ to
    // exist.
    addTeamEditor(FormKind::normal(), teamLayout::kEditorY, {}, [this] {
        formSprite_->addEventListener(FormSprite::SELF_CLICK, this, &HeroFormPanel::onCompleteClick);
        complete = heroArea_->addButton("btn_form_complete", teamLayout::kButton, [this] { onCompleteClick(); });
    });
}

void HeroFormPanel::onRelease() {
    // The member is emptied first and the listeners come off before the editor is released, so its
    // release cannot call back into this panel.
    if (const auto editor = std::exchange(formSprite_, nullptr)) {
        editor->removeEventListener(FormSprite::SELF_CLICK, this);
        editor->removeEventListener(FormSprite::MOVE_EVENT_START, this);
        editor->removeEventListener(FormSprite::MOVE_EVENT_END, this);
        editor->removeEventListener(FormSprite::kPlacementChanged, this);
        editor->release();
    }
    // The list is null when the panel goes before one was made.
    if (const auto& list = heroScroll()) {
        list->chooser().removeEventListener(HeroFormChooserView::On_HeroView_Click, this);
        list->chooser().removeEventListener(HeroFormChooserView::On_ExcEquipView_Click, this);
    }
    FormPanel::onRelease();
}

void HeroFormPanel::onCompleteClick() {
    save(Callback<>{this, [this] { afterJudge(); }});
}

void HeroFormPanel::afterJudge() {
    // The home world is told which panel to open before the slide is skipped and the switch is asked.
    const auto home = WorldDispatcher::get(WorldName::Build);
    if (home) home->tempShowPanel = PanelRemark::HERO_MAIN_PANEL;
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::HERO_MAIN_PANEL);
    QMGame::gameStage().setWorld(home);
    NewbeeManager::raise();
}

}
