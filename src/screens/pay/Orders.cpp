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

void startOrder(Owner owner, double fee, std::string subject) {
    auto& commands = RpcCommandManager::instance();
    commands.communicate(
        VeyraRpcTypes::UR_Type_Pay, Value::object(), std::move(owner),
        [fee, subject = std::move(subject)](const Value& serial) {
            if (!serial.truthy()) return;
            PlatformPlugin::instance().onPurchase({.itemId = orderId(serial), .fee = fee, .subject = subject});
        });
    commands.commit();
}

}
