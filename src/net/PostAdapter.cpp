#include "net/PostAdapter.h"

#include <fmt/core.h>

#include "platform/Http.h"
#include "support/Json.h"

namespace veyra {
namespace {

constexpr auto kEnvelopeField = "jsondata";
/// Far more than any reply of the game, and little enough to be read without a pause.
constexpr std::size_t kLargestReply = 8 << 20;

Result<Value> readReply(const Http::Reply& body) {
    if (!body) return body.error();
    if (body->size() > kLargestReply) return Error{fmt::format("the reply has more than {} bytes", kLargestReply)};
    auto reply = parseJson(*body, "the reply");
    if (reply && !reply->isObject()) return Error{"the reply is not a JSON object"};
    return reply;
}

}

void PostAdapter::commit(const Value& envelope, Callback<const Result<Value>&> onReply) {
    Http::instance().post(gateway_, {{kEnvelopeField, toJson(envelope)}}, onReply.owner(),
                          [onReply](const Http::Reply& body) { onReply(readReply(body)); });
}

}
