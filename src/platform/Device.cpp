#include "platform/Device.h"

#include <SDL.h>

#include <random>

#include "platform/KeyValueStore.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr const char* kStoreName = "device";
constexpr std::string_view kIdKey = "id";

std::string installationId() {
    KeyValueStore store(kStoreName);
    std::string id = store.get(kIdKey).toText();
    if (id.empty()) {
        std::random_device random;
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        store.set(kIdKey, id);
    }
    return id;
}

}

Device& Device::instance() {
    return singleton<Device>();
}

Device::Identifiers& Device::identifiers() {
    if (!identifiers_) {
        const std::string id = installationId();
        identifiers_ = Identifiers{.deviceMessage = id, .deviceId = id};
    }
    return *identifiers_;
}

void Device::setKeepAwake(bool keepAwake) {
    keepAwake_ = keepAwake;
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}
