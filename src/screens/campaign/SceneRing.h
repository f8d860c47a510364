#pragma once

#include <optional>

#include "model/campaign/FightSiteData.h"

namespace veyra {

/// The scenes of the campaign, and the ring in which the map's arrows step through them. A scene that it gives lasts
/// as long as the ring does; null means that there is none to go to.
class SceneRing {
public:
    SceneRing();
    SceneRing(const SceneRing&) = delete;
    SceneRing& operator=(const SceneRing&) = delete;

    /// The scene on which the map opens: that of the stage fought last, or of the stage which that fight has opened.
    /// Before the first fight of a login it is the last open scene.
    const FightSceneData* openingScene(std::string_view lastFoughtId) const;

    /// The neighbour in the ring, if it is open. A closed one is not skipped.
    const FightSceneData* after(const FightSceneData* scene) const;
    const FightSceneData* before(const FightSceneData* scene) const;

    /// The site's normal stages that stand open on the map. The last of them that the player hasn't won yet becomes
    /// the newest open stage, which a site without one leaves as it was.
    static std::vector<FightEventModel> judgeEvent(const FightSiteData& site);

private:
    const FightSceneData* sceneOfStage(std::string_view stageId) const;
    /// After a look at every scene. Once the player has won all that stands open, it is the one met last before.
    std::optional<FightEventModel> newestOpenStage() const;

    /// In campaign order.
    std::vector<FightSceneData> scenes_;
    /// The scenes that fill a slot, in the order of the slots.
    std::vector<const FightSceneData*> ring_;
};

}
