/*
 * Logs a warning naming the service, then emits `unavailable` to its listeners.
 */
#include "platform/sdk/NativeSdk.h"

#include "support/Log.h"

namespace veyra {

void NativeSdk::reportUnavailable(std::string_view service) {
    logWarning("{} is unavailable on this device", service);
    unavailable.emit();
}

}
