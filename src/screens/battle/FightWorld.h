#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "screens/battle/FightAssets.h"
#include "support/Queue.h"
#include "ui/guide/RequestData.h"
#include "ui/screen/ActiveWorld.h"

namespace veyra {

class Battle;
class FightScene;

/// How a battle has ended.
struct FightEvent : Event {
    /// The event that the battle world raises at the end, with two underscores.
    static constexpr EventType<FightEvent> FIGHT_END{"fight__end"};

    FightEvent() = default;
    /// The outcome is set once it is made.
    explicit FightEvent(std::string_view eventType, bool bubbles = false, Value eventData = {}) : bubbles(bubbles) {
        type = eventType;
        data = std::move(eventData);
    }

    /// Kept as it was made; the end of a battle is heard on the battle world alone.
    bool bubbles = false;

    /// 1 if the attacker has won, -1 if it has lost.
    int win = 0;
    /// The last defenders, as a mining fight reports them.
    Value defState;
};

/// The world of one battle. It loads what the fight needs, plays it in a FightScene and announces the end; the result
/// screen opens above it. Hiding it ends the battle for good.
class FightWorld : public ActiveWorld {
public:
    static constexpr EventType<FightEvent> FIGHT_END = FightEvent::FIGHT_END;

    /// Plays the fight data stored as the battle in progress.
    explicit FightWorld(std::optional<RequestData> guide = {});

    /// The world of the fight data stored as the battle in progress. The first read after the data has been stored
    /// makes it, with the claim of the guide that scripts it if one is given; none while no fight is stored. Its hide
    /// lets go of it, so that every battle has a world of its own.
    static Ref<FightWorld> instance(std::optional<RequestData> guide = {});
    /// The cover over the battle of that world: shown, it takes every touch, as between waves and after the end.
    static void showClip();
    static void hideClip();

    /// Told of the end of a fight that a guide has claimed, before anything else: 1 for a win, -1 for a defeat.
    /// Empty for other fights.
    Callback<int> fightResponse;
    /// The claim of the guide that scripts this fight; none for other fights.
    const std::optional<RequestData>& guideData() const { return guide_; }
    /// The guide that claimed the fight lets go of it at its end: the claim and the end function are both dropped.
    void clearGuide();

    /// Null while it loads and once it is hidden.
    const Battle* battle() const;
    /// The battle has been set up, once all that it shows is in.
    bool isLoaded() const { return scene_ != nullptr; }

protected:
    void init() override;
    /// A fight is never shown again: its scene, figures and assets go with its hide.
    void onStow() override;
    void showWorldEffect() override;

private:
    void start();
    void fightComplete();

    Ref<const FightFormat> format_;
    std::optional<RequestData> guide_;
    FightAssets assets_;
    Ref<Queue> loading_;
    Ref<DisplayObject> loadingPicture_;
    Ref<FightScene> scene_;
};

}
