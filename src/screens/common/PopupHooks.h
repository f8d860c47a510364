#pragma once

#include <string>

#include "support/Signal.h"
#include "support/Singleton.h"

namespace veyra {

// Popups that belong to one feature but are asked for by many. Each owner listens to its own.

/// The player has tapped an item to learn more of it. The feature that owns the item popup listens; it gets the id.
inline Signal<const std::string&>& itemPopupAsked() {
    struct Hook : Signal<const std::string&> {};
    return singleton<Hook>();
}

/// A piece of equipment is to be shown in its popup. The feature that owns that popup listens; it gets the global id.
inline Signal<const std::string&>& equipPopupAsked() {
    struct Hook : Signal<const std::string&> {};
    return singleton<Hook>();
}

/// The player has just obtained a hero, to be presented in the new-hero popup. The listener gets the hero's id.
inline Signal<const std::string&>& newHeroPopupAsked() {
    struct Hook : Signal<const std::string&> {};
    return singleton<Hook>();
}

}
