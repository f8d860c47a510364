#pragma once

#include <string>
#include <string_view>

#include "support/Object.h"
#include "support/Value.h"

namespace veyra {

class StoreDatabase;

/// A named set of values that outlasts the run, kept in the storage directory where only the user can read it.
/// Every change is on disk when its call returns, whole or not at all. Any text will do as a name or a key.
class KeyValueStore {
public:
    /// Opens the store, which is empty if it is new. Where nothing can be saved, values last for the run.
    explicit KeyValueStore(std::string name);

    const std::string& name() const { return name_; }

    /// Whether every store of the application is to be left out of the device's backups. A desktop makes no device
    /// backups, so here the setting is only kept.
    static void setPreventBackup(bool prevent) { preventBackup_ = prevent; }
    static bool preventBackup() { return preventBackup_; }

    /// Null for a key that was never written.
    Value get(std::string_view key) const;
    /// A failure is logged and leaves the old value.
    bool set(std::string_view key, const Value& value);
    void clear();

private:
    static inline bool preventBackup_ = false;

    std::string name_;
    Ref<StoreDatabase> database_;
};

}
