#include "net/ServerTime.h"

#include <fmt/core.h>

#include <cmath>

#include "support/Numbers.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

constexpr double kTickSeconds = 1;
constexpr int kSecondsPerDay = 86400;

}

ServerTime& ServerTime::instance() {
    return singleton<ServerTime>();
}

double ServerTime::getLocalTimeStamp() {
    return std::trunc(wallClockMs() / 1000);
}

std::string ServerTime::transformFormatDateTime(double milliseconds) {
    const int remainder = toInt32(std::fmod(std::floor(milliseconds / 1000), kSecondsPerDay));
    const int seconds = (remainder + kSecondsPerDay) % kSecondsPerDay;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void ServerTime::changeServerTime(double seconds) {
    offset_ = std::trunc(seconds) - getLocalTimeStamp();
}

void ServerTime::commit() {
    timeInterval_.cancel();
    timeInterval_ = runtimeClock().repeatCall(this, kTickSeconds, 0, [this] { ticked_.emit(); });
    dispatchEvent(kComplete);
}

void ServerTime::release() {
    ticked_.clear();
    timeInterval_.cancel();
}

}
