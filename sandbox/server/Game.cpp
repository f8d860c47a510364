/*
 * Answers one posted batch of commands with one reply. `handle` guards the batch and turns
 * failures into error replies, `runOnce` replays the stored reply of a repeated post, and
 * `runBatch` loads the role, runs the commands in order on a shared `Call`, then saves the role
 * and reports what changed. A refused command undoes only itself, while any other exception fails
 * the whole batch.
 */
#include "sandbox/server/Game.h"

#include <cstdio>

#include "protocol/VeyraRpcAcitions.h"
#include "sandbox/server/Changes.h"
#include "sandbox/server/Features.h"
#include "sandbox/server/Upkeep.h"
#include "support/Json.h"

namespace veyra::sandbox {
namespace {

constexpr std::size_t kMostCommands = 30;

Value refusedReply(Refusal refusal) {
    return {{"errorId", static_cast<int>(refusal)}, {"result", Value::array()}};
}

}

Game::Game(const std::string& contentFolder, const std::string& savesPath, std::uint64_t seed)
    : content_(contentFolder), saves_(savesPath), commands_(allCommands()), random_(seed) {}

Value Game::handle(std::string_view envelopeText, double now) {
    const auto envelope = parseJson(envelopeText).valueOr({});
    // This answer stands if the text does not parse, `commands` is not a list or the list is too
    // long.
    auto reply = refusedReply(Refusal::MalformedRequest);
    if (envelope["commands"].isArray() && envelope["commands"].size() <= kMostCommands) {
        try {
            saves_.transaction([&] { reply = runOnce(envelope, now); });
        } catch (const std::exception& error) {
            std::fprintf(stderr, "sandbox: %s\n", error.what());
            reply = refusedReply(Refusal::ServerFault);
        } catch (Refusal refusal) {
            reply = refusedReply(refusal);
        }
    }
    // Set after `runOnce` has stored its reply, so a replayed reply also carries the current time.
    reply.set("servertime", now);
    return reply;
}

Value Game::runOnce(const Value& envelope, double now) {
    // A client posts a batch again when its reply was lost, and the reply is kept in the same transaction as what the
    // batch changed, so that the second post charges nothing. A batch without a serial runs every time.
    const auto& serial = envelope["serial"];
    if (!serial.isText() || serial.toText().empty()) return runBatch(envelope, now);
    const auto session = envelope["session"].toText();
    const auto commands = toJson(envelope["commands"]);
    // The lookup comes before the role is loaded, so a repeated post runs no handler and no
    // upkeep.
    if (auto stored = saves_.storedReply(session, serial.toText(), commands); stored.isObject()) return stored;
    auto reply = runBatch(envelope, now);
    saves_.storeReply(session, serial.toText(), commands, reply);
    return reply;
}

Value Game::runBatch(const Value& envelope, double now) {
    Call call{.now = now,
              .content = content_,
              .saves = saves_,
              .random = [this] { return static_cast<double>(random_() >> 11) * 0x1p-53; },
              .server = envelope["server"].toText(),
              .platform = envelope["platform"].toText(),
              .account = saves_.accountOf(envelope["session"].toText())};
    if (const auto state = call.account ? saves_.loadRole(*call.account, call.server) : Value(); state.isObject()) {
        // Upkeep runs before the first command, so handlers see a role that is already brought up
        // to `now`.
        catchUp(call.loadedRole.emplace(content_, state), now);
    }

    Value reply;
    auto results = Value::array();
    for (const auto& command : envelope["commands"].items()) results.push(runCommand(command, call, reply));
    reply.set("result", results);

    if (const auto& role = call.loadedRole) {
        saves_.saveRole(*call.account, call.server, role->state());
        // The comparison is with the state the client is known to have, not with the start of one
        // command, so the batch yields a single change block.
        if (auto changes = changesBetween(role->known(), role->state()); changes.size() > 0) reply.set("ac", changes);
        reply.set("nmc", role->get(section::Private, "waitingMail").size());
    }
    return reply;
}

Value Game::runCommand(const Value& command, Call& call, Value& reply) {
    // The inner transaction covers the saves but not the role in memory, so a copy is kept to put
    // back on refusal.
    const auto roleBefore = call.loadedRole;
    try {
        const auto& action = command["action"];
        const auto& data = command["data"];
        // The user lookup alone travels without the parameter wrapper.
        if (action == VeyraRpcAcitions::USER_REGIST && data.isObject() && !data.has("param") && data.has("uid")) {
            call.param = data;
            return lookUpUsers(call);
        }
        require(action.isNumber() && data["type"].isNumber() && data["param"].isObject(), Refusal::MalformedRequest);
        const Command asked{action.toInt(), data["type"].toInt()};
        const auto* handler = findIn(commands_, asked);
        require(handler != nullptr, Refusal::UnknownCommand);

        Value result;
        call.param = data["param"];
        saves_.transaction([&] {
            result = (*handler)(call);
            // The check runs inside the transaction, so what it throws is treated like a failure
            // of the handler itself.
            if (handlerCheck_) handlerCheck_(asked);
        });
        return result;
    } catch (Refusal refusal) {
        call.loadedRole = roleBefore;
        // The first refusal's code is kept, and later commands still run. The false below fills
        // this command's place, so results stay in line with the commands.
        if (!reply.has("errorId")) reply.set("errorId", static_cast<int>(refusal));
        return false;
    }
}

}
