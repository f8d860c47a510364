#pragma once

#include "ui/screen/ActiveWorld.h"

namespace veyra {

class FightSceneData;
class MapBottomPanel;
class PveSceneScprite;

/// The world of the campaign map, which it builds afresh for every show. It runs what had to wait for the end of a
/// fight, and counts down a summoner's offer to join.
class PveWorld : public ActiveWorld {
public:
    /// The keys of `queueDic`, in the order in which they are served.
    static constexpr const char* level_up = "level_up";
    static constexpr const char* plot_guide = "plot_guide";

    static Ref<PveWorld> instance();
    /// Takes the place of the world of this login; the re-login writes the empty one, so the next read makes it anew.
    static void instance(Ref<PveWorld> world);

    PveWorld() : ActiveWorld(WorldName::Pve) { WORLD_NAME = WorldName::Pve; }

    /// Runs the first thing that is queued, or else lets the guides go on. It follows every show, and the level-up
    /// popup calls it again when it closes.
    void onFightEnd();

    /// The campaign scene of this show, whose current scene the map bar shows; null while the world is hidden.
    const Ref<PveSceneScprite>& scene_BaseGround() const { return sceneBaseGround_; }

    /// The map's neighbouring scenes in the ring, while the map is shown; null unless they are open.
    const FightSceneData* nextScene() const;
    const FightSceneData* prevScene() const;
    /// Shows that scene on the map; null changes nothing.
    void chageScene(const FightSceneData* scene);

    /// Shows the offer's countdown. If its dialogue is the current panel, the recruit panel takes that one's place.
    void addRecruitPanel();
    /// Takes the countdown away.
    void releaseRecruitTime();
    /// Shows the offer's countdown while it has time left, in place of any that shows.
    void initRecruitTimer();
    /// A change of the campaign rebuilds the scene on show; a summoner gained may end or start the offer. Other
    /// sections change nothing.
    void update(std::string_view section);
    /// What the running offer has left, in milliseconds, counted in whole seconds of the server clock; 0 without one.
    static double getShowTime();

    void onStow() override;

    /// What waits for the world's next show. Each runs once, and must capture by value.
    StringMap<std::function<void()>> queueDic;

private:
    void reload() override;
    void showNotify() override;
    void showWorldEffect() override;
    void hideWorldEffect() override;
    void onShowComplete() override;
    void fade(double from, double to, Action onEnd);

    void checkRecruitOffer();
    void endRecruitOffer();

    Ref<QMSprite> sceneLayer_;
    Ref<QMSprite> overlayLayer_;
    Ref<PveSceneScprite> sceneBaseGround_;
    Ref<MapBottomPanel> bar_;
    Ref<QMSprite> countdown_;
};

}
