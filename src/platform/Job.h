#pragma once

#include "support/Callback.h"

namespace veyra {

/// One thing that a clock runs: a tween, a delayed call or an animated object. It ends with its owner.
class Job {
public:
    explicit Job(Owner owner) : owner_(std::move(owner)) {}
    virtual ~Job() = default;

    /// The clock keeps the owner alive during this call.
    virtual void advance(double seconds) = 0;

    void finish() { owner_ = {}; }
    bool active() const { return owner_.alive(); }
    const Owner& owner() const { return owner_; }

protected:
    /// Frames add up with rounding errors: thirty sixtieths of a second must still count as half a second.
    static constexpr double kTolerance = 1e-9;

private:
    Owner owner_;
};

/// Lets a job be cancelled. It may outlive the job, and dropping it cancels nothing.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(const Ref<Job>& job) : job_(job) {}

    /// Ends the job without running its completion.
    void cancel() const {
        if (const auto job = job_.lock()) job->finish();
    }

    /// False from the moment that the job's completion or last call begins.
    bool active() const {
        const auto job = job_.lock();
        return job && job->active();
    }

private:
    WeakRef<Job> job_;
};

}
