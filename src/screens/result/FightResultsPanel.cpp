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

constexpr double kSecondsUntilBoard = 2;

void forgetPendingPanel(std::string_view worldName) {
    if (const auto world = WorldDispatcher::get(worldName)) world->tempShowPanel.clear();
}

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

void FightResultsPanel::init() {
    const bool hasBoard = result_.win || result_.fightType == Kind::Pvp;
    if (result_.win) {
        addChild(make<FightWin>());
    } else if (hasBoard) {
        addChild(make<FightFail>());
    } else {
        // No board follows; the banner stands where it stands over one.
        addChild(make<FightFail>(Callback<>(this, [this] { leave(); })));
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

void FightResultsPanel::setPveWinSide() {
    addBoard(pveBoard(result_.awd));
}

void FightResultsPanel::setCollegeWinSide() {
    setPveWinSide();
}

void FightResultsPanel::setPvpWinSide() {
    addBoard(pvpBoard(result_.awd));
}

void FightResultsPanel::addBoard(Ref<QMSprite> board) {
    addChild(std::move(board));
    const auto cover = addQuad(kDesignArea, 0x000000, 0);
    cover->setName("resultCover");
    cover->addEventListener(kTouch, this, &FightResultsPanel::onCoverTouch);
}

void FightResultsPanel::onCoverTouch(const TouchEvent& touch) {
    if (touch.ended()) leave();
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
