/*
 * Keeps one shared list of listeners and hands readings to it.
 */
#include "ui/core/Accelerometer.h"

#include <algorithm>

#include "support/Singleton.h"

namespace veyra {
namespace {

struct AceListeners : Object {
    std::vector<IAceListener*> listeners;
};

}

std::vector<IAceListener*>& aceCallClass() {
    return singleton<AceListeners>().listeners;
}

void leaveAceCallClass(const IAceListener* listener) {
    if (auto* list = existingSingleton<AceListeners>()) std::erase(list->listeners, listener);
}

void passAccelerometerReading(const AccelerometerReading& reading) {
    // Walks a copy, so listeners may join or leave during the pass. The check against the live
    // list skips those that left; newcomers wait for the next reading.
    const auto listeners = aceCallClass();
    for (auto* listener : listeners) {
        if (std::ranges::count(aceCallClass(), listener) > 0) listener->onAccelerometerUpdate(reading);
    }
}

}
