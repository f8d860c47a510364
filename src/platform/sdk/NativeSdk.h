#pragma once

#include <string_view>

#include "support/Signal.h"

namespace veyra {

/// The base of the services that only a phone has. Each is reached as `singleton<XmSdk>()` and so on, and is, as it
/// stands, the desktop's: it reports that it is unavailable. A port or a test overrides the calls, emits the notices
/// and puts its own in place with `setSingleton<XmSdk>(...)`.
class NativeSdk {
public:
    virtual ~NativeSdk() = default;

    /// The player asked for something (to log in, to pay, to see an account) that this device cannot do.
    Signal<> unavailable;

protected:
    void reportUnavailable(std::string_view service);
};

}
