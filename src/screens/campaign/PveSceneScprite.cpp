#include "screens/campaign/PveSceneScprite.h"

#include "display/Stage.h"
#include "model/StaticLibrary.h"
#include "net/LocalBackUp.h"
#include "screens/campaign/PveMapManager.h"
#include "screens/campaign/PveMap_1.h"
#include "support/Singleton.h"
#include "ui/Controls.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/Popup_AssetLoading.h"

namespace veyra {
namespace {

constexpr ListLayout kPageLayout{.size = kDesignSize, .scroll = {.stretch = 0}};
constexpr double kDimmerAlpha = 0.3;

/// The first site beyond the sea.
constexpr int kIslandSite = 141005;

constexpr Point kEffectOffset{5, -40};
constexpr int kEffectFps = 15;

/// Sites are numbered in the order in which they open.
int numberOf(const Value& siteId) {
    return siteId.toInt();
}

}

void PveSceneScprite::init() {
    mapContainer_ = addSprite();
    changeScene(ring_.openingScene(StaticLibrary::instance().LastFightEventId));
    // The map's bar, which is built next, takes the popup down.
    Popup_AssetLoading::instance().show();
    PngLoader::load({"mc_fbBtnEffect"}, this, [this] { buildPage(); });
}

void PveSceneScprite::buildPage() {
    page_ = addChild(make<ScrollList<MapBottomView>>(kPageLayout, judgeSite(scene_)));
    page_->chooser().setBackground(mapContainer_);
    page_->chooser().setFixedHeight(BaseMap::kSize.height);
    effects_ = page_->chooser().addSprite();
    setLocation();

    auto& dimmer = quad();
    dimmer = addQuad(kDesignArea, 0x000000, kDimmerAlpha);
    dimmer->setName("markerDimmer");
    dimmer->setVisible(false);
    madeQuad_ = dimmer;
    onStageEnded([] { setMarkerHeld(false); });
}

std::vector<FightSiteData> PveSceneScprite::judgeSite(const FightSceneData* scene) {
    auto sites = scene ? scene->fightSiteDataList() : std::vector<FightSiteData>();
    std::erase_if(sites, [](const FightSiteData& site) { return judgeEvent(site).empty(); });
    return sites;
}

Ref<QMQuad>& PveSceneScprite::quad() {
    struct PressDimmer {
        Ref<QMQuad> quad;
    };
    return singleton<PressDimmer>().quad;
}

void PveSceneScprite::setMarkerHeld(bool held) {
    if (const auto& dimmer = quad()) dimmer->setVisible(held);
    ScrollContainer::setCanTouch(!held);
}

void PveSceneScprite::changeScene(const FightSceneData* scene) {
    if (!scene) return;
    scene_ = scene;
    // A ship that is under way goes with its map, and will never report.
    mapContainer_->releaseChild();
    setTouchable(true);
    map_ = mapContainer_->addChild(PveMapManager::getPveMap(scene->scene, scene->weather));

    if (page_) {
        page_->setConfigs(judgeSite(scene_));
        effects_->releaseChild();
        page_->chooser().addChild(effects_);
        setLocation();
    }
    if (page_ || committed_) commit();
}

void PveSceneScprite::commit() {
    committed_ = true;
    if (map_) map_->commit();
}

void PveSceneScprite::setLocation() {
    if (!page_ || page_->configs().empty()) return;
    const auto& newest = page_->configs().back();
    QMGame::juggler().removeTweens(&page_->chooser());
    page_->scrollTo(-newest.offsetY);
    announceNewestSite(newest);
}

void PveSceneScprite::announceNewestSite(const FightSiteData& newest) {
    auto record = LocalBackUp::getData(backup::CampaignPosition);
    if (record.isNull()) {
        record = Value::object();
        LocalBackUp::setData(backup::CampaignPosition, record);
    }
    const auto seaMap = refAs<PveMap_1>(map_);
    const int number = numberOf(newest.id);
    if (seaMap && number >= kIslandSite) seaMap->stopShip();
    const int announced = numberOf(record["id"]);
    if (announced >= number) return;
    LocalBackUp::setData(backup::CampaignPosition, {{"id", newest.id}});

    // The win that opened the new site may have opened the elite stages of the one before it.
    for (const auto& marker : page_->chooser().rows()) {
        if (numberOf(marker->data().id) == announced && marker->type == 1) {
            playOpeningEffect(marker->data().coord);
        }
    }
    if (seaMap && number == kIslandSite) return sailTo(newest, *seaMap);
    // The markers are drawn again, and the effects already started stay above them.
    const Point siteAt = newest.coord;
    page_->chooser().refresh();
    page_->chooser().addChild(effects_);
    playOpeningEffect(siteAt);
}

void PveSceneScprite::sailTo(const FightSiteData& site, PveMap_1& seaMap) {
    setTouchable(false);
    seaMap.addEventListener(PveMap_1::Event_stopShip, this, [this, siteAt = site.coord] {
        setTouchable(true);
        playOpeningEffect(siteAt);
    });
    seaMap.moveShip();
}

void PveSceneScprite::playOpeningEffect(Point siteAt) {
    effects_->addClip("shengji_", siteAt + kEffectOffset, {.fps = kEffectFps, .isRePivot = true})->playOnce();
}

// The finger may still be on a marker, and the switch for dragging is shared by all lists.
void PveSceneScprite::onRelease() {
    QMGame::stage().removeEventListener(QMGameStage::STAGE_ENDED, this);
    if (auto& dimmer = quad(); dimmer && dimmer == madeQuad_.lock()) {
        if (dimmer->visible()) setMarkerHeld(false);
        dimmer.reset();
    }
    // The map lies under the page's rows, whose list only hands it back.
    if (mapContainer_) mapContainer_->release();
    QMSprite::onRelease();
}

}
