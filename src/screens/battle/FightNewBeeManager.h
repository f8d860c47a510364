#pragma once

#include <functional>
#include <string_view>

#include "battle/BattleGuide.h"
#include "support/EventDispatcher.h"
#include "support/Singleton.h"

namespace veyra {

class Battle;

/// A guide's script for one battle. It lives as long as that battle is on the screen.
class FightScript : public Object, public BattleGuide {
public:
    /// Comes before any hook.
    virtual void begin(Battle& battle) = 0;
};

/// The player has used a control of the battle.
struct GuidedTap : Event {
    /// What a skill button would have done, and now leaves to the guide. Empty when a target was chosen.
    std::function<void()> press;
};

/// What the battle screen sees of the guide. With no guide attached nobody listens and no battle is scripted.
class FightNewBeeManager : public EventDispatcher {
public:
    /// While this has a listener, the skill buttons raise it instead of acting.
    static constexpr EventType<GuidedTap> FightEvent_Guide_Complete{"FightEvent_Guide_Complete"};
    /// The dialogues before a guided battle's first step are over: the battle goes on.
    static constexpr EventType<> FightEvent_DialogueStr_Complete{"FightEvent_DialogueStr_Complete"};
    /// The dialogues after a guided battle's last step are over; no battle has any, so it is never raised.
    static constexpr EventType<> FightEvent_DialogueEnd_Complete{"FightEvent_DialogueEnd_Complete"};

    /// The statuses of a guided battle's steps: dialogues before the first action, a step that waits for its hook, and
    /// dialogues after the last action, whose steps are not collected.
    static constexpr std::string_view Fight_Status_Str = "on_str";
    static constexpr std::string_view Fight_Status_Ing = "on_ing";
    static constexpr std::string_view Fight_Status_End = "on_end";

    using ScriptFactory = std::function<Ref<FightScript>(std::string_view guideId)>;

    static FightNewBeeManager& instance() { return singleton<FightNewBeeManager>(); }

    void attach(ScriptFactory factory) { factory_ = std::move(factory); }
    /// A new script for the battle that this guide has claimed.
    Ref<FightScript> initGuide(std::string_view guideId) const { return factory_ ? factory_(guideId) : nullptr; }

private:
    ScriptFactory factory_;
};

}
