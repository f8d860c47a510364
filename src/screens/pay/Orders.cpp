#include "screens/pay/Orders.h"

#include <fmt/core.h>

#include "net/LoginRecord.h"
#include "net/RpcCommandManager.h"
#include "net/channel/PlatformPlugin.h"
#include "protocol/VeyraRpcTypes.h"

namespace veyra {

std::string orderId(const Value& serial) {
    const auto& login = LoginRecord::instance();
    return fmt::format("{}_{}_{}_{}_{}", login.platForm, login.channel, login.server, serial.toText(), login.session());
}

void requestSerial(Owner owner, std::function<void(const Value& serial)> onSerial) {
    auto& commands = RpcCommandManager::instance();
    commands.communicate(VeyraRpcTypes::UR_Type_Pay, Value::object(), std::move(owner), std::move(onSerial));
    commands.commit();
}

void purchase(const Value& serial, double fee, const std::string& subject) {
    if (!serial.truthy()) return;
    PlatformPlugin::instance().onPurchase({.itemId = orderId(serial), .fee = fee, .subject = subject});
}

}
