#pragma once

#include <string>

#include "support/Signal.h"
#include "support/Singleton.h"

namespace veyra {

/// The player has tapped an item to learn more of it. The feature that owns the item popup listens; it gets the id.
inline Signal<const std::string&>& itemPopupAsked() {
    struct Hook : Signal<const std::string&> {};
    return singleton<Hook>();
}

}
