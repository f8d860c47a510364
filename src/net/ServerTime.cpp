/*
 * Derives the server's time from the device's clock and an offset, and runs the registered
 * functions from one repeating call. commit() starts that call, and release() ends it and empties
 * the list.
 */
#include "net/ServerTime.h"

#include <fmt/core.h>

#include <algorithm>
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
    // A negative duration leaves a negative remainder, which the added day brings back into range:
    // -1000 ms gives -1, then 86399, shown as 23:59:59.
    const int seconds = (remainder + kSecondsPerDay) % kSecondsPerDay;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void ServerTime::changeServerTime(double seconds) {
    // Both sides are whole seconds, so the offset is too: told 1000.7 while the device reads 990,
    // it becomes 10.
    offset_ = std::trunc(seconds) - getLocalTimeStamp();
}

void ServerTime::commit() {
    timeInterval_.cancel();
    timeInterval_ = runtimeClock().repeatCall(this, kTickSeconds, 0, [this] { tick(); });
    dispatchEvent(kComplete);
}

void ServerTime::add(Owner owner, std::function<void()> function) {
    std::erase_if(ticks_, [](const Callback<>& callback) { return !callback; });
    ticks_.emplace_back(std::move(owner), std::move(function));
}

void ServerTime::remove(const Object* owner) {
    const auto first =
        std::ranges::find_if(ticks_, [&](const Callback<>& callback) { return callback.owner().is(owner); });
    if (first != ticks_.end()) ticks_.erase(first);
}

// The functions of the list as the tick begins, each once; but a re-login ends the tick of the login before.
void ServerTime::tick() const {
    // A callback may call add(), remove() or release(), so the loop walks a copy of the list, and
    // a changed count stops it.
    const auto login = releases_;
    for (const auto& callback : std::vector(ticks_)) {
        if (releases_ != login) return;
        callback();
    }
}

void ServerTime::release() {
    ++releases_;
    ticks_.clear();
    timeInterval_.cancel();
}

}
