/*
 * Carries the player between the mining panels by sending requests for a mine and opening the
 * panel that comes next. Replies lead either to the attack formation or back to the list, and the
 * mine in question travels by its id or through the shared MiningAreaPanel_CurMad.
 */
#include "screens/mining/MiningBridge.h"

#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/mining/MiningTempFormPanel.h"
#include "ui/screen/Navigation.h"
#include "ui/screen/PanelDispatcher.h"
#include "ui/screen/PanelRemark.h"

namespace veyra {

std::vector<Ref<MiningAreaData>> MiningBridge::exchangeMads(const Value& mineMap) {
    // The qualifier picks the free function of the namespace; the bare name would be this member
    // calling itself without end.
    return veyra::exchangeMads(mineMap);
}

std::vector<Ref<HeroModel>> MiningBridge::getFormArray(const Value& seats, const Value& equipRecords,
                                                       const Value& roleInfo) {
    return veyra::getFormArray(seats, equipRecords, roleInfo);
}

void MiningBridge::updateMinInfo() {
    veyra::updateMinInfo();
}

void MiningBridge::researchEnemy(const std::string& mineId, bool needBack) {
    auto& rpc = RpcCommandManager::instance();
    rpc.communicate(VeyraRpcTypes::BR_Type_Pvp_Mining_Search, {{"oreId", mineId}}, &rpc, [](const Value& found) {
        if (found.truthy()) fight();
    });
    // Returns without a commit, which leaves the search queued until the list adds its own
    // request.
    if (needBack) return openPanel(PanelRemark::MINING_AREA_PANEL, {.reference = false, .clear = true});
    rpc.forceCommit();
}

void MiningBridge::showFightPanel(const Ref<MiningAreaData>& mine) {
    if (!mine) return;
    // An empty uid means that no player holds the mine, so its guards are shown.
    const auto name =
        mine->enemyInfo.uid.empty() ? PanelRemark::MINING_FIGHTWITHAI_PANEL : PanelRemark::MINING_FIGHTWITHPLAYER_PANEL;
    openPanelWith(name, mine);
}

void MiningBridge::fight() {
    // Only the mode: the panel attacks the mine last tapped in the list.
    openPanelWith(PanelRemark::MINING_TEMP_FORM_PANEL,
                  MiningFormRequest{.spriteType = MiningTempFormPanel::Sprite_Type_Attack});
}

void MiningBridge::giveupMining() {
    auto& shared = StaticLibrary::instance();
    const auto mine = shared.MiningAreaPanel_CurMad;
    if (!mine) return;
    for (const auto& hero : mine->defInfo.form) {
        // Empty seats of the formation are null. The heroes of the others are unmarked at once,
        // ahead of the reply.
        if (!hero) continue;
        hero->minDefForm = false;
        hero->minDef = false;
    }
    auto& rpc = RpcCommandManager::instance();
    rpc.communicate(VeyraRpcTypes::BR_Type_Pvp_Mining_GiveUp, {{"oreId", mine->miningId}}, &rpc, [](const Value&) {
        // Raised before the list opens, because its init reads the flag straight away.
        StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
        openPanel(PanelRemark::MINING_AREA_PANEL, {.reference = false, .clear = true});
    });
    rpc.forceCommit();
}

}
