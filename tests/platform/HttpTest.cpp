/*
 * Sends requests from the Http singleton to a small server on a thread of its own, which answers
 * on the loopback address. Nothing is answered inside get() or post(); the handlers run while
 * settle() waits and steps the frame loop, and record() collects their results in order. The
 * server's requests() ends its thread, so it is called after settle().
 */
#include "platform/Http.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/FrameLoop.h"
#include "tests/platform/PlatformFixture.h"

namespace veyra {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace std::string_literals;

// The status may carry further header lines after a line break, as the redirects below do. The
// length counts bytes, so a body with a NUL in it arrives whole.
std::string httpReply(std::string_view status, std::string_view body) {
    return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body);
}

/// Answers one connection after the other with the bytes it was given, and then refuses.
class CannedServer {
public:
    explicit CannedServer(std::vector<std::string> replies) {
        // The port stays zero, so the system picks a free one, and getsockname() reads it back for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(socket_, SOMAXCONN);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
        // Started last, when the socket already listens and the URL is set, so a client may
        // connect as soon as the constructor returns.
        thread_ = std::thread([this, replies = std::move(replies)] { serve(replies); });
    }

    ~CannedServer() {
        // Joins the thread first, so that it can't be waiting on the descriptor when that is
        // closed.
        requests();
        close(socket_);
    }

    const std::string& url() const { return url_; }

    /// Stops serving.
    const std::vector<std::string>& requests() {
        // The shutdown wakes a thread that is still blocked in accept(), which then returns an
        // error and ends serve(). After the join the list can be read without a lock.
        shutdown(socket_, SHUT_RDWR);
        if (thread_.joinable()) thread_.join();
        return requests_;
    }

private:
    void serve(const std::vector<std::string>& replies) {
        for (const std::string& reply : replies) {
            const int client = accept(socket_, nullptr, nullptr);
            if (client < 0) return;
            std::string request(4096, '\0');
            // A failed recv() returns -1, which is raised to 0 and recorded as an empty request.
            request.resize(std::max<ssize_t>(recv(client, request.data(), request.size(), 0), 0));
            requests_.push_back(request);
            // Without MSG_NOSIGNAL, a client that has already hung up would end the whole test
            // process with SIGPIPE.
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
        // Later connections are refused at once instead of waiting in the queue for an accept()
        // that never comes.
        shutdown(socket_, SHUT_RDWR);
    }

    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
    std::string url_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

class HttpTest : public testing::PlatformFixture {
protected:
    // Turns both outcomes into one string, with "failed " before an error's message, so a test can
    // match them in one list.
    Http::Handler record() {
        return
            [this](const Http::Reply& reply) { replies_.push_back(reply.valueOr("failed " + reply.error().message)); };
    }

    void settle() {
        // A handler may start another request, as the form test does, so this goes on until none
        // is left.
        while (http_.busy()) {
            http_.waitForActivity(100);
            FrameLoop::instance().step();
        }
    }

    Http& http_ = Http::instance();
    std::vector<std::string> replies_;
};

TEST_F(HttpTest, GetsBytesAndPostsAForm) {
    // Three replies serve two requests, because the redirect takes a connection of its own and its
    // reply never reaches the handler.
    CannedServer server(
        {httpReply("302 Found\r\nLocation: /moved", ""), httpReply("200 OK", "a\0b"s), httpReply("200 OK", "done")});
    http_.get(server.url(), lifetime_, [&](const Http::Reply& reply) {
        record()(reply);
        http_.post(server.url(), {{"jsondata", R"({"a":"1 & 2+"})"}}, lifetime_, record());
    });
    settle();
    EXPECT_THAT(replies_, ElementsAre("a\0b"s, "done"));
    // In the form a space becomes %20, an ampersand %26 and a plus %2B, so the value can't be
    // split or misread when it is decoded.
    EXPECT_THAT(server.requests(), ElementsAre(StartsWith("GET / "), StartsWith("GET /moved "),
                                               EndsWith("\r\n\r\njsondata=%7B%22a%22%3A%221%20%26%202%2B%22%7D")));
}

TEST_F(HttpTest, EveryFailureArrivesLaterAsAnErrorThatNamesTheAddress) {
    const std::string secret = "file://" + folder_.write("secret", "local");
    CannedServer server({httpReply("404 Not Found", "a page"), "", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut",
                         httpReply("302 Found\r\nLocation: " + secret, "")});
    const std::string& served = server.url();
    // The five served requests meet a 404, a connection closed without a reply, a body of 3 bytes
    // where 9 were promised, a redirect to a local file and, with the replies used up, a refused
    // connection. The error names the address asked for, not the redirect's target.
    for (const std::string& url : {served, served, served, served, served, secret, ""s, "http://bad host/"s}) {
        replies_.clear();
        http_.get(url, lifetime_, record());
        EXPECT_TRUE(replies_.empty());
        settle();
        EXPECT_THAT(replies_, ElementsAre(StartsWith("failed " + url)));
    }
}

TEST_F(HttpTest, ADroppedRequestOrOneWhoseOwnerWentIsNotAnswered) {
    std::optional<Lifetime> screen(std::in_place);
    // Filled in after the first request is made, which is in time because that handler runs no
    // earlier than settle().
    Http::RequestId second = 0;
    http_.get("first:", lifetime_, [&](const Http::Reply& reply) {
        record()(reply);
        http_.cancel(second);
    });
    second = http_.get("second:", lifetime_, record());
    http_.cancel(http_.get("dropped:", lifetime_, record()));
    http_.get("orphan:", *screen, record());
    // The owner goes while its request is still waiting, so the handler must not run.
    screen.reset();
    settle();
    EXPECT_THAT(replies_, ElementsAre(HasSubstr("first:")));
}

}
}
