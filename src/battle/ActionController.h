#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "support/Log.h"

namespace veyra {

/// Keeps the current step of a battle open for as long as it, or a copy of it, exists. A number or an effect on the
/// screen takes one. It may outlive the battle.
using StepHold = std::shared_ptr<const void>;

/// The name under which an action, a hurt, a knock-up or a cast waits at the step barrier. It lives in what it stands
/// for.
class PendingId {
public:
    PendingId() = default;
    explicit PendingId(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

private:
    friend class ActionController;
    std::string name_;
    bool pending_ = false;
};

/// The step barrier: a step ends only when everything that it has set in motion has finished.
class ActionController {
public:
    /// A battle's barrier starts the battle's numbering again.
    ActionController();

    /// Adding an id that is pending changes nothing; removing one that isn't is only told.
    void addAction(PendingId& id) {
        if (id.pending_) return;
        logDebug("ActionController addAction: {}", id.name_);
        ++pendingCount_;
        id.pending_ = true;
    }
    void removeAction(PendingId& id) {
        if (!id.pending_) {
            logDebug("ActionController removeAction error: {} is not pending", id.name_);
            return;
        }
        --pendingCount_;
        id.pending_ = false;
        logDebug("ActionController removeAction: {}", id.name_);
        logDebug("ActionController pending: {}", pendingCount_);
    }
    int pendingCount() const { return pendingCount_; }

    /// The prefix and the next number of this battle, which names what waits at the barrier.
    static std::string getFightId(std::string_view prefix = {});

    /// The screen's holds are counted apart from the rules' ids: they only delay a step that the rules have finished.
    StepHold hold() const { return holds_; }
    /// A hold that waits under the prefix and the battle's next number, as the rules' ids do, and says so.
    StepHold hold(std::string_view prefix) const;
    bool held() const { return holds_.use_count() > 1; }

private:
    int pendingCount_ = 0;
    StepHold holds_ = std::make_shared<char>();
};

}
