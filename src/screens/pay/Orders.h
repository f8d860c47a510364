#pragma once

#include <functional>

#include "support/Callback.h"
#include "support/Value.h"

/// The road of a purchase for real money, shared by the recharge packs and the month cards.
namespace veyra {

/// The id that the store channel gets: platform code, channel, server tag, the order's serial and the session, joined
/// by "_". It holds the session, so it is never logged.
std::string orderId(const Value& serial);

/// Asks the game server for an order serial at once, beside any batch on its way. The reply goes to `onSerial`.
void requestSerial(Owner owner, std::function<void(const Value& serial)> onSerial);

/// Hands the order of a serial to the store channel. A refused serial (false, 0 or the empty text) ends it. The server
/// credits what was bought, and the client learns of it only through the state changes of later replies.
void purchase(const Value& serial, double fee, const std::string& subject);

}
