/*
 * Builds the arena's hub from one battle button and a table of panel buttons, and leads the player
 * into a match. A tap on battle either asks whether to buy challenges, when none are left, or
 * opens the formation panel with requestMatchInfo as its continuation. That continuation sends the
 * matching command through the Pvp world, and a truthy reply opens the ready panel on that same
 * world.
 */
#include "screens/arena/ArenaRoleChoosePanel.h"

#include "config/Language.h"
#include "model/GameConfig.h"
#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/formation/ArenaFormPanels.h"
#include "ui/guide/ButtonManager.h"
#include "ui/popup/Popup_Expand.h"

namespace veyra {
namespace {

constexpr Point kBattleAt{320, 470};
constexpr double kLeftColumn = 108;
constexpr double kRightColumn = 532;

struct PanelButton {
    std::string_view picture;
    std::string_view panel;
    Point at;
    Feature lock = Feature::None;
};

constexpr PanelButton kPanelButtons[] = {
    {"btn_arena_hero", PanelRemark::PVP_HERO_PANEL, {kLeftColumn, 390}, Feature::HiredHeroes},
    {"btn_arena_honor", PanelRemark::PVP_HONOR_PANEL, {kLeftColumn, 560}, Feature::HonorLadder},
    {"btn_arena_info", PanelRemark::PVP_MAIN_PANEL, {kRightColumn, 330}},
    {"btn_arena_rank", PanelRemark::PVP_RANKING_PANEL, {kRightColumn, 475}},
    {"btn_arena_exchange", PanelRemark::PVP_STORE_PANEL, {kRightColumn, 620}},
};

constexpr std::string_view kBuyChallenges = "今日挑战次数已满，\n是否花费50钻石购买8次";

}

void ArenaRoleChoosePanel::init() {
    addButton("arena_click_battle", kBattleAt, [this] { openChooseHero(); }, {.sound = "se_btn_battle_start"});
    for (const auto& entry : kPanelButtons) {
        const auto button = addButton(entry.picture, entry.at,
                                      [panel = entry.panel] { openPanel(panel, {.reference = false, .clear = true}); });
        // An entry that names no lock keeps Feature::None and is never registered, as with the
        // three buttons of the right column.
        if (entry.lock != Feature::None) ButtonManager::registButton(button, entry.lock, ButtonManager::kLockPicture);
    }
}

void ArenaRoleChoosePanel::openChooseHero() {
    if (GameConfig::instance().role.pvpChallenge.ct <= 0) return buyFightNum();
    openPanelWith(PanelRemark::PVP_FIGHT_FORM_PANEL, ArenaFightFormPanel::Parameters(&requestMatchInfo));
    NewbeeManager::raise();
}

// The question only sends the purchase and doesn't go on to the formation, so the player taps
// battle again afterwards.
void ArenaRoleChoosePanel::buyFightNum() {
    // The price and the number bought are the server's; the text only names them.
    Popup_Expand::ask(Language::getTextFromId(kBuyChallenges), this,
                      [this] { send(VeyraRpcTypes::RR_Type_BuyChallenge, Value::object()); });
}

void ArenaRoleChoosePanel::requestMatchInfo() {
    const auto arena = WorldDispatcher::get(WorldName::Pvp);
    // Without a Pvp world there is nothing to send through and nowhere to show the match, so the
    // request ends here.
    if (!arena) return;
    sendCommand(VeyraRpcTypes::BR_Type_Pvp_FightMatching, Value::object(), arena,
                [world = arena.get()](const Value& result) { requestCallBack(*world, result); });
    NewbeeManager::raise();
}

void ArenaRoleChoosePanel::requestCallBack(ActiveWorld& arena, const Value& result) {
    // A refused match leaves the player on the formation, whose button asks again.
    if (result.truthy()) arena.setActivePanel(PanelRemark::PVP_READY_PANEL);
}

}
