/*
 * Holds the campaign's scenes and works out which one to open and which lie beside it. The ring
 * points into the list of scenes, so that list must not change after the constructor. judgeEvent()
 * also records the newest stage in StaticLibrary, where newestOpenStage() picks it up.
 */
#include "screens/campaign/SceneRing.h"

#include <algorithm>
#include <map>

#include "config/GameData.h"
#include "model/DataLibrary.h"
#include "model/StaticLibrary.h"

namespace veyra {
namespace {

/// A scene that is not in the ring is followed by the first one.
template <class Iterator>
const FightSceneData* openFollower(const Iterator& first, const Iterator& last, const FightSceneData* scene) {
    if (first == last) return nullptr;
    auto next = std::find(first, last, scene);
    // For a ring of A, B, C, the follower of C wraps round to A; before() passes reversed
    // iterators and gets C for A. A ring of one scene finds only itself and gives null.
    if (next != last) ++next;
    if (next == last) next = first;
    return *next != scene && (*next)->isOpenOnMap() ? *next : nullptr;
}

}

SceneRing::SceneRing() {
    for (const auto& id : pveForwardData().child) scenes_.emplace_back(id);

    std::map<int, const FightSceneData*> slots;
    for (const auto& scene : scenes_) {
        // A negative slot keeps a scene out of the ring, though it can still be the opening scene.
        // If two scenes share a slot, the later one takes it.
        if (scene.scene >= 0) slots[scene.scene] = &scene;
    }
    for (const auto& [slot, scene] : slots) ring_.push_back(scene);
}

const FightSceneData* SceneRing::openingScene(std::string_view lastFoughtId) const {
    if (!lastFoughtId.empty()) {
        const auto newest = newestOpenStage();
        // If s5 was fought last and the newest stage names s5 as its frontPoint, the map opens on
        // the newest stage's scene, which may be the next one.
        const bool justOpened = newest && newest->frontPoint == lastFoughtId;
        if (const auto* scene = sceneOfStage(justOpened ? newest->id : lastFoughtId)) return scene;
    }
    const auto lastOpen = std::find_if(scenes_.rbegin(), scenes_.rend(), std::mem_fn(&FightSceneData::isOpenOnMap));
    return lastOpen == scenes_.rend() ? nullptr : &*lastOpen;
}

const FightSceneData* SceneRing::after(const FightSceneData* scene) const {
    return openFollower(ring_.begin(), ring_.end(), scene);
}

const FightSceneData* SceneRing::before(const FightSceneData* scene) const {
    return openFollower(ring_.rbegin(), ring_.rend(), scene);
}

const FightSceneData* SceneRing::sceneOfStage(std::string_view stageId) const {
    const auto& site = GameData::getItemConfig(GameData::getItemConfig(stageId)["parentId"]);
    const auto scene = std::ranges::find(scenes_, site["parentId"].toText(), &FightSceneData::id);
    return scene == scenes_.end() ? nullptr : &*scene;
}

std::optional<FightEventModel> SceneRing::newestOpenStage() const {
    for (const auto& scene : scenes_) {
        // Called for what it records, not for its result.
        for (const auto& site : scene.fightSiteDataList()) judgeEvent(site);
    }
    const auto& newest = StaticLibrary::instance().PveSceneScprite_NewestStage;
    return newest.empty() ? std::nullopt : std::optional<FightEventModel>(newest);
}

std::vector<FightEventModel> SceneRing::judgeEvent(const FightSiteData& site) {
    const auto& won = DataLibrary::instance().pveInfo.eventIdData;
    std::vector<FightEventModel> open;
    for (const auto& stage : site.fightEventList()) {
        if (!stage.isOpenOnMap()) continue;
        if (!won.contains(stage.id)) StaticLibrary::instance().PveSceneScprite_NewestStage = stage.id;
        open.push_back(stage);
    }
    return open;
}

}
