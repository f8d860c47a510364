#pragma once

#include <string>

#include "support/Signal.h"
#include "support/Singleton.h"

namespace veyra {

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
