/*
 * Keeps a random identifier for this installation, stored on first use and cached afterwards, and
 * turns the wish to stay awake into SDL's screen saver switch.
 */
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

std::string readInstallationId() {
    KeyValueStore store(kStoreName);
    std::string id = store.get(kIdKey).toText();
    if (id.empty()) {
        std::random_device random;
        // Padding each draw to eight digits fixes the length at 32. The text is stored before it
        // is returned, so the next run reads the same one.
        id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
        store.set(kIdKey, id);
    }
    return id;
}

}

Device& Device::instance() {
    return singleton<Device>();
}

const std::string& Device::installationId() {
    if (!installationId_) installationId_ = readInstallationId();
    return *installationId_;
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
