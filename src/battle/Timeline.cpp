/*
 * Keeps the delayed calls in a heap ordered by runsLater(), which puts the earliest on top.
 */
#include "battle/Timeline.h"

#include <algorithm>

namespace veyra {

void Timeline::after(Micros delay, std::function<void()> call) {
    heap_.push_back({now_ + delay, scheduled_++, std::move(call)});
    std::push_heap(heap_.begin(), heap_.end(), runsLater);
}

bool Timeline::runNext(Micros limit) {
    if (heap_.empty() || heap_.front().due > limit) return false;
    std::pop_heap(heap_.begin(), heap_.end(), runsLater);
    // Taken out of the heap before it runs, since the call may schedule others and so reallocate
    // the vector.
    const Entry entry = std::move(heap_.back());
    heap_.pop_back();
    now_ = entry.due;
    entry.call();
    return true;
}

bool Timeline::runsLater(const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

}
