/*
 * Holds one registry of named factories and the worlds made from them, which obtain() fills on
 * demand and set() and release() change.
 */
#include "ui/screen/WorldDispatcher.h"

#include "support/Log.h"

namespace veyra {
namespace {

struct WorldRegistry {
    struct Entry {
        WorldDispatcher::Factory factory;
        Ref<ActiveWorld> instance;
    };

    StringMap<Entry> entries;
};

}

void WorldDispatcher::registerWorld(std::string_view name, Factory factory) {
    // Registering a name again replaces the whole entry, so a world already made under it is
    // forgotten too.
    singleton<WorldRegistry>().entries[std::string(name)] = {std::move(factory), nullptr};
}

Ref<ActiveWorld> WorldDispatcher::obtain(std::string_view name) {
    auto* entry = findIn(singleton<WorldRegistry>().entries, name);
    if (!entry) {
        logMissing("world", name);
        return nullptr;
    }
    if (!entry->instance) entry->instance = entry->factory();
    return entry->instance;
}

void WorldDispatcher::set(std::string_view name, Ref<ActiveWorld> world) {
    // An unregistered name is ignored without a log.
    if (auto* entry = findIn(singleton<WorldRegistry>().entries, name)) entry->instance = std::move(world);
}

void WorldDispatcher::release() {
    // The factories stay, so no name has to be registered again.
    for (auto& [name, entry] : singleton<WorldRegistry>().entries) entry.instance = nullptr;
}

}
