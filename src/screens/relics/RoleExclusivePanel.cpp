/*
 * Shows a summoner's exclusive equipment, with its gem grooves, the gems to inlay and the stock of
 * groove stones. Choosing a summoner rebuilds the whole piece area, choosing a piece swaps what
 * depends on that piece, and a data event refreshes values and rows while the choice stays. The
 * current piece lives in StaticLibrary, where the row views read and change it. A null
 * excEquipChooser_ marks a summoner without pieces, and the refresh methods test it before they
 * touch the texts and lists.
 */
#include "screens/relics/RoleExclusivePanel.h"

#include "config/GameData.h"
#include "config/Language.h"
#include "model/DataHelper.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "protocol/DataEvent.h"
#include "protocol/ItemId.h"
#include "screens/common/GeneralTip.h"
#include "screens/common/TipManager.h"
#include "screens/common/ViewDesigner.h"
#include "screens/hub/BuildWorld.h"
#include "screens/relics/RelicViews.h"
#include "support/Numbers.h"
#include "support/Text.h"
#include "ui/core/QMGame.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

constexpr Point kStoneAt{62, 330};
constexpr Rect kStoneCount{22, 372, 80, 30};
constexpr Point kStoneTipAt{180, 510};
constexpr Rect kPieceName{140, 256, 360, 34};
constexpr Point kPieceRowAt{140, 150};
constexpr Size kPieceRow{360, 100};
constexpr Size kPieceCell{100, 100};
constexpr Point kGroovesAt{110, 590};
constexpr Size kGrooveCell{90, 90};
constexpr Point kGemsAt{20, 860};
constexpr Size kGemCell{100, 100};
constexpr Point kBigIconAt{243, 573};
// Half of 154 is added on each axis, which gives (320, 650). The casts text below starts at 320 -
// 85 = 235 and is 170 wide, so its middle is again at x = 320.
constexpr Point kBigIconCentre{kBigIconAt.x + 77, kBigIconAt.y + 77};
// The casts per battle, centred under the big icon; the piece's tip names them.
constexpr Rect kSkillCt{kBigIconCentre.x - 85, kBigIconAt.y + 160, 170, 30};
constexpr Point kPieceTipAt{13, 58};
constexpr double kStonePause = 0.1;
constexpr Rect kNoticeBox{20, 0, 600, 40};

}

RoleExclusivePanel::RoleExclusivePanel()
    : SummonerBrowser({.pngs = {"roleChoose", "roleExclusive"}, .dataEvents = {DataEvent::On_SoulWepon_Change}},
                      Tab::Exclusive) {}

// Returns the shared slot itself, so an assignment through it is seen by the row views too.
Ref<ExcEquipModel>& RoleExclusivePanel::currentPiece() {
    return StaticLibrary::instance().RoleExclusivePanel_Equip;
}

// The stone layer, the count text and the piece area must exist before updateRole, because
// initExcEquip writes to all three.
void RoleExclusivePanel::init() {
    tip = make<GeneralTip>();
    SummonerBrowser::init();
    content_ = addSprite();
    stoneLayer_ = content_->addSprite();
    stoneCount_ = content_->addText("", kStoneCount, {.size = 24, .stroke = true});
    pieceArea_ = content_->addSprite();
    updateRole();
    addEventListener(kTouch, this, &RoleExclusivePanel::onTouch);
    onStageEnded([this] { tip->remove(); });
}

// The base goes first, since the pieces are looked up for the role that curRole() then returns.
void RoleExclusivePanel::updateRole() {
    SummonerBrowser::updateRole();
    initExcEquip();
}

// Drops the old rows before it builds new ones, and makes the first piece of the summoner current.
// The choosers are emptied up front so that the early return for a summoner without pieces leaves
// none pointing at released rows.
void RoleExclusivePanel::initExcEquip() {
    pieceArea_->releaseChild();
    // The tip is taken off the old stone while that image still exists; addStone replaces it
    // below.
    if (stone_) TipManager::unRegistTip(*stone_);
    excEquipChooser_ = nullptr;
    gemGrooveChooser_ = nullptr;
    gemChooser_ = nullptr;
    // Without data, showPieceTip has nothing to show, which is right for a summoner without
    // pieces.
    equipInfoObj.data = nullptr;
    equipList_ = DataHelper::getExcEquipListBySumId(curRole()->id);
    currentPiece() = equipList_.empty() ? nullptr : equipList_.front();
    // The stones come before the early return, so their count and image also appear when there is
    // no piece.
    refreshStones();
    addStone();
    const auto& piece = currentPiece();
    if (!piece) return;

    pieceName_ = pieceArea_->addText(piece->name, kPieceName, {.size = 28, .color = 0xFFE2A0, .stroke = true});
    excEquipChooser_ = make<Chooser<ExcEquipView>>(kPieceCell, equipList_, this);
    pieceArea_->addChild(
        make<ScrollContainer>(excEquipChooser_, kPieceRow, ScrollOptions{.path = ScrollAxis::SCROLL_X}), kPieceRowAt);

    // The grooves' list spans the arc around the big icon, which lies over it to take its own touches.
    gemGrooveChooser_ =
        pieceArea_->addChild(make<Chooser<GemGrooveView>>(kGrooveCell, piece->gemSortArr(), this), kGroovesAt);
    std::vector<std::string> gems(std::begin(kGemIds), std::end(kGemIds));
    gemChooser_ = pieceArea_->addChild(make<Chooser<GemView>>(kGemCell, gems, this), kGemsAt);
    const auto frame = pieceArea_->addImage("equip_exclusive_box", kBigIconCentre, {.isRePivot = true});
    frame->setName("excEquipBig");
    const std::string skillIcon = piece->equipSkill ? piece->equipSkill->icon : std::string();
    bigIcon_ = pieceArea_->addImage("fightUi_operate_sk_" + skillIcon + "_1", kBigIconCentre,
                                    {.isRePivot = true, .defaultImg = "itemBg"});
    // Lets touches through to the frame, which carries the listener. changeEquip can therefore
    // replace the icon without registering anything again.
    bigIcon_->setTouchable(false);
    frame->addEventListener(kTouch, this, [this](const TouchEvent& touch) {
        if (touch.began()) showPieceTip();
    });
    skillCt_ = pieceArea_->addText("", kSkillCt, {.size = 24, .stroke = true});
    skillCt_->setName("skillCt");
    skillCt_->setText(std::to_string(piece->skillCt));
    equipInfoObj.data = piece;
}

