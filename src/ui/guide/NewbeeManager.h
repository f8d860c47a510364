#pragma once

#include <optional>

#include "support/EventDispatcher.h"
#include "ui/guide/RequestData.h"

namespace veyra {

/// What screens see of the main guide: they tell it what the player did, and read its state. With no guide attached
/// nobody listens and it claims nothing.
class NewbeeManager : public EventDispatcher {
public:
    /// The awaited action is done. Each raise moves the guide one step, so raise it exactly once.
    static constexpr EventType<> NEWBEE_START{"NEWBEE"};
    /// The campaign world is back after a battle.
    static constexpr EventType<> PVE_END{"PVE_END"};

    /// What the guide itself does for the calls below.
    class Hooks : public Object {
    public:
        virtual std::optional<RequestData> requestFight(std::string_view fightId) = 0;
        virtual bool updateCustoms() = 0;
        virtual void jjcEnd() = 0;
        virtual void setBuildWorldBg() = 0;
    };

    static NewbeeManager& instance();
    static void raise(EventType<> event = NEWBEE_START) { instance().dispatchEventWith(event); }

    void attach(Ref<Hooks> hooks) { hooks_ = std::move(hooks); }

    /// The guide's claim on the scripted battle of that event, if it has one.
    std::optional<RequestData> requestFight(std::string_view eventId);
    /// The campaign progress changed. True if the guide was waiting for it and goes on.
    bool updateCustoms();
    /// The arena world has shown.
    void jjcEnd();
    /// Puts the plain background into the home world, if that is the current one.
    void setBuildWorldBg();

    /// True while the main chain runs.
    bool isNewbee = false;
    /// The last guide that the server has on record.
    std::string completeId;
    /// The running guide's id and its start text; "CARD" marks the guided card draw.
    std::string guideId;
    std::string tag;
    /// The campaign event of a guided battle that has not ended yet.
    std::string fightId;

private:
    Ref<Hooks> hooks_;
};

}
