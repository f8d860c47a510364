#include "screens/mining/MiningTempFormPanel.h"

#include "config/Language.h"
#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "screens/battle/FightManager.h"
#include "screens/mining/MiningBridge.h"
#include "screens/mining/MiningFormKinds.h"
#include "support/Log.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr std::string_view kMineFight = "151001";
constexpr Point kDefenseButton{320, 420};
constexpr Size kScreen{640, 960};
constexpr double kShadeAlpha = 0.6;

void openMineList() {
    openPanel(PanelRemark::MINING_AREA_PANEL, {.reference = false, .clear = true});
}

}

MiningTempFormPanel::MiningTempFormPanel(Parameters parameters)
    : mad_(StaticLibrary::instance().MiningAreaPanel_CurMad), spriteType_(parameters.spriteType) {}

bool MiningTempFormPanel::piecesChanged(const Value& shownPieces) {
    const auto& stored = DataLibrary::instance().formations.minForm;
    for (const auto& [summonerId, shown] : shownPieces.members()) {
        const auto held = stored.getEquipById(summonerId);
        if (held.size() != shown.size()) return true;
        for (std::size_t seat = 0; seat < held.size(); ++seat) {
            if (held[seat]->hid != shown[seat].toText()) return true;
        }
    }
    return false;
}

void MiningTempFormPanel::init() {
    // The shade lets touches through to the backdrop, whose tap leaves the panel.
    addQuad({0, 0, kScreen.width, kScreen.height}, 0x000000, kShadeAlpha)->setTouchable(false);
    FormPanel::init();
    if (!mad_) return;
    if (attacking()) {
        addBattleEditor(miningForm::attack());
        addBattleButton([this] { onAttack(); });
        return;
    }
    addBattleEditor(miningForm::garrison());
    if (formSprite_->memory().formId.empty()) return;
    heroArea_->addButton("click_to_defense", kDefenseButton, [this] { onDefense(); });
}

void MiningTempFormPanel::touchQuad() {
    if (attacking()) {
        miningForm::attack()->restoreFlags();
        return openMineList();
    }
    Popup_Expand::ask(Language::getTextFromId("是否放弃该矿"), this, [] { mining::giveupMining(); });
}

Value MiningTempFormPanel::garrisonOf(const FormMemory& memory, std::string_view mineId) {
    const auto shown = memory.commitUpdateForm()["form"];
    auto summoners = Value::array({memory.formId});
    auto forms = Value::array({shown[memory.formId]});
    for (const auto& [summonerId, seats] : DataLibrary::instance().formations.minForm.forms()) {
        if (summonerId == memory.formId) continue;
        summoners.push(summonerId);
        if (shown.has(summonerId)) {
            forms.push(shown[summonerId]);
            continue;
        }
        auto ids = Value::array();
        for (const auto& seat : seats) ids.push(seat->hid);
        forms.push(ids);
    }
    return {{"oreId", mineId}, {"sid", summoners}, {"form", forms}};
}

void MiningTempFormPanel::queuePieces(const FormMemory& memory) {
    const auto pieces = memory.commitUpdateEquipForm();
    if (!piecesChanged(pieces["weponForm"])) return;
    auto& rpc = RpcCommandManager::instance();
    rpc.communicate(command::SaveFormationEquipment, pieces, &rpc, [](const Value&) {});
}

void MiningTempFormPanel::onAttack() {
    const auto& memory = formSprite_->memory();
    std::vector<std::string> heroes;
    const auto seats = memory.commitUpdateForm();
    for (const auto& id : seats["form"][memory.formId].items()) heroes.push_back(id.toText());
    if (heroes.empty()) return;
    queuePieces(memory);
    FightManager::instance().miningStart(std::string(kMineFight), mad_->miningId, memory.formId, heroes);
}

void MiningTempFormPanel::onDefense() {
    const auto& memory = formSprite_->memory();
    const auto garrison = garrisonOf(memory, mad_->miningId);
    queuePieces(memory);
    send(command::DefendMine, garrison, [](const Value& result) {
        StaticLibrary::instance().MiningAreaPanel_NeedChange = true;
        if (!result.truthy()) return logDebug("The mine was not garrisoned");
        openMineList();
    });
}

}
