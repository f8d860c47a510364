#include "screens/campaign/MapBottomView.h"

#include "display/Stage.h"
#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "screens/campaign/BobbingFinger.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

constexpr double kMarkerScale = 0.8;
constexpr Point kBossOffset{0.32, 4.64};
constexpr Point kFingerOffset{29.6, 36};
constexpr int kFingerLayer = 2;

}

bool MapBottomView::hasOpenEliteStages() const {
    return DataHelper::judgeSuperEvent(config).has_value();
}

void MapBottomView::init() {
    // Only open sites have markers, and an open site has stages.
    const auto lastStage = config.fightEventList().back();
    const IconActions actions{.onTap = [this] { openSite(); }, .onPress = [this](Point) { dispatchClickEvent(); }};

    const auto fubenButten_b = pushToLayer(heroIcon(*lastStage.bossData()), kBossOffset);
    fubenButten_b->setScale(kMarkerScale);
    registIcon("boss", fubenButten_b, actions);

    const auto fubenButten =
        pushImage(hasOpenEliteStages() ? "btn1_fightWorld_superIcon" : "btn1_fightWorld_forcesIcon", {},
                  {.centered = true, .scale = kMarkerScale, .defaultImg = "122001"});
    fubenButten->setName("site" + config.id);
    registIcon("frame", fubenButten, actions);

    lastStage.isClear ? pushEmptyLayers() : addFinger();
}

void MapBottomView::addFinger() {
    finger_ = pushBobbingFinger(*this, kFingerOffset, {.centered = true});
    finger_->setTouchable(false);
}

void MapBottomView::showFinger(bool shown) {
    if (!finger_) return;
    finger_->setVisible(shown);
    dispatchRefreshEvent(kFingerLayer);
}

void MapBottomView::openSite() {
    StaticLibrary::instance().PveRaidPanel_CurrentLevel = 0;
    const bool listed = config.camp == FightSiteData::kStageListCamp;
    openPanelWith(listed ? PanelRemark::PVE_RAID_PANEL : PanelRemark::PVE_RAID_CONTENT_PANEL, config.id,
                  {.reference = false});
    if (finger_) {
        showFinger(false);
        // The stage list tells, when it closes to the bare map, that the finger may point again.
        auto& stage = QMGame::stage();
        stage.removeEventListener(PVE_VIEW_ARROW, this);
        stage.addEventListener(PVE_VIEW_ARROW, this, [this] { showFinger(true); });
    }
    NewbeeManager::raise();
}

}
