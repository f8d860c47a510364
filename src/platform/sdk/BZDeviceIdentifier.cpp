#include "platform/sdk/BZDeviceIdentifier.h"

#include "platform/Device.h"

namespace veyra {

std::optional<std::string> BZDeviceIdentifier::BZGetDeviceMessage() {
    return Device::instance().installationId();
}

}
