#pragma once

#include <optional>
#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The publisher's extension through which the iOS store channels learn a text that tells this device from others.
class BZDeviceIdentifier : public NativeSdk {
public:
    /// The one in use: the desktop's, unless a port or a test has put its own in place.
    static BZDeviceIdentifier& getInstance();

    /// None if the extension gives nothing. The desktop gives its installation's own text (see Device).
    virtual std::optional<std::string> BZGetDeviceMessage();
};

}
