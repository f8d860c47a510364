#include "net/PostAdapter.h"

#include "platform/Http.h"
#include "support/Json.h"

namespace veyra {
namespace {

constexpr auto kEnvelopeField = "jsondata";

Result<Value> readReply(const Http::Reply& body) {
    if (!body) return body.error();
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
