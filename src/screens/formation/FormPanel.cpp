/*
 * Puts a formation editor and a list of choices into one area and carries events between them. A
 * builder adds the editor first, then the controls, the move listeners and at last the list,
 * because updateHeroScroll() also listens to the editor. A tapped choice goes to place(), and if
 * it was seated, flagPlaced() sets its flag and refreshes the cells; a change of placement in the
 * editor refreshes them too. When a battle editor's carousel comes to rest, the list is refilled
 * for the summoner then shown.
 */
#include "screens/formation/FormPanel.h"

#include "model/DataHelper.h"

namespace veyra {
namespace {

constexpr Point kAreaOrigin{0, 165};
constexpr Size kCellSize{100, 100};

// In the area.
constexpr Rect kTeamList{0, -167, 680, 305};
// Relative to the area, which a battle editor raises from 165 to 155: the list's top edge is then
// at -113 + 155 = 42 in the panel and its bottom at 283.
constexpr Rect kBattleList{0, -113, 680, 241};
constexpr Point kBattleFrame{10, -127};
constexpr Point kDividers[] = {{20, -119}, {20, 122}};
constexpr Point kBattleEditor{0, -40};
constexpr Point kBattleButton{320, 420};

// A free function, since the base constructor needs its result before the panel's own members
// exist.
std::vector<std::string> withHeroBones(const std::vector<std::string>& extraBones) {
    auto bones = DataHelper::getHeroAvaList();
    bones.insert(bones.end(), extraBones.begin(), extraBones.end());
    return bones;
}

// Appends the heroes to the choices passed in, so what the caller put there stays ahead of them.
std::vector<FormChoice> heroChoices(std::vector<FormChoice> choices = {}, bool sorted = true) {
    for (const auto& hero : DataHelper::getHeroList({.isSort = sorted, .notSum = true}))
        choices.push_back({.hero = hero});
    return choices;
}

std::vector<FormChoice> battleChoices(const FormKind& kind, std::string_view summonerId) {
    kind.beforeChoices();
    std::vector<FormChoice> pieces;
    // No summoner on show has no pieces to offer: an empty id would ask for every piece the player owns.
    if (!summonerId.empty()) {
        for (const auto& piece : DataHelper::getExcEquipListBySumId(summonerId)) pieces.push_back({.excEquip = piece});
    }
    return heroChoices(std::move(pieces), kind.sortsChoices());
}

}

FormPanel::FormPanel(std::vector<std::string> pngs, const std::vector<std::string>& extraBones)
    : ActivePanel({.pngs = std::move(pngs), .bones = withHeroBones(extraBones), ._blackQuad = true}) {}

void FormPanel::init() {
    heroArea_ = addSprite(kAreaOrigin);
}

void FormPanel::onShowComplete() {
    if (formSprite_) formSprite_->playHeroAnimation();
    ActivePanel::onShowComplete();
}

void FormPanel::onRelease() {
    releaseHeroScroll();
    ActivePanel::onRelease();
}

void FormPanel::releaseHeroScroll() {
    // The member is emptied before release() runs, so a second call does nothing and a listener
    // that fires meanwhile finds no list.
    if (const auto list = std::exchange(heroScroll_, nullptr)) list->release();
}

void FormPanel::addBattleEditor(const Ref<FormKind>& kind, Ref<FormSprite> editor, const Action& controls) {
    heroArea_->setY(kRaisedAreaY);
    for (const auto divider : kDividers) heroArea_->addImage("fightLine", divider);
    // The frame takes the taps on its rim, so that one that misses a cell by a little does not leave the panel.
    heroArea_->addImage("img_fightBox", kBattleFrame);

    if (!editor) editor = makeFormSprite(kind, FormSprite::Removable::HeroesAndPieces);
    formSprite_ = heroArea_->addChild(std::move(editor), kBattleEditor);
    if (controls) controls();
    listenToMoves();
    // Kept as a function rather than a list, so a call reads formId anew and offers the pieces of
    // the summoner shown at that moment. The kind is captured by value, which holds it as long as
    // the panel keeps the function.
    battleChoices_ = [this, kind] { return battleChoices(*kind, formSprite_->memory().formId); };
    updateHeroScroll(kind, kBattleList, battleChoices_());
}

void FormPanel::listenToMoves() {
    formSprite_->addEventListener(FormSprite::MOVE_EVENT_START, this, [this] { onFormSpriteMoveStart(); });
    formSprite_->addEventListener(FormSprite::MOVE_EVENT_END, this, [this] { onFormSpriteMoveEnd(); });
}

void FormPanel::onFormSpriteMoveEnd() {
    if (battleChoices_ && heroScroll_) heroScroll_->setConfigs(battleChoices_());
}

void FormPanel::addBattleButton(Action onTap, std::string_view sound) {
    heroArea_->addButton("btn_form_battle", kBattleButton, std::move(onTap), {.sound = sound});
}

void FormPanel::addTeamEditor(const Ref<FormKind>& kind, double editorY, const std::string& summonerId,
                              const Action& controls) {
    heroArea_->addImage("formTeamBox", kTeamList.origin());
    formSprite_ = heroArea_->addChild(makeFormSprite(kind, FormSprite::Removable::Heroes, summonerId), {0, editorY});
    if (controls) controls();
    listenToMoves();
    updateHeroScroll(kind, kTeamList, heroChoices());
}

void FormPanel::stopListening() const {
    stopHearingEditor();
    stopHearingList();
}

void FormPanel::stopHearingEditor() const {
    if (!formSprite_) return;
    formSprite_->removeEventListener(FormSprite::SELF_CLICK, this);
    formSprite_->removeEventListener(FormSprite::MOVE_EVENT_START, this);
    formSprite_->removeEventListener(FormSprite::MOVE_EVENT_END, this);
    formSprite_->removeEventListener(FormSprite::kPlacementChanged, this);
}

void FormPanel::stopHearingList() const {
    // After releaseHeroScroll() there is no list, and this returns at once.
    if (!heroScroll_) return;
    heroScroll_->chooser().removeEventListener(HeroFormChooserView::On_HeroView_Click, this);
    heroScroll_->chooser().removeEventListener(HeroFormChooserView::On_ExcEquipView_Click, this);
}

Ref<HeroFormChooserView> FormPanel::makeChoiceCell(const RowSlot& slot, const FormChoice& choice,
                                                   const Ref<FormKind>& kind) const {
    return make<HeroFormChooserView>(slot, choice, kind);
}

void FormPanel::updateHeroScroll(const Ref<FormKind>& kind, const Rect& window, Choices::Configs choices) {
    const ListLayout layout{.size = window.size(), .item = kCellSize};
    const Chooser<HeroFormChooserView>::MakeRowWith cells{
        [this, kind](const RowSlot& slot, const FormChoice& choice) { return makeChoiceCell(slot, choice, kind); }};
    heroScroll_ = heroArea_->addChild(make<Choices>(layout, std::move(choices), cells), window.origin());
    auto& list = heroScroll_->chooser();
    list.addEventListener(HeroFormChooserView::On_HeroView_Click, this, &FormPanel::onChooserClick);
    list.addEventListener(HeroFormChooserView::On_ExcEquipView_Click, this, &FormPanel::onChooserClick);
    // Needs formSprite_ to be set already. The list is looked up when the event comes, not
    // captured, so one that has been released is passed over.
    formSprite_->addEventListener(FormSprite::kPlacementChanged, this, [this] {
        if (heroScroll_) heroScroll_->chooser().refresh();
    });
}

void FormPanel::onChooserClick(const FormChoiceClick& click) {
    // The order matters: unless the kind refuses marked cells, FormMemory's placements turn down
    // what is already flagged, so the flag may go on only after the seating succeeded.
    if (place(click)) flagPlaced(click);
}

void FormPanel::flagPlaced(const FormChoiceClick& click, const std::function<void()>& noted) {
    const auto& kind = formSprite_->memory().kind();
    // Expects a click that place() has accepted, so excEquip is set whenever hero is not.
    click.hero ? kind.setPlaced(*click.hero, true) : kind.setPlaced(*click.excEquip, true);
    if (noted) noted();
    if (heroScroll_) heroScroll_->chooser().refresh();
}

bool FormPanel::place(const FormChoiceClick& click) const {
    // The hero is looked at first, then the piece; a click with neither gives false.
    if (click.hero) return formSprite_->onSellectHero(click.hero);
    return click.excEquip && formSprite_->onSellectEquip(click.excEquip);
}

}
