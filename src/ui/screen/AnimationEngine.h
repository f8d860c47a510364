#pragma once

#include <vector>

#include "support/Callback.h"
#include "support/EventDispatcher.h"

namespace veyra {

class IAnimationAdapter;

/// What an item of a show or hide reports on its world's engine.
struct AnimationItemEvent : Event {
    const IAnimationAdapter* item = nullptr;
};

/// Shows or hides a world's bars and panel as one: all load first, all start together, and the run ends when as many
/// reports have come as there are items. Reports outside a run have no effect. Each world has one, and listens to it
/// for the end of a run.
class AnimationEngine : public EventDispatcher {
public:
    using Items = std::vector<Ref<IAnimationAdapter>>;

    /// Announced as a run begins.
    static constexpr EventType<> Began_To_Show{"Animation_Engine_Began_To_Show"};
    static constexpr EventType<> Began_To_Hide{"Animation_Engine_Began_To_Hide"};
    /// Announced when every item of the run has reported.
    static constexpr EventType<> Complete_To_Show{"Animation_Engine_Complete_To_Show"};
    static constexpr EventType<> Complete_To_Hide{"Animation_Engine_Complete_To_Hide"};
    /// An item, or the engine's own share, has finished loading what the show needs.
    static constexpr EventType<> Item_Load_Complete{"Animation_Item_Load_Complete"};
    /// Announced on the engine by an item whose show or hide has ended.
    static constexpr EventType<AnimationItemEvent> Item_Show_Complete{"Animation_Item_Show_Complete"};
    static constexpr EventType<AnimationItemEvent> Item_Hide_Complete{"Animation_Item_Hide_Complete"};

    /// A coordinator that no world owns. Each world has its own; nothing here uses this one.
    static AnimationEngine& instance();

    void startShow(const Items& items);
    void startHide(const Items& items);
    /// Announce the end of a show or a hide, as the end of a run does.
    void onShowComplete() { dispatchEventWith(Complete_To_Show); }
    void onHideComplete() { dispatchEventWith(Complete_To_Hide); }

    /// The item is gone and will never report, so the run stops waiting for it.
    void withdraw(const IAnimationAdapter& item);

private:
    enum class Run { None, Show, Hide };

    void begin(Run run, const Items& items);
    void onLoaded();
    void onItemDone(const AnimationItemEvent& event);
    void notifyItems(void (IAnimationAdapter::*notify)());
    bool strikeOff(const IAnimationAdapter& item);
    void countDown();
    void stopListening();

    Run run_ = Run::None;
    /// The items that have not reported yet.
    Items silent_;
    int reportsLeft_ = 0;
    int loadsLeft_ = 0;
    Lifetime loads_;
};

}
