/*
 * Lists the free pieces for one slot and puts the chosen one on the hero of the hero panel. A tap
 * on a cell opens the piece's card, whose button makes the cell dispatch ADD_EQUIP on the chooser.
 * The panel hears it in addEquip() and sends the request, so the cells need to know neither the
 * hero nor the server. A good reply hands the piece to the detail panel's parameters and goes
 * back.
 */
#include "screens/equipment/EquipmentChoosePanel.h"

#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/common/RowIcons.h"
#include "screens/equipment/EquipInfoPop.h"
#include "support/Log.h"
#include "ui/Lists.h"

namespace veyra {
namespace {

constexpr Point kWindowAt{320, 560};
constexpr Point kListAt{0, 326};
constexpr ListLayout kListLayout{.size = {680, 467}, .item = {100, 100}, .scroll = {.stretch = 0}};

constexpr int kColumns = 5;
constexpr double kPitch = 95;
constexpr Point kFirstCell{136, 50};

}

// Cells fill rows of five: cell 7 is column 2 of row 1, at x 136 + 95 * 2 = 326 and y 50 + 95 =
// 145.
Point EquipmentChooseView::initPos() const {
    const int cell = index();
    return {kFirstCell.x + kPitch * (cell % kColumns), kFirstCell.y + kPitch * (cell / kColumns)};
}

void EquipmentChooseView::init() {
    if (!config) return pushEmptyLayers(kIconLayers);
    addIcon(*this, *config, {}, {.onTap = [this] { showEquipPop(config); }});
}

void EquipmentChooseView::showEquipPop(const Ref<EquipModel>& piece) {
    make<EquipInfoPop>(piece, EquipInfoPop::Buttons{{"穿 戴", [this] { showEquipPanel(); }}})->show();
}

void EquipmentChooseView::showEquipPanel() {
    if (const auto chooser = parentChooser()) chooser->dispatchEvent(ADD_EQUIP, {.piece = config});
}

EquipmentChoosePanel::EquipmentChoosePanel(Value parameters)
    : EquipFramePanel({.pngs = {"newShowHero"}, ._blackQuad = true}) {
    if (parameters["p"].isNumber()) {
        slot_ = parameters["p"].toInt();
    } else {
        logWarning("The equipment chooser was opened without a slot");
    }
}

void EquipmentChoosePanel::init() {
    // A slot of -1, left when the parameter was no number, asks for nothing, and the list stays
    // empty.
    if (slot_ >= 0) pieces_ = DataHelper::getEquipList({.clearEquiped = true, .choosePosition = slot_});

    addFrame("myBag");
    addImage("equipChooseBg", kWindowAt, {.isRePivot = true});

    chooser_ = addChild(make<ScrollList<EquipmentChooseView>>(kListLayout, pieces_), kListAt);
    chooser_->setName("equipChooser");
    chooser_->setEmptyNote("没有适合此部位的空闲装备");
    frameSlots(chooser_->chooser(), {kColumns, kFirstCell, {kPitch, kPitch}}, pieces_.size(), kListLayout.size.height);
    chooser_->chooser().addEventListener(EquipmentChooseView::ADD_EQUIP, this, &EquipmentChoosePanel::addEquip);
}

void EquipmentChoosePanel::showNotify() {
    ActivePanel::showNotify();
    playPanelDownSE();
}

void EquipmentChoosePanel::addEquip(const EquipChosen& chosen) {
    const auto& hero = StaticLibrary::instance().HeroPanel_Hero;
    if (!chosen.piece || !hero) {
        logWarning("A piece was chosen with no hero to put it on");
        return;
    }
    // Kept until the reply, which does not name the piece to equipCallBack(). The index sent is
    // the piece's own position, not slot_.
    adding_ = chosen.piece;
    send(VeyraRpcTypes::ER_Type_Add,
         {{"hid", hero->globalId}, {"equip", adding_->globalId}, {"index", adding_->position}},
         [this](const Value& result) { equipCallBack(result); });
}

// A refused request leaves the panel open, so another piece can be chosen.
void EquipmentChoosePanel::equipCallBack(const Value& result) {
    if (!result.truthy() || !adding_) return;
    // A detail panel that the history builds later shows the piece just put on.
    PanelDispatcher::setPanelParameters(PanelRemark::EQUIP_INFO_PANEL, adding_);
    // Must follow the new parameters, since going back may build the detail panel from them.
    onBack();
}

}
