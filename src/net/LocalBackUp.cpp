#include "net/LocalBackUp.h"

#include <array>
#include <optional>

#include "net/LoginRecord.h"
#include "net/PlatformFile.h"
#include "platform/KeyValueStore.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

/// The name of the device's store, and the start of the other two.
constexpr std::string_view SYSTEM_ROUTE = "QMGameThornvale";

struct OpenStore {
    KeyValueStore disk;
    /// The records held back from the disk, or refused by it.
    Value unsaved;

    /// Writes the records that wait, that one first. False if that one could not be written.
    bool flush(std::string_view name) {
        const bool saved = write(name);
        for (const auto& waiting : Value(unsaved).members()) write(waiting.key);
        return saved;
    }

    bool write(std::string_view name) {
        if (!disk.set(name, unsaved[name])) return false;
        unsaved.erase(name);
        return true;
    }

    void clear() {
        disk.clear();
        unsaved = {};
    }
};

struct Stores {
    std::array<std::optional<OpenStore>, 3> byType;
    Signal<> roleStoreChanged;
};

std::optional<OpenStore>& slotOf(Backup store) {
    return singleton<Stores>().byType[static_cast<std::size_t>(store)];
}

/// A wrong use of the stores stands out in the debug output between two rules.
void logFramed(const std::string& line) {
    const std::string rule(60, '=');
    logDebug("{}", rule);
    logDebug("LocalBackUp: {}", line);
    logDebug("{}", rule);
}

std::string_view typeOf(Backup store) {
    constexpr std::array kTypes{LocalBackUp::SYSTEM_BACKUP, LocalBackUp::PLATFORM_BACKUP, LocalBackUp::GAMEROLE_BACKUP};
    return kTypes[static_cast<std::size_t>(store)];
}

/// The store, or null after saying why the use of it goes nowhere.
OpenStore* openStoreOf(Backup store, std::string_view use) {
    if (auto& slot = slotOf(store)) return &*slot;
    logFramed(fmt::format("the \"{}\" store is not open yet: {}", typeOf(store), use));
    return nullptr;
}

OpenStore* openStoreOf(BackupKey key) {
    if (auto& slot = slotOf(key.store)) return &*slot;
    return openStoreOf(key.store, fmt::format("\"{}\" is neither read nor kept", key.name));
}

std::string nameOf(Backup store, std::string_view roleId) {
    if (store == Backup::System) return std::string(SYSTEM_ROUTE);
    const auto platformName = fmt::format("{}_{}_{}", SYSTEM_ROUTE, PlatformFile::instance().platformTypeNumber,
                                          LoginRecord::instance().channel);
    return store == Backup::Platform ? platformName : fmt::format("{}_{}", platformName, roleId);
}

}

void LocalBackUp::initData(Backup store, std::string_view roleId) {
    auto& slot = slotOf(store);
    auto name = nameOf(store, roleId);
    if (slot && (store != Backup::GameRole || slot->disk.name() == name)) return;
    // Opened all the same, but a store that names no platform, channel or role is shared by every one of them.
    if (store != Backup::System && name.find_first_not_of('_', SYSTEM_ROUTE.size()) == name.npos) {
        logFramed(fmt::format("the store route \"{}\" is wrong: its platform, channel and role are not known", name));
    }
    slot = OpenStore{KeyValueStore(std::move(name))};
    if (store == Backup::GameRole) roleStoreChanged().emit();
}

Signal<>& LocalBackUp::roleStoreChanged() {
    return singleton<Stores>().roleStoreChanged;
}

Value LocalBackUp::getData(BackupKey key) {
    const auto* store = openStoreOf(key);
    if (!store) return {};
    return store->unsaved.has(key.name) ? store->unsaved[key.name] : store->disk.get(key.name);
}

bool LocalBackUp::setData(BackupKey key, const Value& value, bool flush) {
    auto* store = openStoreOf(key);
    if (!store) return false;
    store->unsaved.set(key.name, value);
    return !flush || store->flush(key.name);
}

void LocalBackUp::clearData(Backup store) {
    if (auto* open = openStoreOf(store, "nothing is cleared")) open->clear();
}

void LocalBackUp::clearAllData() {
    for (auto& slot : singleton<Stores>().byType) {
        if (slot) slot->clear();
    }
}

}
