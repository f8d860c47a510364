#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <ostream>

#include "protocol/VeyraRpcTypes.h"
#include "sandbox/server/Refusal.h"
#include "sandbox/server/Server.h"

namespace veyra {
/// Shows a command in a test's failure as "action/type".
inline void PrintTo(Command command, std::ostream* out) {
    *out << command.action << '/' << command.type;
}
}

namespace veyra::testing {

/// What goes wrong with one request.
struct Fault {
    enum class Kind {
        None,
        Drop,     ///< The connection breaks and the server has done nothing.
        Lose,     ///< The request is served, then the connection breaks before the reply.
        Hold,     ///< The request is served, but its reply waits for Sandbox::releaseHeld().
        Refuse,   ///< Every command is answered false, with an error id.
        Replace,  ///< The server does nothing and answers with `status` and `body`.
        Rewrite,  ///< The request is served, then `rewrite` changes the reply's body.
    };

    Kind kind = Kind::None;
    std::string body;
    int status = 200;
    std::function<void(std::string& body)> rewrite;
    /// The error id of a refusal.
    sandbox::Refusal why = sandbox::Refusal::ServerFault;

    static Fault drop() { return {Kind::Drop}; }
    static Fault lose() { return {Kind::Lose}; }
    static Fault hold() { return {Kind::Hold}; }
    static Fault refuse(sandbox::Refusal why = sandbox::Refusal::ServerFault) {
        return {.kind = Kind::Refuse, .why = why};
    }
    static Fault reply(std::string body, int status = 200) { return {Kind::Replace, std::move(body), status}; }
    static Fault garble() { return reply("<html>Bad gateway"); }
};

/// The real sandbox server with the sample content, on a free port of this process, with a clock that the test sets,
/// scripted faults and a record of what it was asked.
class Sandbox {
public:
    /// Wednesday, 11 March 2026, 10:00 in the local time zone.
    static double startTime();

    /// Only the clock and the faults, for a client whose publisher runs in a process of its own: it serves nothing
    /// and holds no content, and asking for its address or content throws.
    struct Elsewhere {};

    /// The empty path keeps the saves in memory.
    explicit Sandbox(const std::string& savesPath = "");
    explicit Sandbox(Elsewhere) {}
    ~Sandbox();

    /// The version service's address; it ends in a slash.
    std::string address() const { return server().address(); }
    int port() const { return server().port(); }
    std::string gameUrl() const;

    double now() const { return now_; }
    void setTime(double epochSeconds) { now_ = epochSeconds; }

    /// Spoils the next request whose path contains the text; by default, the next batch of commands.
    void failNext(Fault fault, std::string pathPart = std::string(sandbox::Server::kGamePath));
    /// Spoils the next batch that holds this command.
    void failCommand(Command command, Fault fault);
    /// Makes the handler of this command fail, after it has run, the next time that it runs. Its whole batch is undone.
    void breakHandler(Command command);
    /// Asked, on a serving thread, about every request that no scripted fault is waiting for.
    void setFaultSource(std::function<Fault(const sandbox::Request&)> source);
    int heldCount() const;
    void releaseHeld();

    /// The paths asked for, in order.
    std::vector<std::string> paths() const;
    /// The envelopes posted, in order, whether or not they were served.
    std::vector<Value> envelopes() const;
    /// The commands of those envelopes, in order.
    std::vector<Command> commands() const;
    /// The parameters of the last such command, or null.
    Value lastParam(Command command) const;
    void forgetRequests();

    /// Changes the content, the saves or what the version service announces.
    void access(const std::function<void(sandbox::Game&, sandbox::Release&)>& work) { server().access(work); }
    void setTable(const std::string& name, Value data);
    /// Changes some fields of one row of a table.
    void editRow(const std::string& table, int id, const Value& fields);
    /// Sets fields of one of the rules that only the server reads.
    void editRule(const std::string& key, const Value& fields);
    Value row(const Value& id);

    /// Makes an account with a role on the first server, without a client, and gives its session.
    std::string createRole(const std::string& name = "Tester");
    /// Sends one command as that account, without a client, and gives the whole reply.
    Value send(const Value& session, Command command, const Value& param = Value::object());
    /// A copy of the role that was made last. It must not outlive the sandbox.
    sandbox::Role role();
    /// Changes that role behind the client's back: it learns of it at its next start.
    void editRole(const std::function<void(sandbox::Role&)>& change);

private:
    struct ScriptedFault {
        std::function<bool(const sandbox::Request&)> matches;
        Fault fault;
    };

    sandbox::Server& server() const;
    sandbox::Response intercept(const sandbox::Request& request, const std::function<sandbox::Response()>& serve);
    Fault takeFault(const sandbox::Request& request);

    mutable std::mutex mutex_;
    std::condition_variable released_;
    int held_ = 0;
    int releases_ = 0;
    bool stopping_ = false;
    std::deque<ScriptedFault> faults_;
    std::function<Fault(const sandbox::Request&)> faultSource_;
    std::vector<sandbox::Request> requests_;
    std::atomic<double> now_ = startTime();
    std::optional<sandbox::Server> server_;
};

}
