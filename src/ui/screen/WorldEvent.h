#pragma once

#include "support/EventDispatcher.h"

namespace veyra {
namespace WorldEvent {

/// On the world, and then on the root stage.
inline constexpr EventType<> Show_World_Complete_Event{"Show_World_Complete_Event"};
/// On the world, once it has been released.
inline constexpr EventType<> Hide_World_Complete_Event{"Hide_World_Complete_Event"};
/// On a panel, when its animation has ended.
inline constexpr EventType<> Show_Active_Panel_Complete{"Show_Active_Panel_Complete"};
inline constexpr EventType<> Hide_Active_Panel_Complete{"Hide_Active_Panel_Complete"};
/// On the world, when its own entry or exit effect has ended.
inline constexpr EventType<> Show_World_Effect_Complete{"Show_World_Effect_Complete"};
inline constexpr EventType<> Hide_World_Effect_Complete{"Hide_World_Effect_Complete"};

}

namespace PanelEvent {

/// On a panel, when its init() has run.
inline constexpr EventType<> Init_Complete_Event{"Init_Complete_Event"};
/// On a panel, when the slides of its show or its hide have ended.
inline constexpr EventType<> Show_Animation_Event{"Show_Animation_Event"};
inline constexpr EventType<> Hide_Animation_Event{"Hide_Animation_Event"};

}
}
