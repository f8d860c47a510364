/*
 * Runs a trial of its channel: login sets the SDK up with the app id and key, asks it to log in
 * and reports completion at once, while a payment asks for a fixed number of coins.
 */
#include "net/channel/PlatformND.h"

#include <fmt/core.h>

#include "net/Settings.h"
#include "platform/Time.h"
#include "platform/sdk/NdSdk.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr int kNoFlags = 0;
constexpr int kNoVersionCheck = 0;
constexpr int kTestCoins = 2;
constexpr std::size_t kSerialsPerMillisecond = 1'000'000;

}

PlatformND& PlatformND::instance() {
    return singleton<PlatformND>();
}

void PlatformND::login() {
    const auto& keys = Settings::instance().nd;
    auto& sdk = singleton<NdSdk>();
    sdk.initialize(keys.numericAppId(), keys.appKey, kNoVersionCheck);
    sdk.login(kNoFlags);
    dispatchEvent(kComplete);
}

void PlatformND::pay(const std::string&, int) {
    // The serial joins the clock's milliseconds, written without decimals, to a random index, so
    // two payments in one millisecond are unlikely to share it.
    const auto serial = fmt::format("{:.0f}-{}", wallClockMs(), randomIndex(kSerialsPerMillisecond));
    singleton<NdSdk>().payForCoin(serial, kTestCoins);
}

}
