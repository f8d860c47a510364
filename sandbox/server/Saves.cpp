/*
 * Keeps accounts, roles, payments, sales and recent replies in one SQLite database, in memory when
 * the path is empty. Every statement goes through query, which binds its arguments as text and
 * hands back just the first row, or null when there is none; the methods read success or absence
 * from that. Roles and replies are stored as JSON text. Callers group their work with transaction,
 * and a role must be reserved before saveRole can store its state.
 */
#include "sandbox/server/Saves.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/Json.h"

namespace veyra::sandbox {
namespace {

namespace fs = std::filesystem;

/// A client resends only its latest batches, so a few replies a session are enough.
constexpr int kStoredReplies = 16;

void makePrivateFile(const fs::path& path) {
    if (fs::create_directories(fs::absolute(path).parent_path()))
        fs::permissions(fs::absolute(path).parent_path(), fs::perms::owner_all);
    // Append mode creates a missing file but leaves the content of an existing one.
    std::ofstream(path, std::ios::app).close();
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
}

/// The letter in front keeps it from beginning with "fcec", which the client takes for a result without a callback.
std::string randomSession() {
    std::random_device source;
    return fmt::format("s{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
}

}

Saves::Saves(const std::string& path) : database_(nullptr, sqlite3_close) {
    if (!path.empty()) makePrivateFile(path);
    sqlite3* database = nullptr;
    const int status = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &database);
    // sqlite3_open can hand back a handle even when it fails, so it is owned, and thus closed,
    // before the status is checked.
    database_.reset(database);
    if (status != SQLITE_OK) throw std::runtime_error(fmt::format("{}: {}", path, sqlite3_errstr(status)));

