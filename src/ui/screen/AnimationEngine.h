#pragma once

#include <vector>

#include "support/Callback.h"

namespace veyra {

class ActivePanel;

/// Shows or hides a world's bars and panel as one: all load first, all start together, and the run ends when as many
/// reports have come as there are items. Reports outside a run have no effect.
class AnimationEngine {
public:
    using Items = std::vector<Ref<ActivePanel>>;

    void startShow(const Items& items, Callback<> onComplete);
    void startHide(const Items& items, Callback<> onComplete);

    void itemShown(const ActivePanel& item);
    void itemHidden(const ActivePanel& item);
    /// The item is gone and will never report, so the run stops waiting for it.
    void withdraw(const ActivePanel& item);

private:
    enum class Run { None, Show, Hide };

    void begin(Run run, const Items& items, Callback<> onComplete);
    void onLoaded();
    void notifyItems(void (ActivePanel::*notify)());
    bool strikeOff(const ActivePanel& item);
    void countDown();

    Run run_ = Run::None;
    /// The items that have not reported yet.
    Items silent_;
    int reportsLeft_ = 0;
    int loadsLeft_ = 0;
    Callback<> onComplete_;
    Lifetime loads_;
};

}
