#pragma once

#include "ui/popup/BasePopup.h"

namespace veyra {

class QMBitmapText;
class SweepAwardView;
template <class Row>
class ScrollList;

/// What a sweep has brought, one card a round. It scrolls through the cards by itself, and only then can be closed.
class SweepPopup : public BasePopup {
public:
    /// Fills the popup with the sweep's reply, a list with one {awd} a round, and shows it.
    void showPop(const Value& rounds);
    /// Closes the popup, unless its cards are still playing through.
    void onback();
    /// Takes the popup away, with its scrolling stopped and its cards let go.
    void remove() override;

protected:
    void init() override;

private:
    void addTickets();
    void scrollOneStep();
    int stepCount() const { return static_cast<int>(rounds_.size()) - 1; }
    bool isPlaying() const { return stepsDone_ < stepCount(); }

    std::vector<Value> rounds_;
    Ref<ScrollList<SweepAwardView>> list_;
    Ref<QMBitmapText> tickets_;
    int stepsDone_ = 0;
    /// The scrolling through the cards, while it lasts.
    JobHandle playback_;
};

}
