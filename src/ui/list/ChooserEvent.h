#pragma once

#include "support/EventDispatcher.h"

namespace veyra {

/// What lists and snapping scrollers say about one of their items.
struct ChooserEvent : Event {
    /// On a chooser: a row was clicked. On a ScrollTargetContainer: it has come to rest on the item.
    static constexpr EventType<ChooserEvent> CHOOSER_EVENT{"QMGameChooserEvent"};
    /// From a row to its chooser: copy the layer numbered `eventType` of all rows again, or every layer if it is below
    /// 0, so that a change to the row's elements shows.
    static constexpr EventType<ChooserEvent> REFRESH_EVENT{"QMGameRefreshEvent"};
    /// A horizontal snap to the item begins.
    static constexpr EventType<ChooserEvent> MoveStart_Event{"QMGameMoveStartEvent"};
    /// A carousel has stopped on the item, or the item was tapped.
    static constexpr EventType<ChooserEvent> MoveEnd_EVENT{"QMGameMoveEndEvent"};
    static constexpr EventType<ChooserEvent> Clicked_Event{"QMGameClickedEvent"};

    int index = 0;
    /// Tells the clicks of one row apart.
    int eventType = 0;
};

}
