/*
 * Lists the hero pools of the arena and lets the player choose one or hire one with arena coins.
 * The rows announce CHOOSE, ACTIVATE and HEROICON_TOUCH on the list's chooser, and the panel
 * answers by sending a request, changing the chosen id in StaticLibrary and rebuilding the rows
 * through initData(). The id is changed before each rebuild, so the new rows meet the current
 * choice. The listeners belong to the panel and are taken off again in onRelease().
 */
#include "screens/arena/ArenaHeroPanel.h"

#include "display/Stage.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/StaticLibrary.h"
#include "net/RpcCommandManager.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/arena/ArenaFrame.h"
#include "screens/common/GeneralTip.h"
#include "screens/hero/GrowUpPop.h"
#include "ui/core/QMGameStage.h"
#include "ui/popup/TipInfoPopup.h"

namespace veyra {
namespace {

using arenaFrame::kBackAt;
using arenaFrame::kFrameAt;
using arenaFrame::kTitleAt;
constexpr Point kListAt{0, 206};
constexpr ListLayout kListLayout{.size = {640, 545}, .item = {640, 120}};

constexpr Point kTipShift{25, -25};

}

void ArenaHeroPanel::init() {
    addImage("arena_info_bg", kFrameAt);
    addButton("btn_hero_back", kBackAt, [this] { onBack(); }, {.enlarged = true});
    addImage("tf_title_pvpHero", kTitleAt, {.isRePivot = true});
    tip_ = make<GeneralTip>();
    list_ = addChild(make<ScrollList<ArenaHeroView>>(kListLayout), kListAt);
    list_->chooser().addEventListener(ArenaHeroView::CHOOSE, this, &ArenaHeroPanel::choose);
    list_->chooser().addEventListener(ArenaHeroView::ACTIVATE, this, &ArenaHeroPanel::activate);
    list_->chooser().addEventListener(ArenaHeroView::HEROICON_TOUCH, this, [this](const HeroIconEvent& touch) {
        if (!touch.data || !touch.icon) return;
        // The icon stands among the rows; the rows move with the list's scroll, and the list stands in the panel.
        const Point at = touch.icon->position() + list_->chooser().position() + list_->position();
        // An icon at (40, 30) in a list scrolled up by 120 gives 30 - 120 + 206 = 116 for y; with
        // the shift the tip stands at (65, 91).
        tip_->showHeroInfo(*touch.data, at + kTipShift);
    });
    onStageEnded([this] { tip_->remove(); });
    // Takes over the choice held in pvpInfo before the first rows are built.
    StaticLibrary::instance().ArenaHeroView_ChooseId = DataLibrary::instance().pvpInfo.jds_us;
    initData();
}

void ArenaHeroPanel::onRelease() {
    QMGame::stage().removeEventListener(QMGameStage::STAGE_ENDED, this);
    // The list is missing if the panel is released before init() has run.
    if (list_) {
        auto& list = list_->chooser();
        list.removeEventListener(ArenaHeroView::CHOOSE, this);
        list.removeEventListener(ArenaHeroView::ACTIVATE, this);
        list.removeEventListener(ArenaHeroView::HEROICON_TOUCH, this);
    }
    ActivePanel::onRelease();
}

void ArenaHeroPanel::initData() {
    list_->setConfigs(ArenaHelperModel::pools(DataLibrary::instance().pvpInfo.jdsList));
}

void ArenaHeroPanel::choose(const PoolEvent& event) {
    auto& chosen = StaticLibrary::instance().ArenaHeroView_ChooseId;
    // Choosing the pool already chosen clears the choice: with "a" chosen, "a" gives an empty id
    // and "b" gives "b". The cleared id is sent as well.
    chosen = chosen == event.id ? "" : event.id;
    send(VeyraRpcTypes::BR_Type_Pvp_HeroChoose, {{"jdsId", chosen}});
    initData();
}

void ArenaHeroPanel::activate(const PoolEvent& event) {
    const auto pools = ArenaHelperModel::pools(DataLibrary::instance().pvpInfo.jdsList);
    const auto pool = std::ranges::find(pools, event.id, &ArenaHelperModel::id);
    // The pools are built afresh from the current data, and an id no longer among them ends the
    // call without a request.
    if (pool == pools.end()) return;
    const double coins = GameConfig::instance().role.pvpCoin.ct;
    for (const auto& [item, price] : pool->need.members()) {
        // Each price is compared on its own and before anything is sent: with 50 coins a price of
        // 50 passes, while 60 shows the tip.
        if (price.toNumber() > coins) return TipInfoPopup::addTip(errorId::CannotPayHire);
    }

    // The callback takes a copy of the pool, because the iterator points into a local vector that
    // is gone once this call returns.
    RpcCommandManager::instance().communicate(VeyraRpcTypes::BR_Type_Pvp_HeroActivate, {{"jdsId", event.id}}, this,
                                              [hired = *pool](const Value& result) {
                                                  if (result.truthy())
                                                      make<GrowUpPop>()->showPop(GrowUpPop::ARENA_HERO_ACTIVE, hired);
                                              });
    send(VeyraRpcTypes::BR_Type_Pvp_HeroChoose, {{"jdsId", event.id}});
    // Sets the id directly; going through choose() would clear it if this pool were already the
    // chosen one.
    StaticLibrary::instance().ArenaHeroView_ChooseId = event.id;
    initData();
}

}
