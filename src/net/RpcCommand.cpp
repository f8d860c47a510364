#include "net/RpcCommand.h"

namespace veyra {
namespace {

/// The server begins a result with this to keep it from the callback.
constexpr std::string_view kSilentResult = "fcec";

}

RpcCommand::RpcCommand(int action, const Value& data, std::function<Value(const Value& result)> dto,
                       Callback<const Value&> callBack)
    : command{action, data["type"].toInt()},
      param(data.has("param") ? data["param"] : data),
      callBack(std::move(callBack)),
      bare(!data.has("param")),
      dto(std::move(dto)) {}

Value RpcCommand::data() const {
    if (bare) return param;
    return {{"param", param.isNull() ? Value::object() : param}, {"type", command.type}};
}

Value RpcCommand::toObject() const {
    return {{"action", action()}, {"data", data()}};
}

bool RpcCommand::onDone(const Value& result) const {
    if (!result.isText() || !result.toText().starts_with(kSilentResult)) callBack(dto ? dto(result) : result);
    // The listeners may let go of the command; the signal lasts until they return.
    const auto announce = commandSuccess;
    announce->emit({});
    return true;
}

}
