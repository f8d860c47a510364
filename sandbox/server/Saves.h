#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "support/Value.h"

struct sqlite3;

namespace veyra::sandbox {

/// Accounts and roles in one SQLite file that only the user can read. A failure of the database throws.
class Saves {
public:
    /// The empty path keeps everything in memory.
    explicit Saves(const std::string& path);

    /// Keeps all that the work writes, or none of it if it throws. Transactions nest.
    void transaction(const std::function<void()>& work);

    /// The session of a store channel's user, or of a new local account if there is no such user.
    std::string openAccount(const std::optional<std::string>& channelUser);
    std::optional<int> accountOf(std::string_view session);

    /// The state of an account's role on a server, or null.
    Value loadRole(int account, std::string_view server);
    void saveRole(int account, std::string_view server, const Value& state);
    /// The state of the role of that id on a server, or null.
    Value loadRoleById(std::string_view roleId, std::string_view server);
    /// Takes a name on a server and gives the id of the role that will bear it; nothing if it is taken.
    std::optional<int> reserveRole(int account, std::string_view server, std::string_view name);
    /// The account and server of the role made last.
    std::optional<std::pair<int, std::string>> newestRole();

    /// The app store's record of a sale: the receipt it issued, as the client posts it, and the packs it sold. No
    /// store reaches this machine, so only a test records one, as the store would.
    void recordSale(std::string_view receipt, int quantity);
    /// The packs sold under a receipt, or nothing if the store never issued it.
    std::optional<int> soldQuantity(std::string_view receipt);

    /// Records a payment; false if it was recorded before.
    bool recordPayment(std::string_view transactionId);

    /// The reply given to the batch of this serial under this session, if it held the same commands; else null.
    Value storedReply(std::string_view session, std::string_view serial, std::string_view commands);
    /// Keeps the last few replies of each session.
    void storeReply(std::string_view session, std::string_view serial, std::string_view commands, const Value& reply);

private:
    /// Runs a statement and gives its first row as texts, or null.
    Value query(const char* sql, std::initializer_list<Value> arguments = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}
