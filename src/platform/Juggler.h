#pragma once

#include "platform/Tween.h"

namespace veyra {

/// An object that moves with a clock.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

/// An animation clock. It runs tweens, delayed and repeated calls and animated objects (other clocks among them) in the
/// order in which they were added, and keeps none of their owners alive. Anything may be added or removed during a
/// tick; what is added starts with the next one.
class Juggler : public Object, public Animatable {
public:
    /// Scales the time that everything on this clock sees.
    double playSpeed = 1;

    void advanceTime(double seconds) override;

    /// Advances the object on every tick until it is removed or gone. Adding it twice counts once.
    template <class T>
    void add(T* object) {
        addAnimatable(object, object);
    }
    void remove(const Animatable* object);
    bool contains(const Animatable* object) const;

    /// Starts a tween, which the result describes further. Several may run on one target.
    template <class T>
    TweenOf<T> tween(T* target, double seconds) {
        auto tween = make<Tween>(target, seconds);
        jobs_.push_back(tween);
        return {target, std::move(tween)};
    }
    template <class T>
    TweenOf<T> tween(const Ref<T>& target, double seconds) {
        return tween(target.get(), seconds);
    }

    /// Ends the target's tweens without their completions. Its delayed calls go on.
    void removeTweens(const Object* target);
    void removeTweens(const Ref<const Object>& target) { removeTweens(target.get()); }
    bool containsTweens(const Object* target) const;

    /// A delay of 0 calls on the next tick.
    JobHandle delayCall(Owner owner, double seconds, std::function<void()> function);
    /// Calls after every interval, several times a tick if the interval is short. A count of 0 is without end.
    JobHandle repeatCall(Owner owner, double interval, int count, std::function<void()> function);
    /// Calls once a tick with the time that has passed.
    JobHandle everyTick(Owner owner, std::function<void(double)> function);

    /// Ends everything on this clock.
    void purge();
    std::size_t activeCount() const;

private:
    void addAnimatable(Owner owner, Animatable* object);
    JobHandle start(Ref<Job> job);

    std::vector<Ref<Job>> jobs_;
    int ticksUnderWay_ = 0;
};

}
