#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sandbox/server/Game.h"

namespace veyra::sandbox {

struct Request {
    std::string path;
    /// The query's fields and those of a posted form.
    Value fields;
};

struct Response {
    int status = 200;
    std::string body;
    /// The connection is closed before the body has been sent.
    bool cutOff = false;
};

/// What the version service announces besides the tables.
struct Release {
    struct File {
        std::string version;
        std::string bytes;
    };

    std::string platformCode = "Develop";
    std::map<std::string, File> updatedFiles;
};

/// The publisher's side on one loopback port: the version service, the tables, updated files and the game server.
/// It serves from a small pool of threads of its own for as long as it lives.
class Server {
public:
    /// Stands between the network and the server, on a serving thread. It may wait, call `serve` or answer by itself.
    using Interceptor = std::function<Response(const Request&, const std::function<Response()>& serve)>;

    struct Options {
        std::string contentFolder;
        /// Empty keeps the saves in memory.
        std::string savesPath;
        /// 0 takes any free port.
        int port = 0;
        std::uint64_t seed = 0;
        /// Epoch seconds.
        std::function<double()> clock;
        Interceptor interceptor;
    };

    static constexpr std::string_view kVersionPath = "/zun_version/outConfig_1_0_3.php";
    static constexpr std::string_view kTablesPath = "/config/";
    static constexpr std::string_view kFilesPath = "/files/";
    static constexpr std::string_view kGamePath = "/game";

    /// Throws if the content or the saves cannot be read, or the port is taken.
    explicit Server(Options options);
    ~Server();

    int port() const;
    /// Ends in a slash.
    std::string address() const;

    /// Runs the work while no request is being served.
    void access(const std::function<void(Game&, Release&)>& work);

private:
    struct State;

    Response serve(const Request& request);
    Value versionReply() const;

    std::unique_ptr<State> state_;
};

}
