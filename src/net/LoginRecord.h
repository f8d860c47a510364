#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/LocalBackUp.h"
#include "support/Value.h"

namespace veyra {

/// Who is logged in, and where. Its fields make up the envelope of every command. It lives for one login.
class LoginRecord {
public:
    /// How this record names itself in the debug output, and the key under which the local platform keeps its session.
    static constexpr std::string_view Remark_Current_Place = "GameConfig";
    static constexpr std::string_view Remark_Local_Session = backup::LocalSession.name;

    static LoginRecord& instance();

    /// The platform code, one of PlaftformType.
    std::string platForm;
    std::string channel;
    /// A place for the client's version, which nothing fills or reads yet.
    std::string version;
    /// The tag of the server that the player entered.
    std::string server = "s1";
    /// The ids of the "server" rows on offer.
    std::vector<std::string> serverGroup;
    std::optional<std::string> deviceToken;

    /// The account's only credential, so never log it. Empty before the login.
    const std::string& session() const { return session_; }
    /// Takes a login reply as the session. A false one shows an error tip and changes nothing.
    bool roleSettings(const Value& session);

    /// The name of the server that the player entered, or the empty text.
    std::string serverName() const;
    /// Sorts the servers on offer in descending order of their ids as text, and gives their rows in that order.
    std::vector<Value> getServerGroupInfo();

private:
    std::string session_;
};

/// Forgets all that the network layer knows of this login: the record, the unanswered commands and the tick list.
void releaseLogin();

}
