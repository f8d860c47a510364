#include "screens/mining/MiningDefenseFormPanel.h"

#include "config/Language.h"
#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/mining/MiningBridge.h"
#include "screens/mining/MiningFormKinds.h"
#include "screens/mining/MiningTempFormPanel.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr Point kCommitButton{320, 460};
constexpr Size kScreen{640, 960};
constexpr double kShadeAlpha = 0.6;

}

void MiningDefenseFormPanel::init() {
    addQuad({0, 0, kScreen.width, kScreen.height}, 0x000000, kShadeAlpha)->setTouchable(false);
    FormPanel::init();
    // The edits change the stored seats at once, so what the server holds is kept aside to judge them by.
    for (const auto& [summonerId, seats] : DataLibrary::instance().formations.minForm.eForm()) {
        heldPieces_[summonerId] = MiningTempFormPanel::storedPieces(summonerId);
    }
    addBattleEditor(miningForm::reform(defSumId()));
    addBackHint();
    formSprite_->addCommitButton("click_to_defense", kCommitButton, [this] { onFightClick(); });
}

void MiningDefenseFormPanel::touchQuad() {
    Popup_Expand::ask(Language::getTextFromId("是否放弃该矿"), this, [] { mining::giveupMining(); });
}

void MiningDefenseFormPanel::onFightClick() {
    const auto& memory = formSprite_->memory();
    MiningTempFormPanel::queuePieces(memory, [this](std::string_view summonerId) {
        const auto held = heldPieces_.find(std::string(summonerId));
        return held == heldPieces_.end() ? std::vector<std::string>() : held->second;
    });
    auto& rpc = RpcCommandManager::instance();
    const auto garrison = MiningTempFormPanel::garrisonOf(memory, oreId_, MiningTempFormPanel::EmptySeat::Text);
    // Whatever the server says, the list is shown again and asks for the mines afresh.
    rpc.communicate(VeyraRpcTypes::BR_Type_Pvp_Mining_Defense, garrison, &rpc, [](const Value&) {
        StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
        QMGame::gameStage().setWorld(WorldName::City, PanelRemark::MINING_AREA_PANEL);
    });
    rpc.forceCommit();
}

}
