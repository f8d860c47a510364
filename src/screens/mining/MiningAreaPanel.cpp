/*
 * Shows the mines as a two-column grid, after deciding whether their data must be fetched first
 * and whether the player goes to an opponent instead of the list. Control runs from init through
 * route to start. The first two each use up a one-shot flag in StaticLibrary:
 * MiningAreaPanel_NeedChange asks for a fetch, MiningAreaPanel_NeedRoute for the fight panel. A
 * tap stores its mine in the shared MiningAreaPanel_CurMad, which route and
 * MiningBridge::giveupMining read later.
 */
#include "screens/mining/MiningAreaPanel.h"

#include <algorithm>

#include <fmt/core.h>

#include "config/Language.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/mining/MiningBridge.h"
#include "screens/mining/MiningDefenseFormPanel.h"
#include "ui/popup/TipInfoPopup.h"
#include "ui/screen/PanelDispatcher.h"

namespace veyra {
namespace {

constexpr Size kCell{250, 170};
constexpr int kColumns = 2;
constexpr Point kTitlePlate{320, 150};
constexpr Rect kTitle{200, 128, 240, 44};
constexpr Point kBackButton{54, 150};
constexpr Point kRecordButton{520, 740};
constexpr std::string_view kNoRecordTip = "矿洞战报暂未开放";
constexpr Point kLine{320, 800};
constexpr Rect kFreeSummoners{40, 820, 560, 50};
constexpr double kGridMiddle = 480;
constexpr double kScreenWidth = 640;

}

void MiningAreaPanel::init() {
    auto& shared = StaticLibrary::instance();
    if (!shared.MiningAreaPanel_NeedChange) return route();
    shared.MiningAreaPanel_NeedChange = false;
    send(VeyraRpcTypes::BR_Type_Pvp_Mining_Init, Value::object(), [this](const Value& mineMap) {
        auto& shared = StaticLibrary::instance();
        shared.MiningAreaPanel_ChangeData = MiningBridge::exchangeMads(mineMap);
        // Runs after the mines are stored and before route, because start subtracts the number of
        // defending summoners from those the player has.
        MiningBridge::updateMinInfo();
        route();
    });
}

void MiningAreaPanel::route() {
    auto& shared = StaticLibrary::instance();
    if (!shared.MiningAreaPanel_NeedRoute) return start();
    shared.MiningAreaPanel_NeedRoute = false;
    // The fetch has put new mine objects in the list, so the current one is found again by its id;
    // the old object would still carry the opponent from before the search. If the id is gone, the
    // old object stays.
    if (const auto& current = shared.MiningAreaPanel_CurMad) {
        const auto& mines = shared.MiningAreaPanel_ChangeData;
        const auto same = std::ranges::find(mines, current->miningId, &MiningAreaData::miningId);
        if (same != mines.end()) shared.MiningAreaPanel_CurMad = *same;
    }
    MiningBridge::showFightPanel(shared.MiningAreaPanel_CurMad);
}

void MiningAreaPanel::start() {
    const auto& shared = StaticLibrary::instance();
    addImage("img_areaBg");
    addImage("miningTitleBg", kTitlePlate, {.isRePivot = true});
    addLabel("探索矿洞", kTitle, {.size = 30});
    addButton("btn_hero_back", kBackButton, [this] { onBack(); }, {.enlarged = true});

    const auto& mines = shared.MiningAreaPanel_ChangeData;
    // Rounds up, so that an odd last mine gets its own row: 5 mines give (5 + 1) / 2 = 3 rows, and
    // the grid starts at x = (640 - 500) / 2 = 70 and y = 480 - 255 = 225.
    const auto rows = static_cast<double>((mines.size() + kColumns - 1) / kColumns);
    const Point origin{(kScreenWidth - kCell.width * kColumns) / 2, kGridMiddle - rows * kCell.height / 2};
    grid_ = addChild(make<Chooser<MiningAreaView>>(kCell, mines), origin);
    grid_->onClick(this, [this](const Ref<MiningAreaData>& mine) { onMine(mine); });

    // The record of fights is not kept, so a tap on its button says so.
    addGameButton("record", kRecordButton, [] { TipInfoPopup::addTip(Language::getTextFromId(kNoRecordTip)); },
                  {.needProvit = true});
    addImage("miningLine", kLine, {.isRePivot = true});
    const auto summoners = GameConfig::instance().role.summonerList.size();
    const auto defending = shared.MiningAreaPanel_DefenseSumId.size();
    // Both counts are unsigned, so a plain subtraction would wrap to a huge number if more
    // defenders than summoners were stored.
    const auto free = summoners > defending ? summoners - defending : 0;
    addText(fmt::format("{}:  {} / {}", Language::getTextFromId("剩余未驻守召唤师"), free, summoners), kFreeSummoners,
            {.size = 30});
}

void MiningAreaPanel::onMine(const Ref<MiningAreaData>& mine) {
    if (!mine) return;
    auto& shared = StaticLibrary::instance();
    shared.MiningAreaPanel_CurMad = mine;
    if (mine->occupation) {
        // Set before the panel opens, and emptied when the mine has no summoner, so that the
        // choice from an earlier mine does not linger.
        MiningDefenseFormPanel::defSumId() = mine->defInfo.summoner ? mine->defInfo.summoner->id : std::string();
        openPanelWith(PanelRemark::MINING_GARRISION_PANEL, mine);
        return;
    }
    if (mine->miningId.empty()) return;
    // A search can change the mine, so the next time the list opens it fetches the map again.
    shared.MiningAreaPanel_NeedChange = true;
    MiningBridge::researchEnemy(mine->miningId);
}

}
