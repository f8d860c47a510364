/*
 * Runs transfers through libcurl's multi interface, on whichever thread calls `poll`. A request
 * belongs to `requests_` from `start` until `take` removes it, either to cancel it or to deliver
 * its reply. `poll` first notes which transfers ended and then calls their handlers, so handlers
 * may freely change the list.
 */
#include "platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "support/Log.h"
#include "support/Singleton.h"
#include "support/Text.h"

namespace veyra {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kConnectionsPerHost = 4;
constexpr long kStallSeconds = 60;
constexpr std::size_t kLargestBody = 128 << 20;

std::size_t appendBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes libcurl abort the transfer, which ends as an
    // error. A body of exactly the limit still passes.
    if (body.size() + count > kLargestBody) return 0;
    body.append(bytes, count);
    return count;
}

/// The user's own exceptions from the proxy, and this machine, which no proxy can reach for us.
std::string hostsWithoutProxy() {
    // Setting `CURLOPT_NOPROXY` overrides these variables, so their value has to be passed on. A
    // "*" goes alone, since libcurl takes it as a wildcard only when it is the whole text.
    const char* listed = std::getenv("no_proxy");
    if (!listed) listed = std::getenv("NO_PROXY");
    if (listed && std::string_view(listed) == "*") return listed;
    return fmt::format("localhost,127.0.0.1,::1,{}", listed ? listed : "");
}

}

// libcurl holds a pointer to `body`, so a request must stay at one address; it is kept behind a
// `unique_ptr`. `easy` is declared last and so is destroyed first, while `body` still exists.
struct Http::Request {
    Request(std::string address, Callback<const Reply&> done) : url(std::move(address)), handler(std::move(done)) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        // When a reused connection drops, libcurl silently sends the request again, which could buy something twice.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_WRITEFUNCTION, appendBody);
        set(CURLOPT_WRITEDATA, &body);
    }

    // `curl_easy_setopt` is variadic and converts nothing: numeric options must arrive as `long`,
    // hence 1L and the `long` constants. libcurl copies the string options set here, so
    // temporaries will do.
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    // Needs `outcome`, which `poll` sets, and works once, as it moves the body out. The transfer's
    // result is checked before the status, because a reply cut off halfway may still carry a 200.
    Reply takeReply() {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (*outcome != CURLE_OK) return Error{fmt::format("{}: {}", url, curl_easy_strerror(*outcome))};
        if (status / 100 != 2) return Error{fmt::format("{}: HTTP status {}", url, status)};
        return std::move(body);
    }

    RequestId id = 0;
    std::string url;
    Callback<const Reply&> handler;
    std::string body;
    std::optional<CURLcode> outcome;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

Http& Http::instance() {
    return singleton<Http>();
}

Http::Http() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The multi handle must go before libcurl's global state, so one deleter does both in that
    // order.
    multi_.reset(curl_multi_init(), [](CURLM* multi) {
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    });
    // Further requests to the same host wait inside libcurl for a free connection.
    curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
}

// Handles must leave the multi handle before it is cleaned up. Each round looks at the list afresh
// and removes its last request.
Http::~Http() {
    while (busy()) cancel(requests_.back()->id);
}

Http::RequestId Http::get(const std::string& url, Owner owner, Handler handler) {
    return start(std::make_unique<Request>(url, Callback<const Reply&>(std::move(owner), std::move(handler))));
}

Http::RequestId Http::post(const std::string& url, const Form& form, Owner owner, Handler handler) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : form) fields.push_back(percentEncode(name) + "=" + percentEncode(value));
    auto request = std::make_unique<Request>(url, Callback<const Reply&>(std::move(owner), std::move(handler)));
    // libcurl copies the joined text, which is gone after this statement. The option also turns
    // the request into a POST.
    request->set(CURLOPT_COPYPOSTFIELDS, join(fields, "&").c_str());
    return start(std::move(request));
}

void Http::cancel(RequestId request) {
    take(request);
}

void Http::poll() {
    if (!busy()) return;
    int count = 0;
    curl_multi_perform(multi_.get(), &count);

    // All are noted first, because a handler may start or cancel any request.
    std::vector<RequestId> ended;
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
        for (const auto& request : requests_) {
            if (request->easy.get() != message->easy_handle) continue;
            // Copied at once, as the message does not outlast later libcurl calls.
            request->outcome = message->data.result;
            ended.push_back(request->id);
        }
    }
    for (const RequestId id : ended) {
        // If A and B end together and A's handler cancels B, `take` finds no B and its handler
        // stays silent. The request has left the list before its handler runs, so `busy` no longer
        // counts it.
        if (const auto request = take(id)) request->handler(request->takeReply());
    }
}

void Http::waitForActivity(int milliseconds) {
    // With no transfer, libcurl would sleep for the whole time.
    if (busy()) curl_multi_poll(multi_.get(), nullptr, 0, milliseconds, nullptr);
}

// Only queues the transfer. Bytes move in `poll`, so a handler cannot run inside `get` or `post`.
// The first id is 1.
Http::RequestId Http::start(std::unique_ptr<Request> request) {
    request->id = ++lastId_;
    curl_multi_add_handle(multi_.get(), request->easy.get());
    requests_.push_back(std::move(request));
    return lastId_;
}

std::unique_ptr<Http::Request> Http::take(RequestId id) {
    const auto found = std::ranges::find(requests_, id, &Request::id);
    if (found == requests_.end()) return nullptr;
    auto request = std::move(*found);
    requests_.erase(found);
    // Must come before the caller destroys the request, which cleans up the easy handle.
    curl_multi_remove_handle(multi_.get(), request->easy.get());
    return request;
}

}
