/*
 * Runs the sandbox server as a command-line program: it reads pairs of name and value into the
 * options, starts the server, prints its address and sleeps until a stop signal arrives. The
 * server lives inside the try block, so it is destroyed before the program ends. The exit status
 * is 2 for bad arguments, 1 for a standard exception and 0 after a signal.
 */
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <ctime>

#include "sandbox/server/Server.h"

namespace {

using veyra::sandbox::Server;

bool readArguments(std::span<char*> arguments, Server::Options& options) {
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name == "--content") {
            options.contentFolder = arguments[1];
        } else if (name == "--saves") {
            options.savesPath = arguments[1];
        } else if (name == "--port") {
            options.port = veyra::Value(arguments[1]).toInt();
        } else {
            return false;
        }
    }
    // A name left without its value fails here, as does a missing content folder.
    return arguments.empty() && !options.contentFolder.empty();
}

}

int main(int count, char** arguments) {
    Server::Options options{.seed = std::random_device()(),
                            .clock = [] { return static_cast<double>(std::time(nullptr)); }};
    if (!readArguments({arguments + 1, arguments + count}, options)) {
        fmt::print(stderr, "usage: veyra-sandbox --content FOLDER [--saves FILE] [--port NUMBER]\n");
        return 2;
    }

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const Server server(options);
        fmt::print("listening on {}\n", server.address());
        // Output to a pipe is usually buffered, so without the flush a reader might not see the
        // address while the server runs.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "veyra-sandbox: {}\n", error.what());
        return 1;
    }
}
