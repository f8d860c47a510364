/*
 * Runs the end of a battle: an animation, mostly a board of results over it, then the jump to the
 * next world. init() picks the path from result_. A win of whatever kind, or an arena fight, gets
 * its board after a delay, and a touch on the cover calls leave(). Other defeats get no board, and
 * the banner's own callback calls leave().
 */
#include "screens/result/FightResultsPanel.h"

#include "model/StaticLibrary.h"
#include "screens/common/MiningFormRequest.h"
#include "screens/result/FightFail.h"
#include "screens/result/FightWin.h"
#include "screens/result/ResultBoards.h"
#include "ui/Controls.h"

namespace veyra {
namespace {

using Kind = FightResult::Kind;

// Counted from init(), not from the end of the animation, so the board doesn't wait for the banner
// to finish.
constexpr double kSecondsUntilBoard = 2;

void forgetPendingPanel(std::string_view worldName) {
    if (const auto world = WorldDispatcher::get(worldName)) world->tempShowPanel.clear();
}

// The form's parameters are set before the world changes, because setWorld() is already given the
// panel that reads them.
void returnToMines(const FightResult& result) {
    auto& root = QMGame::gameStage();
    if (result.win) {
        const MiningFormRequest request{result.oreId, MiningFormRequest::SpriteType::Sprite_Type_Defense};
        PanelDispatcher::setPanelParameters(PanelRemark::MINING_TEMP_FORM_PANEL, request);
        root.setWorld(WorldName::City, PanelRemark::MINING_TEMP_FORM_PANEL);
    } else {
        StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
        root.setWorld(WorldName::City);
        openPanel(PanelRemark::MINING_AREA_PANEL, {.reference = false, .clear = true});
    }
}

}

// A lost arena fight gets FightFail without a callback, since its cover leads back; a lost
// campaign fight has no cover, so the callback is its way out.
void FightResultsPanel::init() {
    const bool hasBoard = result_.win || result_.fightType == Kind::Pvp;
    if (result_.win) {
        animation_ = addChild(make<FightWin>());
    } else if (hasBoard) {
        animation_ = addChild(make<FightFail>());
    } else {
        // No board follows; the banner stands where it stands over one.
        animation_ = addChild(make<FightFail>(Callback<>(this, [this] { leave(); })));
    }
    if (hasBoard) delayCall(kSecondsUntilBoard, [this] { showBoard(); });
}

void FightResultsPanel::showBoard() {
    switch (result_.fightType) {
        case Kind::Pvp: return setPvpWinSide();
        case Kind::College: return setCollegeWinSide();
        case Kind::Pve:
        case Kind::Arsenal:
        case Kind::Mining:
        case Kind::Other: return setPveWinSide();
    }
}

// The board needs both lists: the raw awards for the experience and gold amounts, the cells for
// the rest.
void FightResultsPanel::setPveWinSide() {
    awards_ = awardCells(result_.awd);
    addBoard(pveBoard(result_.awd, awards_));
}

void FightResultsPanel::setCollegeWinSide() {
    setPveWinSide();
}

void FightResultsPanel::setPvpWinSide() {
    addBoard(pvpBoard(result_.awd));
}

// The cover goes in after the board, so it lies on top and takes the touch wherever it lands. Its
// alpha of 0 keeps the board visible.
void FightResultsPanel::addBoard(Ref<QMSprite> board) {
    addChild(std::move(board));
    cover_ = addQuad(kDesignArea, 0x000000, 0);
    cover_->setName("resultCover");
    cover_->addEventListener(kTouch, this, &FightResultsPanel::onCoverTouch);
}

void FightResultsPanel::onCoverTouch(const TouchEvent& touch) {
    if (touch.ended()) leave();
}

// The animation goes first, and the cover no longer leads back.
void FightResultsPanel::onRelease() {
    if (const auto animation = std::exchange(animation_, nullptr)) animation->release();
    if (cover_) cover_->removeEventListener(kTouch, this);
    ActivePanel::onRelease();
}

void FightResultsPanel::leave() const {
    auto& root = QMGame::gameStage();
    switch (result_.fightType) {
        case Kind::Pve: forgetPendingPanel(WorldName::Pve); return root.setWorld(WorldName::Pve);
        case Kind::Pvp: forgetPendingPanel(WorldName::Pve); return root.setWorld(WorldName::Pvp);
        case Kind::College:
        case Kind::Arsenal: forgetPendingPanel(WorldName::City); return root.setWorld(WorldName::City);
        case Kind::Mining: return returnToMines(result_);
        case Kind::Other: return root.setWorld(root.prevWorld());
    }
}

}
