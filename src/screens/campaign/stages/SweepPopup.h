#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

class ScrollContainer;

/// What a sweep has brought, one card a round. It scrolls through the cards by itself, and only then can be closed.
class SweepPopup : public BasePopup {
public:
    /// Takes the sweep's reply: a list with one {awd} a round.
    explicit SweepPopup(const Value& rounds) : rounds_(rounds.items().begin(), rounds.items().end()) {}

protected:
    void init() override;

private:
    void addTickets();
    void scrollOneStep();
    int stepCount() const { return static_cast<int>(rounds_.size()) - 1; }
    bool isPlaying() const { return stepsDone_ < stepCount(); }
    void onback();

    std::vector<Value> rounds_;
    Ref<ScrollContainer> list_;
    int stepsDone_ = 0;
};

}