/// Each summoner shown gets the stone afresh: at rest, with its own draws for the float and its hold tip.
void RoleExclusivePanel::addStone() {
    // There is no stone on the first call. Later, its tweens are removed before the image, so that
    // none goes on running for a stone that has left the screen.
    if (stone_) {
        QMGame::juggler().removeTweens(stone_.get());
        stone_->removeFromParent(true);
    }
    stone_ = stoneLayer_->addImage(itemId::GrooveStones, kStoneAt, {.isRePivot = true, .defaultImg = "itemBg"});
    stone_->setName("grooveStone");
    floatCardStart(*stone_);
    const Value stone = GameData::getItemConfig(Value(std::string(itemId::GrooveStones)));
    TipManager::registTip(*stone_, {.name = stone["name"].toText(), .info = stone["declare"].toText()}, kStoneTipAt);
}

void RoleExclusivePanel::floatCardStart(DisplayObject& display) {
    ViewDesigner::setFloatApart(display, kStonePause);
}

void RoleExclusivePanel::refreshStones() {
    stoneCount_->setText(std::to_string(DataHelper::getItemCount(itemId::GrooveStones)));
}

// Runs by a delayed call after the tap, so the piece and the chooser are tested again. The gem row
// is left as it is, because its stock does not depend on the piece.
void RoleExclusivePanel::changeEquip() {
    const auto& piece = currentPiece();
    if (!piece || !excEquipChooser_) return;
    equipInfoObj.data = piece;
    skillCt_->setText(std::to_string(piece->skillCt));
    pieceName_->setText(piece->name);
    bigIcon_->removeFromParent();
    bigIcon_ = pieceArea_->addImage(piece->icon, kBigIconCentre, {.isRePivot = true, .defaultImg = "itemBg"});
    bigIcon_->setTouchable(false);
    // Rebuilds the piece rows so that the highlight moves to the new current piece.
    excEquipChooser_->refresh();
    gemGrooveChooser_->setConfigs(piece->gemSortArr());
}

void RoleExclusivePanel::update(std::string_view) {
    // Without a piece shown only the stones can have changed here.
    const auto& piece = currentPiece();
    if (!piece || !excEquipChooser_) return refreshStones();
    // The list is read afresh but the current piece is kept, unlike in initExcEquip, which goes
    // back to the first one.
    equipList_ = DataHelper::getExcEquipListBySumId(curRole()->id);
    refreshStones();
    skillCt_->setText(std::to_string(piece->skillCt));
    pieceName_->setText(piece->name);
    excEquipChooser_->setConfigs(equipList_);
    gemGrooveChooser_->setConfigs(piece->gemSortArr());
    // An inlay uses up gems, so their counts and masks are built again.
    gemChooser_->refresh();
}

// Serves both the frame of the big icon and the open grooves. The tip closes when the touch on the
// stage ends.
void RoleExclusivePanel::showPieceTip() {
    if (const auto& piece = equipInfoObj.data) tip->showExcEquip(*piece, kPieceTipAt, TipSide::Right);
}

void RoleExclusivePanel::onTouch(const TouchEvent& touch) {
    // Only the portrait and the arrows browse: a touch on the title, the name or the pieces leaves the panel open.
    if (isCarouselPart(touch.touched)) browseBy(touch);
}

// The flag is set only when this panel stands in the home world and has really brought the bars
// back, so onLeaveRefused undoes exactly that.
void RoleExclusivePanel::onback() {
    // The home bars come back as the player leaves, before the summoner is put to use.
    if (const auto home = BuildWorld::instance(); home && parentWorld() == home.get()) {
        home->showEffect();
        barsBack_ = true;
    }
    leave();
}

// Clearing the flag lets a later attempt to leave start over.
void RoleExclusivePanel::onLeaveRefused() {
    // The panel stays, so the bars make way for it again.
    if (!barsBack_) return;
    if (const auto home = BuildWorld::instance()) home->hideEffect();
    barsBack_ = false;
}

// Static, so that the row views and their delayed callbacks can use it without holding a panel.
void RoleExclusivePanel::floatText(const std::string& text, std::uint32_t color) {
    TipInfoPopup::instanse().showContent(makeText(text, kNoticeBox, TextStyle{.size = 27, .color = color}));
}

// The stone's tip is unregistered while the stone still exists, and the base class releases the
// rest last.
void RoleExclusivePanel::onRelease() {
    // The piece data stops arriving, the panel stops hearing touches on itself and on the stage, and then its parts go.
    if (auto* world = parentWorld()) world->unregisteDataEvents(this);
    removeEventListener(kTouch, this);
    offStageEnded();
    releasePortrait();
    if (stone_) TipManager::unRegistTip(*stone_);
    if (tip) tip->remove();
    SummonerBrowser::onRelease();
}

}
