#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/Callback.h"
#include "support/Result.h"

namespace veyra {

/// Fetches over http and https, and nothing else, without blocking. Certificates are checked. A reply arrives from the
/// frame loop, never inside the call that asked for it, and no request is ever sent a second time by itself.
class Http {
public:
    /// The body of a 2xx reply. Any other status is an error, like a failed connection.
    using Reply = Result<std::string>;
    using Handler = std::function<void(const Reply&)>;
    using Form = std::vector<std::pair<std::string, std::string>>;
    /// Never 0, so that 0 can stand for no request.
    using RequestId = std::uint64_t;

    static Http& instance();
    Http();
    ~Http();

    RequestId get(const std::string& url, Owner owner, Handler handler);
    /// Posts the fields URL-encoded.
    RequestId post(const std::string& url, const Form& form, Owner owner, Handler handler);
    /// Drops a request: its handler is not called. One that has ended is ignored.
    void cancel(RequestId request);

    /// Whether any request is in flight.
    bool busy() const { return !requests_.empty(); }
    /// Moves the transfers on and calls the handlers of those that have ended. The frame loop does this.
    void poll();
    /// Sleeps until a transfer can move on, for at most that long in real time. A test that steps by hand calls it
    /// while busy(), so that virtual time does not run away from the server.
    void waitForActivity(int milliseconds);

private:
    struct Request;

    RequestId start(std::unique_ptr<Request> request);
    std::unique_ptr<Request> take(RequestId id);

    Ref<void> multi_;
    std::vector<std::unique_ptr<Request>> requests_;
    RequestId lastId_ = 0;
};

}
