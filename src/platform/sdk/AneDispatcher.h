#pragma once

#include <optional>
#include <string>

#include "platform/sdk/NativeSdk.h"

namespace veyra {

/// The publisher's extension through which the Android store channel learns the device's identifiers.
class AneDispatcher : public NativeSdk {
public:
    /// None if the extension gives nothing. The desktop gives its installation's own text (see Device).
    virtual std::optional<std::string> GetDeviceId();
    /// The desktop gives away no address of its hardware, so none.
    virtual std::optional<std::string> GetLocalMacAddress() { return std::nullopt; }
};

}
