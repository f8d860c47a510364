#pragma once

#include <memory>

namespace veyra {

/// Keeps the current step of a battle open for as long as it, or a copy of it, exists. A number or an effect on the
/// screen takes one. It may outlive the battle.
using StepHold = std::shared_ptr<const void>;

/// The name under which an action, a hurt, a knock-up or a cast waits at the step barrier. It lives in what it stands
/// for.
class PendingId {
    friend class ActionController;
    bool pending_ = false;
};

/// The step barrier: a step ends only when everything that it has set in motion has finished.
class ActionController {
public:
    /// Adding an id that is pending, or removing one that isn't, changes nothing.
    void addAction(PendingId& id) {
        if (!id.pending_) ++pendingCount_;
        id.pending_ = true;
    }
    void removeAction(PendingId& id) {
        if (id.pending_) --pendingCount_;
        id.pending_ = false;
    }
    int pendingCount() const { return pendingCount_; }

    /// The screen's holds are counted apart from the rules' ids: they only delay a step that the rules have finished.
    StepHold hold() const { return holds_; }
    bool held() const { return holds_.use_count() > 1; }

private:
    int pendingCount_ = 0;
    StepHold holds_ = std::make_shared<char>();
};

}
