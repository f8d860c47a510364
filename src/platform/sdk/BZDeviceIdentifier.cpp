/*
 * Answers with the installation's id from Device, through an instance that setSingleton() can
 * replace.
 */
#include "platform/sdk/BZDeviceIdentifier.h"

#include "platform/Device.h"
#include "support/Singleton.h"

namespace veyra {

BZDeviceIdentifier& BZDeviceIdentifier::getInstance() {
    return singleton<BZDeviceIdentifier>();
}

std::optional<std::string> BZDeviceIdentifier::BZGetDeviceMessage() {
    return Device::instance().installationId();
}

}
