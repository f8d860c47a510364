#include "screens/formation/HeroFormPanel.h"

#include "screens/formation/TeamLayout.h"

namespace veyra {

void HeroFormPanel::init() {
    FormPanel::init();
    heroArea_->setY(teamLayout::kEditingDrop);
}

void HeroFormPanel::showNotify() {
    FormPanel::showNotify();
    // Built as the show begins, once: a panel is shown only once in its life.
    if (formSprite_) return;
    addTeamEditor(FormKind::normal(), teamLayout::kEditorY, {}, [this] {
        formSprite_->addEventListener(FormSprite::SELF_CLICK, this, &HeroFormPanel::onCompleteClick);
        heroArea_->addButton("btn_form_complete", teamLayout::kButton, [this] { onCompleteClick(); });
    });
}

void HeroFormPanel::onCompleteClick() {
    save(Callback<>{this, [this] { afterJudge(); }});
}

void HeroFormPanel::afterJudge() {
    PanelDispatcher::setWorldChangeNotifyByName(PanelRemark::HERO_MAIN_PANEL);
    QMGame::gameStage().setWorld(WorldName::Build, PanelRemark::HERO_MAIN_PANEL);
    NewbeeManager::raise();
}

}
