#pragma once

#include <string>
#include <vector>

#include "platform/Time.h"
#include "support/Callback.h"
#include "support/Queue.h"

namespace veyra {

/// The server's clock, kept as an offset from the device's, and the one-second tick that countdowns follow.
/// As a start-up step it starts the tick.
class ServerTime : public IQueue {
public:
    static ServerTime& instance();

    /// The device's clock in whole seconds since 1970.
    static double getLocalTimeStamp();
    /// A duration as "hh:mm:ss" on a 24-hour clock, so it wraps at a day.
    static std::string transformFormatDateTime(double milliseconds);

    /// Whole seconds since 1970. It is the device's time until a reply has told the server's.
    double serverTime() const { return lastServerTime_ = getLocalTimeStamp() + offset_; }
    /// What serverTime() gave when it was last read; 0 before that.
    double lastServerTime() const { return lastServerTime_; }
    double serverTimeMs() const { return serverTime() * 1000; }
    /// The server's time in the device's time zone.
    LocalDate serverTimeDate() const { return LocalDate::at(serverTimeMs()); }
    void changeServerTime(double seconds);

    /// Calls the function once a second of the runtime's clock, until it is removed or its owner is gone. A function
    /// added twice runs twice a tick.
    void add(Owner owner, std::function<void()> function);
    /// Takes out the function of that owner that was added first; with none, nothing changes. One taken out during a
    /// tick still has its call in that tick, as one added then waits for the next.
    void remove(const Object* owner);

    void commit() override;
    /// The tick's repeated call on the runtime's clock; inactive before commit() and after release().
    static const JobHandle& timeInterval() { return timeInterval_; }
    /// Stops the tick and forgets its functions. The offset stays.
    void release();

    /// The seconds until the role's next point of stamina, 0 while it is full. The points that have come due since
    /// the server last told are added to the role meanwhile. 0 while there is no role.
    int getVigorTime() const { return vigorTime_ ? vigorTime_() : 0; }
    /// How the role answers getVigorTime(). The data layer sets it, for the clock can't see the role.
    static void setVigorTime(int (*vigorTime)()) { vigorTime_ = vigorTime; }

private:
    static inline int (*vigorTime_)() = nullptr;
    static inline JobHandle timeInterval_;

    double offset_ = 0;
    mutable double lastServerTime_ = 0;
    std::vector<Callback<>> ticks_;
    int releases_ = 0;

    void tick() const;
};

}
