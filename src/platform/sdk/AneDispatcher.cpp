#include "platform/sdk/AneDispatcher.h"

#include "platform/Device.h"

namespace veyra {

std::optional<std::string> AneDispatcher::GetDeviceId() {
    return Device::instance().installationId();
}

}
