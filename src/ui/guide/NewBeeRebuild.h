#pragma once

#include <optional>

#include "support/EventDispatcher.h"
#include "ui/guide/RequestData.h"

namespace veyra {

/// What screens see of the optional guides. With no guide attached nobody listens and it claims nothing.
class NewBeeRebuild : public EventDispatcher {
public:
    /// Named beside the other two; nothing raises it.
    static constexpr EventType<> NEWBEE_STEP_START{"NEWBEE_STEP_START"};
    /// Ends the step on show. Every panel raises it when it has shown.
    static constexpr EventType<> NEWBEE_STEP_COMPLETE{"NEWBEE_STEP_COMPLETE"};
    /// Takes the highlight away. Every QMButton raises it when a touch ends on it.
    static constexpr EventType<> NEWBEE_STEP_TIGGER{"NEWBEE_STEP_TIGGER"};

    /// What the guide itself does for the calls below.
    class Hooks : public Object {
    public:
        virtual std::optional<RequestData> requestFight(std::string_view fightId) = 0;
        virtual void judgeData() = 0;
    };

    static NewBeeRebuild& instance();
    static void raise(EventType<> event) { instance().dispatchEventWith(event); }

    void attach(Ref<Hooks> hooks) { hooks_ = std::move(hooks); }

    /// A guide's claim on the campaign battle of that event, if there is one.
    std::optional<RequestData> requestFight(std::string_view eventId);
    /// Starts the first guide whose condition is met, unless one is running.
    void judgeData();

    /// True while a guide runs.
    bool onPlay = false;
    /// Its keys are the guides that the server has on record. Null means that none is to be started in this login.
    Value completes = Value::object();

private:
    Ref<Hooks> hooks_;
};

}
