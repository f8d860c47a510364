/*
 * Runs a sandbox server in the test's process and decides what becomes of its replies. Requests
 * pass through intercept(), which records them, takes at most one fault for each and then serves,
 * changes, withholds or cuts off the answer. Two locks are in play: mutex_ guards the record, the
 * faults and the count of held replies, while content, saves and handlers are reached through
 * access(), under the server's own lock. Helpers such as send() and editRole() go straight to the
 * game and leave no trace in the record.
 */
#include "tests/support/Sandbox.h"

#include <fmt/core.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "support/Json.h"
#include "tests/support/Paths.h"

namespace veyra::testing {
namespace {

using namespace sandbox;

// A body that does not parse gives a null value, which then simply holds no commands.
Value envelopeOf(const Request& request) {
    return parseJson(request.fields["jsondata"].toText()).valueOr({});
}

Command commandOf(const Value& command) {
    return {command["action"].toInt(), command["data"]["type"].toInt()};
}

}

double Sandbox::startTime() {
    // Months count from 0, so 2 is March, and years from 1900. With tm_isdst at -1, mktime() works
    // out itself whether daylight saving time applies.
    std::tm date{.tm_hour = 10, .tm_mday = 11, .tm_mon = 2, .tm_year = 2026 - 1900, .tm_isdst = -1};
    return static_cast<double>(std::mktime(&date));
}

// The clock and the interceptor call back into this object, possibly from serving threads. server_
// is therefore the last member declared: the mutex, the faults and the time exist before it is
// built and outlast it on destruction.
Sandbox::Sandbox(const std::string& savesPath)
    : server_(std::in_place, sandbox::Server::Options{.contentFolder = projectPath("sandbox/content"),
                                                      .savesPath = savesPath,
                                                      .clock = [this] { return now(); },
                                                      .interceptor = std::bind_front(&Sandbox::intercept, this)}) {}

// Serving threads may be waiting in intercept() for a release. They are woken here, before the
// members they use are destroyed, and stopping_ keeps a later Hold from waiting at all.
Sandbox::~Sandbox() {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    released_.notify_all();
}

Server& Sandbox::server() const {
    if (!server_) throw std::logic_error("this sandbox serves nothing: its publisher runs in another process");
    return const_cast<Server&>(*server_);
}

std::string Sandbox::gameUrl() const {
    // Drops the first character of the path, since the address already ends in a slash.
    return address() + std::string(Server::kGamePath.substr(1));
}

void Sandbox::failNext(Fault fault, std::string pathPart) {
    const std::lock_guard lock(mutex_);
    // Scripted faults are used up one by one: of several that match a request, the earliest added
    // is taken and the others wait for later requests.
    faults_.push_back({[pathPart = std::move(pathPart)](const Request& request) {
                           return request.path.find(pathPart) != std::string::npos;
                       },
                       std::move(fault)});
}

void Sandbox::failCommand(Command asked, Fault fault) {
    const std::lock_guard lock(mutex_);
    // Captures the command by value because the matcher outlives this call. It is enough that the
    // command is somewhere in the batch; the fault then hits the whole batch.
    const auto holdsCommand = [=](const Request& request) {
        const auto envelope = envelopeOf(request);
        return std::ranges::any_of(envelope["commands"].items(),
                                   [&](const Value& command) { return commandOf(command) == asked; });
    };
    faults_.push_back({holdsCommand, std::move(fault)});
}

void Sandbox::breakHandler(Command broken) {
    // The check runs on a serving thread, but always under the server's lock, as `access` does.
    access([=](Game& game, Release&) {
        // `armed` lives in the stored lambda, hence `mutable`. The check stays installed after it
        // has fired but lets later runs pass.
        game.setHandlerCheck([=, armed = true](Command ran) mutable {
            if (!armed || ran != broken) return;
            armed = false;
            throw std::runtime_error(
                fmt::format("the handler of {}/{} broke, as the test asked", broken.action, broken.type));
        });
    });
}

void Sandbox::setFaultSource(std::function<Fault(const Request&)> source) {
    const std::lock_guard lock(mutex_);
    faultSource_ = std::move(source);
}

int Sandbox::heldCount() const {
    const std::lock_guard lock(mutex_);
    return held_;
}

void Sandbox::releaseHeld() {
    const std::lock_guard lock(mutex_);
    held_ = 0;
    // A counter rather than a flag, so that one release frees the replies held now and not those
    // held later. A reply held while the count is 2 leaves once it is 3; one held after that waits
    // for the next release.
    ++releases_;
    released_.notify_all();
}

std::vector<std::string> Sandbox::paths() const {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> paths;
    for (const auto& request : requests_) paths.push_back(request.path);
    return paths;
}

std::vector<Value> Sandbox::envelopes() const {
    const std::lock_guard lock(mutex_);
    std::vector<Value> envelopes;
    for (const auto& request : requests_) {
        if (request.path == Server::kGamePath) envelopes.push_back(envelopeOf(request));
    }
    return envelopes;
}

std::vector<Command> Sandbox::commands() const {
    // Takes no lock itself: envelopes() locks mutex_, which is not recursive, and returns copies
    // that can be read freely.
    std::vector<Command> sent;
    for (const auto& envelope : envelopes()) {
        for (const auto& command : envelope["commands"].items()) sent.push_back(commandOf(command));
    }
    return sent;
}

Value Sandbox::lastParam(Command asked) const {
    Value param;
    for (const auto& envelope : envelopes()) {
        for (const auto& command : envelope["commands"].items()) {
            // Goes on after a match, so that a later one overwrites it and the last remains.
            if (commandOf(command) == asked) param = command["data"]["param"];
        }
    }
    return param;
}

void Sandbox::forgetRequests() {
    const std::lock_guard lock(mutex_);
    requests_.clear();
}

void Sandbox::setTable(const std::string& name, Value data) {
    access([&](Game& game, Release&) { game.content().setTable(name, data); });
}

void Sandbox::editRow(const std::string& table, int id, const Value& fields) {
    access([&](Game& game, Release&) {
        auto rows = game.content().table(table);
        const auto found = std::ranges::find(rows.items(), id, [](const Value& row) { return row["id"].toInt(); });
        // For an unknown id the index is one past the last row. The null row found there is given
        // the id first and so becomes a new row.
        auto& row = rows.editItem(found - rows.items().begin());
        if (row.isNull()) row.set("id", id);
        for (const auto& [field, value] : fields.members()) row.set(field, value);
        game.content().setTable(table, rows);
    });
}

void Sandbox::editRule(const std::string& key, const Value& fields) {
    access([&](Game& game, Release&) {
        auto rule = game.content().rule(key);
        for (const auto& [field, value] : fields.members()) rule.set(field, value);
        game.content().setRule(key, rule);
    });
}

Value Sandbox::row(const Value& id) {
    Value row;
    access([&](Game& game, Release&) { row = game.content().row(id); });
    return row;
}

std::string Sandbox::createRole(const std::string& name) {
    // Two commands are needed: the first, sent without a session, yields the session under which
    // the second makes the role.
    const auto session = send({}, VeyraRpcTypes::UR_Type_CreateRole)["result"][0];
    if (!send(session, VeyraRpcTypes::RR_Type_Create, {{"name", name}})["result"][0].truthy())
        throw std::runtime_error("no role " + name);
    return session.toText();
}

// Builds the envelope that commandOf() and envelopeOf() read, but hands it to the game directly.
// It thus bypasses intercept(): scripted faults neither affect it nor are used up by it.
Value Sandbox::send(const Value& session, Command asked, const Value& param) {
    const Value command{{"action", asked.action}, {"data", {{"param", param}, {"type", asked.type}}}};
    const Value envelope{
        {"commands", Value::array({command})}, {"platform", "Develop"}, {"server", "s1"}, {"session", session}};
    Value reply;
    access([&](Game& game, Release&) { reply = game.handle(toJson(envelope), std::floor(now())); });
    return reply;
}

Role Sandbox::role() {
    std::optional<Role> copy;
    editRole([&](Role& role) { copy = role; });
    return *copy;
}

void Sandbox::editRole(const std::function<void(Role&)>& change) {
    access([&](Game& game, Release&) {
        // Needs a role to have been made before.
        const auto [account, server] = game.saves().newestRole().value();
        Role role(game.content(), game.saves().loadRole(account, server));
        change(role);
        // Reached only if `change` returns normally; when it throws, the saved role stays as it
        // was.
        game.saves().saveRole(account, server, role.state());
    });
}

Fault Sandbox::takeFault(const Request& request) {
    const std::lock_guard lock(mutex_);
    // Recorded before a fault is chosen, so that dropped and refused requests show up in paths()
    // and envelopes() too.
    requests_.push_back(request);
    const auto scripted = std::ranges::find_if(faults_, [&](const auto& entry) { return entry.matches(request); });
    // The source is called with mutex_ held, so it must not call methods that lock it, such as
    // heldCount() or failNext().
    if (scripted == faults_.end()) return faultSource_ ? faultSource_(request) : Fault();
    // Copied before erase() destroys the entry.
    auto fault = scripted->fault;
    faults_.erase(scripted);
    return fault;
}

Response Sandbox::intercept(const Request& request, const std::function<Response()>& serve) {
    const auto fault = takeFault(request);
    if (fault.kind == Fault::Kind::Drop) return {.cutOff = true};
    if (fault.kind == Fault::Kind::Replace) return {fault.status, fault.body};
    if (fault.kind == Fault::Kind::Refuse) {
        // One false for each command, so that the results match the batch: three commands get
        // three.
        const auto results = Value::array(std::vector<Value>(envelopeOf(request)["commands"].size(), false));
        return {.body = toJson({{"errorId", static_cast<int>(fault.why)}, {"result", results}})};
    }

    // Runs without mutex_ held, so other requests can be recorded meanwhile. From here on the
    // server has done its work, and the faults below touch only the reply.
    auto response = serve();
    if (fault.kind == Fault::Kind::Rewrite) fault.rewrite(response.body);
    if (fault.kind == Fault::Kind::Lose) response.cutOff = true;
    if (fault.kind == Fault::Kind::Hold) {
        std::unique_lock lock(mutex_);
        ++held_;
        // `since` is the number of releases on entry, read under the lock, so a release cannot
        // slip in between counting this reply as held and waiting.
        released_.wait(lock, [this, since = releases_] { return stopping_ || releases_ != since; });
    }
    return response;
}

}
