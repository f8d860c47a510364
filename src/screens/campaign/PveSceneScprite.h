#pragma once

#include "screens/campaign/MapBottomView.h"
#include "screens/campaign/SceneRing.h"
#include "ui/list/ScrollList.h"

namespace veyra {

class BaseMap;
class PveMap_1;

/// The campaign map: one scene at a time, as a tall page that scrolls, with a marker on each open site. It celebrates
/// a site the first time that the player sees it open.
class PveSceneScprite : public QMSprite {
public:
    /// Null if no scene is open.
    const FightSceneData* currentSceneData() const { return scene_; }
    /// The neighbouring scenes; null unless they are open.
    const FightSceneData* nextScene() const { return ring_.after(scene_); }
    const FightSceneData* prevScene() const { return ring_.before(scene_); }

    /// Shows one of the scenes above; null changes nothing.
    void changeScene(const FightSceneData* scene);
    /// Shows the current scene again, by the progress as it stands now.
    void update() { changeScene(scene_); }
    /// Starts loading the first full map. Later ones load as their scenes are shown.
    void commit();
    /// Scrolls to the newest open site of the scene and celebrates it if it is new. Nothing before the markers exist.
    void setLocation();

    void onRelease() override;

    /// The press dimmer over the page, shared by the class: a marker shows it while a touch on it lasts, and it lies
    /// there while a map is shown.
    static Ref<QMQuad>& quad();
    /// Shows the dimmer and holds every scroller still, or the other way round.
    static void setMarkerHeld(bool held);

    /// The sites of a scene that are open on the map, in the scene's order; none for no scene.
    static std::vector<FightSiteData> judgeSite(const FightSceneData* scene);
    /// The normal stages of a site that stand open on the map. See SceneRing::judgeEvent().
    static std::vector<FightEventModel> judgeEvent(const FightSiteData& site) { return SceneRing::judgeEvent(site); }

private:
    void init() override;
    void buildPage();

    void announceNewestSite(const FightSiteData& newest);
    void sailTo(const FightSiteData& site, PveMap_1& seaMap);
    void playOpeningEffect(Point siteAt);

    SceneRing ring_;
    const FightSceneData* scene_ = nullptr;
    bool committed_ = false;

    Ref<QMSprite> mapContainer_;
    Ref<BaseMap> map_;
    /// These exist once the markers' pictures have loaded.
    Ref<ScrollList<MapBottomView>> page_;
    Ref<QMSprite> effects_;
    /// The dimmer that this map made, which a later map may have replaced.
    WeakRef<QMQuad> madeQuad_;
};

}
