/*
 * Runs the two panels that edit the arena formation, one before a fight and one for the arena's
 * choice of summoner. Both build on FormPanel, fill their lists with ArenaFormChooserView cells
 * and hide the arena's effect while they show. Both also leave through save() with a function to
 * run afterwards: the fight panel passes its stored continuation, which onBack() replaces, and the
 * other passes returnToArena().
 */
#include "screens/formation/ArenaFormPanels.h"

#include "screens/formation/ArenaFormChooserView.h"
#include "screens/hub/PvpWorld.h"

namespace veyra {
namespace {

constexpr double kEditorY = -38;
/// Over the foot of the summoner card on show, which completes too; the button's corner.
constexpr Point kCompleteButton{270, 758};
constexpr double kCompleteReach = 1.3;

/// The arena, when it is the world that the panel lies in.
Ref<PvpWorld> arenaUnder(const ActivePanel& panel) {
    // The arena may exist while the panel lies in another world; the result is then null, and the
    // callers leave its effect alone.
    const auto arena = PvpWorld::instance();
    return arena && panel.parentWorld() == arena.get() ? arena : nullptr;
}

// Uses nothing of the panel, so it can still run as the end of a save when the panel has gone.
void returnToArena() {
    for (const auto name :
         {PanelRemark::PVP_ROLE_CHOOSE_PANEL, PanelRemark::PVP_HEAD_PANEL, PanelRemark::PVP_BOTTOM_PANEL}) {
        PanelDispatcher::setWorldChangeNotifyByName(name);
    }
    QMGame::gameStage().setWorld(WorldName::Pvp, PanelRemark::PVP_ROLE_CHOOSE_PANEL);
}

}

void ArenaFightFormPanel::init() {
    FormPanel::init();
    addBattleEditor(FormKind::arena(), nullptr, [this] { addBattleButton([this] { onCompleteClick(); }, "se_pipei"); });
}

// Hides the effect of whatever arena exists, without asking which world the panel lies in, unlike
// ArenaFormPanel.
void ArenaFightFormPanel::showNotify() {
    FormPanel::showNotify();
    if (const auto arena = PvpWorld::instance()) arena->hideEffect();
}

void ArenaFightFormPanel::hideNotify() {
    FormPanel::hideNotify();
    if (const auto arena = PvpWorld::instance()) arena->showEffect();
}

Ref<HeroFormChooserView> ArenaFightFormPanel::makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                                             const Ref<FormKind>& kind) const {
    return make<ArenaFormChooserView>(slot, choice, kind);
}

void ArenaFightFormPanel::onCompleteClick() {
    save(continuation_);
}

// The replacement comes before the save, so the fight does not start on the way out. It also
// lasts: a later completion goes back too.
void ArenaFightFormPanel::onBack() {
    continuation_ = goBack;
    onCompleteClick();
}

void ArenaFightFormPanel::onRelease() {
    stopListening();
    // The editor is kept: the backdrop saves its edits after closing has released the panel.
    if (formSprite_) formSprite_->release();
    releaseHeroScroll();
    if (heroArea_) heroArea_->releaseChild();
    FormPanel::onRelease();
}

void ArenaFightFormPanel::touchQuad() {
    // Closing may release the panel, but the edits last as long as the object.
    const auto self = refOf(this);
    // onBack() still reads continuation_ and the editor after this call, which is why self has to
    // live to the end of the method.
    closeToDefault();
    onBack();
}

void ArenaFormPanel::init() {
    FormPanel::init();
    // The callback uses formSprite_ and heroArea_, so it relies on the editor being in place when
    // it runs. The card's click and the button both end in onCompleteClick().
    addTeamEditor(FormKind::arena(), kEditorY, parameters_.curSid, [this] {
        formSprite_->addEventListener(FormSprite::SELF_CLICK, this, &ArenaFormPanel::onCompleteClick);
        const Callback<> complete{this, [this] { onCompleteClick(); }};
        complete_ = heroArea_->addChild(make<ExpandBtn>("form_done", complete, kCompleteReach), kCompleteButton);
        complete_->flash();
    });
}

Ref<HeroFormChooserView> ArenaFormPanel::makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                                        const Ref<FormKind>& kind) const {
    return make<ArenaFormChooserView>(slot, choice, kind);
}

void ArenaFormPanel::onFormSpriteMoveStart() {
    // complete_ is null until the editor's callback has made the button, so a move before that has
    // nothing to hide.
    if (complete_) complete_->setVisible(false);
}

void ArenaFormPanel::onFormSpriteMoveEnd() {
    FormPanel::onFormSpriteMoveEnd();
    if (complete_) complete_->setVisible(true);
}

void ArenaFormPanel::showNotify() {
    FormPanel::showNotify();
    if (const auto arena = arenaUnder(*this)) arena->hideEffect();
}

void ArenaFormPanel::hideNotify() {
    FormPanel::hideNotify();
    if (const auto arena = arenaUnder(*this)) arena->showEffect();
}

// Listening stops first, so the list and the editor are no longer heard while they are released;
// the shared part of the panel goes last.
void ArenaFormPanel::onRelease() {
    stopListening();
    releaseHeroScroll();
    if (formSprite_) formSprite_->release();
    FormPanel::onRelease();
}

void ArenaFormPanel::onCompleteClick() {
    save(returnToArena);
}

}
