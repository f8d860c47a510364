#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/Timing.h"

namespace veyra {

/// The delayed calls of one battle, run in order of due time and then of scheduling. While a call runs, now() is its
/// due time, so what it schedules doesn't depend on where the frames fall.
class Timeline {
public:
    Micros now() const { return now_; }

    void after(Micros delay, std::function<void()> call);

    /// Runs the next call if it is due by `limit`. False if there was none.
    bool runNext(Micros limit);

    /// Lets time pass up to `time`, before which no call is due.
    void skipTo(Micros time) { now_ = time; }

private:
    struct Entry {
        Micros due;
        std::uint64_t order;
        std::function<void()> call;
    };

    static bool runsLater(const Entry& a, const Entry& b);

    std::vector<Entry> heap_;
    Micros now_ = 0;
    std::uint64_t scheduled_ = 0;
};

}
