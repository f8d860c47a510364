#include "sandbox/server/Server.h"

#include <fmt/core.h>

// Connections that wait to be taken up, beyond those being served.
#define CPPHTTPLIB_LISTEN_BACKLOG 128
#include <httplib.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "support/Json.h"
#include "support/Zlib.h"

namespace veyra::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kTableSuffix = ".bin";
constexpr std::size_t kMostPostedBytes = 1 << 20;
/// Requests are served one at a time anyway, but a connection holds its thread while it is slow to send or to take the
/// reply. The client opens at most four connections to a host, so that many slow strangers still leave it room.
constexpr std::size_t kServingThreads = 32;
/// How long a connection may stay silent while a request is read or its reply written.
constexpr std::chrono::seconds kSilence{5};

Request requestOf(const httplib::Request& http, const std::string& form) {
    auto fields = http.params;
    httplib::detail::parse_query_text(form, fields);
    Request request{http.path};
    for (const auto& [name, text] : fields) request.fields.set(name, text);
    return request;
}

void send(const Response& response, httplib::Response& http) {
    constexpr const char* kBytes = "application/octet-stream";
    http.status = response.status;
    if (response.cutOff) {
        http.set_content_provider(1, kBytes, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    } else {
        http.set_content(response.body, kBytes);
    }
}

}

struct Server::State {
    explicit State(Options given)
        : options(std::move(given)), game(options.contentFolder, options.savesPath, options.seed) {}

    Options options;
    std::mutex mutex;
    Game game;
    Release release;
    httplib::Server http;
    std::thread listener;
};

Server::Server(Options options) : state_(std::make_unique<State>(std::move(options))) {
    const auto answer = [this](const Request& request) {
        const auto& intercept = state_->options.interceptor;
        return intercept ? intercept(request, [&] { return serve(request); }) : serve(request);
    };

    auto& http = state_->http;
    http.Get(".*", [answer](const auto& request, auto& response) { send(answer(requestOf(request, "")), response); });
    // The body is read here because the library's own form parser stops at 8 KiB, less than a full batch.
    http.Post(".*", [answer](const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader& read) {
        std::string form;
        if (!request.is_multipart_form_data())
            read([&](const char* bytes, std::size_t size) { return !form.append(bytes, size).empty(); });
        send(answer(requestOf(request, form)), response);
    });
    http.new_task_queue = [] { return new httplib::ThreadPool(kServingThreads); };
    http.set_payload_max_length(kMostPostedBytes);
    http.set_tcp_nodelay(true);
    http.set_read_timeout(kSilence);
    http.set_write_timeout(kSilence);
    // An idle connection would hold up stopping for seconds.
    http.set_keep_alive_max_count(1);
    // By default the library shares its port, and a second sandbox would quietly take half of the requests.
    http.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    auto& port = state_->options.port;
    const bool bound = port == 0 ? (port = http.bind_to_any_port(kLoopback)) > 0 : http.bind_to_port(kLoopback, port);
    if (!bound) throw std::runtime_error(fmt::format("port {} is in use", port));
    state_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

Server::~Server() {
    state_->http.stop();
    state_->listener.join();
}

int Server::port() const {
    return state_->options.port;
}

std::string Server::address() const {
    return fmt::format("http://{}:{}/", kLoopback, port());
}

void Server::access(const std::function<void(Game&, Release&)>& work) {
    const std::lock_guard lock(state_->mutex);
    work(state_->game, state_->release);
}

Response Server::serve(const Request& request) {
    const std::lock_guard lock(state_->mutex);
    std::string_view path = request.path;
    if (path == kVersionPath) return {.body = toJson(versionReply())};
    if (path == kGamePath) {
        const double now = std::floor(state_->options.clock());
        return {.body = toJson(state_->game.handle(request.fields["jsondata"].toText(), now))};
    }
    if (path.starts_with(kTablesPath) && path.ends_with(kTableSuffix)) {
        path.remove_prefix(kTablesPath.size());
        path.remove_suffix(kTableSuffix.size());
        if (const auto* table = findIn(state_->game.content().tables(), path))
            return {.body = zlibDeflate(toJson(table->data))};
    } else if (path.starts_with(kFilesPath)) {
        const std::string name(path.substr(kFilesPath.size()));
        if (const auto* file = findIn(state_->release.updatedFiles, name)) return {.body = file->bytes};
    }
    return {.status = 404, .body = "Not found"};
}

Value Server::versionReply() const {
    const auto& content = state_->game.content();
    const auto under = [this](std::string_view path) { return address() + std::string(path.substr(1)); };

    auto servers = Value::array();
    for (const auto& row : content.rows("server")) servers.push(row["id"]);
    auto fileVersions = Value::object();
    for (const auto& [name, file] : state_->release.updatedFiles) fileVersions.set(name, file.version);
    auto tableVersions = Value::object();
    for (const auto& [name, table] : content.tables())
        tableVersions.set(name + std::string(kTableSuffix), table.version);

    return {{"platForm", state_->release.platformCode},
            {"channel", "sandbox"},
            {"servers", servers},
            {"gameUrl", under(kGamePath)},
            {"pngUrl", under(kFilesPath)},
            {"configUrl", under(kTablesPath)},
            {"pngVersion", fileVersions},
            {"confVersion", tableVersions}};
}

}
