#pragma once

#include <string>

#include "support/Signal.h"
#include "support/Singleton.h"

namespace veyra {

/// The player has just won a hero. The feature that owns the new-hero popup listens; it gets the hero's id.
inline Signal<const std::string&>& newHeroPopupAsked() {
    struct Hook : Signal<const std::string&> {};
    return singleton<Hook>();
}

}