    query("PRAGMA journal_mode = WAL");
    query("PRAGMA synchronous = NORMAL");
    query("CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, session TEXT UNIQUE, user TEXT UNIQUE)");
    query(
        "CREATE TABLE IF NOT EXISTS role (id INTEGER PRIMARY KEY, account INTEGER, server TEXT, name TEXT, state TEXT,"
        " UNIQUE (account, server), UNIQUE (server, name))");
    query("CREATE TABLE IF NOT EXISTS payment (id TEXT PRIMARY KEY)");
    query("CREATE TABLE IF NOT EXISTS sale (receipt TEXT PRIMARY KEY, quantity INTEGER)");
    query(
        "CREATE TABLE IF NOT EXISTS reply (id INTEGER PRIMARY KEY, session TEXT, serial TEXT, commands TEXT, body TEXT,"
        " UNIQUE (session, serial))");
}

void Saves::transaction(const std::function<void()>& work) {
    // Savepoints nest, so the work may itself call transaction. ROLLBACK TO undoes the changes but
    // leaves the savepoint open; the RELEASE after it closes it.
    query("SAVEPOINT work");
    try {
        work();
    } catch (...) {
        query("ROLLBACK TO work");
        query("RELEASE work");
        throw;
    }
    query("RELEASE work");
}

std::string Saves::openAccount(const std::optional<std::string>& channelUser) {
    const auto user = channelUser ? Value(*channelUser) : Value();
    // Without a channel user this compares with NULL, which matches no row, so such a call opens a
    // new account each time. UNIQUE allows any number of NULL users.
    auto row = query("SELECT session FROM account WHERE user = ?", {user});
    if (row.isNull()) row = query("INSERT INTO account VALUES (NULL, ?, ?) RETURNING session", {randomSession(), user});
    return row[0].toText();
}

std::optional<int> Saves::accountOf(std::string_view session) {
    const auto row = query("SELECT id FROM account WHERE session = ?", {session});
    return row.isNull() ? std::nullopt : std::optional(row[0].toInt());
}

Value Saves::loadRole(int account, std::string_view server) {
    const auto row = query("SELECT state FROM role WHERE account = ? AND server = ?", {account, server});
    if (row.isNull()) return {};
    // A role that is only reserved holds the text 'null', so it loads as null, just like a missing
    // one.
    auto state = parseJson(row[0].toText(), "a saved role");
    if (!state) throw std::runtime_error(state.error().message);
    return *state;
}

Value Saves::loadRoleById(std::string_view roleId, std::string_view server) {
    const auto row = query("SELECT state FROM role WHERE id = ? AND server = ?", {roleId, server});
    if (row.isNull()) return {};
    auto state = parseJson(row[0].toText(), "a saved role");
    if (!state) throw std::runtime_error(state.error().message);
    return *state;
}

void Saves::saveRole(int account, std::string_view server, const Value& state) {
    query("UPDATE role SET state = ? WHERE account = ? AND server = ?", {toJson(state), account, server});
}

std::optional<int> Saves::reserveRole(int account, std::string_view server, std::string_view name) {
    // Both UNIQUE rules of the table count here: no id comes back if the name is taken on that
    // server or the account has a role there.
    const auto row =
        query("INSERT OR IGNORE INTO role VALUES (NULL, ?, ?, ?, 'null') RETURNING id", {account, server, name});
    return row.isNull() ? std::nullopt : std::optional(row[0].toInt());
}

std::optional<std::pair<int, std::string>> Saves::newestRole() {
    // No LIMIT is needed, since query takes one step.
    const auto row = query("SELECT account, server FROM role ORDER BY id DESC");
    return row.isNull() ? std::nullopt : std::optional(std::pair(row[0].toInt(), row[1].toText()));
}

void Saves::recordSale(std::string_view receipt, int quantity) {
    query("INSERT OR REPLACE INTO sale VALUES (?, ?)", {receipt, quantity});
}

std::optional<int> Saves::soldQuantity(std::string_view receipt) {
    const auto row = query("SELECT quantity FROM sale WHERE receipt = ?", {receipt});
    return row.isNull() ? std::nullopt : std::optional(row[0].toInt());
}

bool Saves::recordPayment(std::string_view transactionId) {
    // A repeated id is ignored and returns no row, so this is true just the first time.
    return !query("INSERT OR IGNORE INTO payment VALUES (?) RETURNING id", {transactionId}).isNull();
}

Value Saves::storedReply(std::string_view session, std::string_view serial, std::string_view commands) {
    const auto row =
        query("SELECT body FROM reply WHERE session = ? AND serial = ? AND commands = ?", {session, serial, commands});
    if (row.isNull()) return {};
    auto reply = parseJson(row[0].toText(), "a stored reply");
    if (!reply) throw std::runtime_error(reply.error().message);
    return *reply;
}

void Saves::storeReply(std::string_view session, std::string_view serial, std::string_view commands,
                       const Value& reply) {
    // A replaced reply gets a new, highest id and so counts as the newest.
    query("INSERT OR REPLACE INTO reply VALUES (NULL, ?, ?, ?, ?)", {session, serial, commands, toJson(reply)});
    // If the session's newest id is 40, its ids up to 24 go. Ids are shared among sessions, so at
    // most 16 of its replies stay.
    query("DELETE FROM reply WHERE session = ? AND id <= (SELECT MAX(id) FROM reply WHERE session = ?) - ?",
          {session, session, kStoredReplies});
}

Value Saves::query(const char* sql, std::initializer_list<Value> arguments) {
    const auto fail = [&] { throw std::runtime_error(fmt::format("saves: {}", sqlite3_errmsg(database_.get()))); };
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int position = 0;
    for (const auto& argument : arguments) {
        ++position;
        // SQLITE_TRANSIENT makes SQLite copy the text, which lives only for this pass. A null
        // argument stays unbound, which SQLite reads as NULL.
        const auto text = argument.toText();
        if (!argument.isNull())
            sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }

    // One step is enough even for INSERT with RETURNING: SQLite makes all its changes before it
    // gives the first row.
    const int status = sqlite3_step(statement);
    if (status != SQLITE_ROW && status != SQLITE_DONE) fail();
    Value row;
    for (int column = 0; column < sqlite3_data_count(statement); ++column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        row.push(text ? text : "");
    }
    return row;
}

}
