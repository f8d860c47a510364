#include "screens/mining/MiningDefenseFormPanel.h"

#include "config/Language.h"
#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "screens/mining/MiningBridge.h"
#include "screens/mining/MiningFormKinds.h"
#include "screens/mining/MiningTempFormPanel.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr Point kDefenseButton{320, 420};
constexpr Size kScreen{640, 960};
constexpr double kShadeAlpha = 0.6;

}

void MiningDefenseFormPanel::init() {
    addQuad({0, 0, kScreen.width, kScreen.height}, 0x000000, kShadeAlpha)->setTouchable(false);
    FormPanel::init();
    addBattleEditor(miningForm::reform(mining::defSumId()));
    if (formSprite_->memory().formId.empty()) return;
    heroArea_->addButton("click_to_defense", kDefenseButton, [this] { onFightClick(); });
}

void MiningDefenseFormPanel::touchQuad() {
    Popup_Expand::ask(Language::getTextFromId("是否放弃该矿"), this, [] { mining::giveupMining(); });
}

void MiningDefenseFormPanel::onFightClick() {
    const auto& memory = formSprite_->memory();
    MiningTempFormPanel::queuePieces(memory);
    auto& rpc = RpcCommandManager::instance();
    // Whatever the server says, the list is shown again and asks for the mines afresh.
    rpc.communicate(command::DefendMine, MiningTempFormPanel::garrisonOf(memory, oreId_), &rpc, [](const Value&) {
        StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
        QMGame::gameStage().setWorld(WorldName::City, PanelRemark::MINING_AREA_PANEL);
    });
    rpc.forceCommit();
}

}
