/*
 * Advances a list of jobs by scaled time, and bears jobs that add, end or advance others
 * meanwhile. Ending a job only clears its owner; the entry stays in `jobs_` until the outermost
 * `advanceTime` sweeps it out. Searches and counts therefore pass over ended jobs.
 */
#include "platform/Juggler.h"

#include <algorithm>

namespace veyra {
namespace {

class RepeatedCall final : public Job {
public:
    RepeatedCall(Owner owner, double interval, int count, std::function<void()> function)
        : Job(std::move(owner)), function_(std::move(function)), interval_(interval), callsLeft_(count) {}

    void advance(double seconds) override {
        time_ += seconds;
        // Time left over carries on: with an interval of 0.1, a tick of 0.25 makes two calls and
        // keeps 0.05. `active()` is asked again each round, as the function may cancel its own
        // job. The negated comparison also lets a NaN interval in, which then calls once a tick.
        while (active() && !(time_ + kTolerance < interval_)) {
            time_ -= interval_;
            // A count of 0 or less is never counted down, so the calls go on until the job is
            // ended.
            if (callsLeft_ > 0) {
                --callsLeft_;
                if (callsLeft_ == 0) finish();
            }
            if (function_) function_();
            // Without a real interval the loop would never end, so such a call comes once a tick.
            if (!(interval_ >= kShortestInterval)) break;
        }
    }

private:
    static constexpr double kShortestInterval = 1e-4;

    std::function<void()> function_;
    double interval_;
    double time_ = 0;
    int callsLeft_;
};

class TickCall final : public Job {
public:
    TickCall(Owner owner, std::function<void(double)> function, const Animatable* object = nullptr)
        : Job(std::move(owner)), function_(std::move(function)), object_(object) {}

    void advance(double seconds) override { function_(seconds); }
    const Animatable* object() const { return object_; }

private:
    std::function<void(double)> function_;
    // Compared for identity only; null for a plain `everyTick` call.
    const Animatable* object_;
};

bool animates(const Job& job, const Animatable* object) {
    const auto* call = dynamic_cast<const TickCall*>(&job);
    // The activity check is needed because `object_` remains set after `finish`. `tweens` goes by
    // the owner, which `finish` clears.
    return call && call->object() == object && call->active();
}

bool tweens(const Job& job, const Object* target) {
    return job.owner().is(target) && dynamic_cast<const Tween*>(&job);
}

}

void Juggler::advanceTime(double seconds) {
    // Keeps this clock alive if a job drops the last other reference to it.
    const auto self = refOf(this);
    const double scaled = seconds * playSpeed;
    ++ticksUnderWay_;
    // The count is taken beforehand, so jobs added during the pass wait for the next tick.
    // Indexing survives a reallocation of `jobs_`, which iterators would not.
    for (std::size_t index = 0, count = jobs_.size(); index < count; ++index) {
        auto& job = *jobs_[index];
        // The lock holds the owner through the call. A job whose owner has died is skipped and
        // swept out below.
        if (const auto owner = job.owner().lock()) job.advance(scaled);
    }
    // A nested call must not erase entries, since the outer loop still indexes them.
    if (--ticksUnderWay_ > 0) return;

    // Ended jobs die after the list is whole again, because what they captured may use this clock as it goes.
    std::vector<Ref<Job>> ended;
    for (auto& job : jobs_) {
        if (!job->active()) ended.push_back(std::move(job));
    }
    std::erase(jobs_, nullptr);
}

void Juggler::addAnimatable(Owner owner, Animatable* object) {
    if (contains(object)) return;
    // The job holds a bare pointer and uses it while the owner lives, so the object must last as
    // long as the owner or be removed first.
    start(make<TickCall>(std::move(owner), std::bind_front(&Animatable::advanceTime, object), object));
}

void Juggler::remove(const Animatable* object) {
    for (const auto& job : jobs_) {
        // Without the null check, removing null would end the `everyTick` jobs, whose object is
        // null.
        if (object && animates(*job, object)) job->finish();
    }
}

bool Juggler::contains(const Animatable* object) const {
    return std::ranges::any_of(jobs_, [&](const auto& job) { return animates(*job, object); });
}

void Juggler::removeTweens(const Object* target) {
    for (const auto& job : jobs_) {
        if (tweens(*job, target)) job->finish();
    }
}

bool Juggler::containsTweens(const Object* target) const {
    return std::ranges::any_of(jobs_, [&](const auto& job) { return tweens(*job, target); });
}

JobHandle Juggler::delayCall(Owner owner, double seconds, std::function<void()> function) {
    // A delay of 0 runs at the next tick, not inside this call.
    return repeatCall(std::move(owner), seconds, 1, std::move(function));
}

JobHandle Juggler::repeatCall(Owner owner, double interval, int count, std::function<void()> function) {
    return start(make<RepeatedCall>(std::move(owner), interval, count, std::move(function)));
}

JobHandle Juggler::everyTick(Owner owner, std::function<void(double)> function) {
    return start(make<TickCall>(std::move(owner), std::move(function)));
}

void Juggler::purge() {
    // Only marks the jobs, so a running job may call it; the next `advanceTime` drops them.
    for (const auto& job : jobs_) job->finish();
}

std::size_t Juggler::activeCount() const {
    return std::ranges::count_if(jobs_, &Job::active);
}

JobHandle Juggler::start(Ref<Job> job) {
    return JobHandle(jobs_.emplace_back(std::move(job)));
}

}
