/*
 * Builds a site's marker from layers, the boss below, the frame above it and, while the last stage
 * is not clear, a finger on top. Both pictures share the same press and tap actions, so either one
 * dims the map or opens the site. Opening hides the finger until PVE_VIEW_ARROW is heard on the
 * stage.
 */
#include "screens/campaign/MapBottomView.h"

#include "display/Stage.h"
#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "model/hero/HeroModel.h"
#include "screens/campaign/BobbingFinger.h"
#include "screens/campaign/PveSceneScprite.h"
#include "screens/common/Icons.h"
#include "ui/Controls.h"
#include "ui/screen/Navigation.h"

namespace veyra {
namespace {

constexpr double kMarkerScale = 0.8;
constexpr Point kBossOffset{0.32, 4.64};
constexpr Point kFingerOffset{29.6, 36};
// The finger is pushed third, after the boss and the frame, which makes its index 2.
constexpr int kFingerLayer = 2;

}

void MapBottomView::init() {
    // Only open sites have markers, and an open site has stages.
    const auto lastStage = config.fightEventList().back();
    // While a finger rests on the marker, the map dims and holds still.
    const IconActions actions{.onTap = [this] { openSite(); },
                              .onPress = [](Point) { PveSceneScprite::setMarkerHeld(true); }};

    // Set before the frame is made, because it picks the frame's picture.
    type = DataHelper::judgeSuperEvent(config).has_value() ? 1 : 0;

    fubenButten_b_ = pushToLayer(heroIcon(*lastStage.bossData()), kBossOffset);
    fubenButten_b_->setScale(kMarkerScale);
    registIcon("boss", fubenButten_b_, actions);

    fubenButten_ = pushImage(type == 1 ? "btn1_fightWorld_superIcon" : "btn1_fightWorld_forcesIcon", {},
                             {.isRePivot = true, .scale = kMarkerScale, .defaultImg = "122001"});
    fubenButten_->setName("site" + config.id);
    registIcon("frame", fubenButten_, actions);

    lastStage.isClear ? pushEmptyLayers() : addFinger();
}

void MapBottomView::addFinger() {
    finger_ = pushBobbingFinger(*this, kFingerOffset, {.isRePivot = true});
    arrow_ = finger_.image;
    // The finger overlaps the marker and would otherwise take touches meant for it.
    arrow_->setTouchable(false);
}

void MapBottomView::onRelease() {
    // The stage outlives the marker, and the listener holds a bare this.
    QMGame::stage().removeEventListener(PVE_VIEW_ARROW, this);
    finger_.stop();
    ListRow::onRelease();
}

void MapBottomView::showFinger(bool shown) {
    // arrow_ is null when the last stage was already clear at init.
    if (!arrow_) return;
    arrow_->setVisible(shown);
    // The list draws copies of its rows, so the change shows only once this layer is copied again.
    dispatchRefreshEvent(kFingerLayer);
}

void MapBottomView::openSite() {
    // Undoes the dimming and the drag lock that the press had set.
    PveSceneScprite::setMarkerHeld(false);
    StaticLibrary::instance().PveRaidPanel_CurrentLevel = 0;
    const bool listed = config.camp == FightSiteData::kStageListCamp;
    openPanelWith(listed ? PanelRemark::PVE_RAID_PANEL : PanelRemark::PVE_RAID_CONTENT_PANEL, config.id,
                  {.reference = false});
    if (arrow_) {
        showFinger(false);
        // The stage list tells, when it closes to the bare map, that the finger may point again.
        auto& stage = QMGame::stage();
        // Each tap comes through here, so the old listener goes first and the marker is never
        // registered twice.
        stage.removeEventListener(PVE_VIEW_ARROW, this);
        stage.addEventListener(PVE_VIEW_ARROW, this, [this] { showFinger(true); });
    }
    NewbeeManager::raise();
}

}
