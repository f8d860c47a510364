#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>

#include "platform/Directory.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

// In a folder of its own, out of reach of the downloaded files, which the server names.
constexpr std::string_view kDatabaseFile = "stores/stores.db";
constexpr int kBusyMilliseconds = 2000;

// With a write-ahead log, a change outlives the process as soon as it is committed, without waiting for the disk.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS entries (store TEXT, key TEXT, json TEXT NOT NULL, PRIMARY KEY (store, key));
)";

}

/// The one SQLite database that holds every store, so that a store's name never becomes a path.
class StoreDatabase {
public:
    StoreDatabase() {
        const std::string path = storageDirectory().pathOf(kDatabaseFile);
        std::error_code error;
        if (std::filesystem::exists(path, error) && std::filesystem::file_size(path, error) == 0 && !error)
            logWarning("{} is empty: whatever it held is lost, and saving starts anew", path);
        int status = openFile();
        // A damaged page may lie anywhere, not only in the header that opening reads.
        if (status == SQLITE_OK && run("PRAGMA quick_check", {}).valueOr("") != "ok") status = SQLITE_CORRUPT;
        if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) {
            connection_.reset();
            status = setAside(path) ? openFile() : SQLITE_CANTOPEN;
        }
        if (status != SQLITE_OK) {
            logWarning("Nothing will be saved in {}: {}", storageDirectory().path(), sqlite3_errstr(status));
            open(":memory:");
        }
    }

    /// Runs a statement and gives the first column of its first row, if it has one.
    Result<std::string> run(const char* sql, std::initializer_list<std::string_view> parameters) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) return lastError();
        const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

        int index = 0;
        for (const std::string_view text : parameters) {
            sqlite3_bind_text64(statement, ++index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                                SQLITE_UTF8);
        }
        const int status = sqlite3_step(statement);
        if (status == SQLITE_DONE) return std::string();
        if (status != SQLITE_ROW) return lastError();
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        return std::string(text ? text : "");
    }

private:
    int openFile() {
        // Made here to be private; SQLite gives its side files the same rights.
        const Directory& storage = storageDirectory();
        if (!storage.exists(kDatabaseFile) && !storage.write(kDatabaseFile, "")) return SQLITE_CANTOPEN;
        return open(storage.pathOf(kDatabaseFile));
    }

    int open(const std::string& path) {
        sqlite3* connection = nullptr;
        const int status = sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
        connection_.reset(connection, sqlite3_close);
        if (status != SQLITE_OK) return status;
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        return sqlite3_exec(connection, kSetUp, nullptr, nullptr, nullptr);
    }

    Error lastError() const { return {sqlite3_errmsg(connection_.get())}; }

    /// Moves the file and its journal out of the way under a name that no earlier one has taken, and says where.
    static bool setAside(const std::string& path) {
        std::string aside = path + ".damaged";
        for (int number = 2; std::filesystem::exists(aside); ++number)
            aside = fmt::format("{}.damaged-{}", path, number);
        for (const char* suffix : {"-wal", "-shm"}) std::rename((path + suffix).c_str(), (aside + suffix).c_str());
        if (std::rename(path.c_str(), aside.c_str()) != 0) {
            logWarning("{} is damaged and cannot be set aside", path);
            return false;
        }
        logWarning("{} is damaged; it is set aside as {}, and saving starts anew", path, aside);
        return true;
    }

    Ref<sqlite3> connection_;
};

namespace {

/// The stores share the database, and each keeps it open for as long as it lives.
struct SharedDatabase {
    Ref<StoreDatabase> database = make<StoreDatabase>();
};

}

KeyValueStore::KeyValueStore(std::string name)
    : name_(std::move(name)), database_(singleton<SharedDatabase>().database) {}

Value KeyValueStore::get(std::string_view key) const {
    const auto json = database_->run("SELECT json FROM entries WHERE store = ? AND key = ?", {name_, key});
    if (json && json->empty()) return {};
    const auto value = json ? parseJson(*json) : json.error();
    if (!value) logWarning("Cannot read {} from the store {}: {}", key, name_, value.error().message);
    return value.valueOr({});
}

bool KeyValueStore::set(std::string_view key, const Value& value) {
    const auto result = database_->run("REPLACE INTO entries VALUES (?, ?, ?)", {name_, key, toJson(value)});
    if (!result) logWarning("Cannot save {} in the store {}: {}", key, name_, result.error().message);
    return static_cast<bool>(result);
}

void KeyValueStore::clear() {
    const auto result = database_->run("DELETE FROM entries WHERE store = ?", {name_});
    if (!result) logWarning("Cannot clear the store {}: {}", name_, result.error().message);
}

}
