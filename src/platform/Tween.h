#pragma once

#include <vector>

#include "platform/Job.h"
#include "platform/Transition.h"

namespace veyra {

/// A number of an object that a tween can move, given as two methods or two functions of the object:
/// `inline constexpr Property x{&DisplayObject::x, &DisplayObject::setX}`. Overrides are honoured.
template <class Getter, class Setter>
struct Property {
    Getter get;
    Setter set;
};

template <class Getter, class Setter>
Property(Getter, Setter) -> Property<Getter, Setter>;

/// Moves numbers of its target to their end values over a time. With none to move it is a wait.
class Tween : public Job {
public:
    Tween(Owner target, double seconds) : Job(std::move(target)), seconds_(seconds) {}

    void advance(double seconds) override;

private:
    template <class T>
    friend class TweenOf;

    struct Track {
        std::function<double()> get;
        std::function<void(double)> set;
        double end = 0;
        double start = 0;
    };

    void show(double ratio);

    std::vector<Track> tracks_;
    double seconds_;
    double time_ = 0;
    int passesLeft_ = 1;
    bool started_ = false;
    Transition transition_ = Transition::Linear;
    Callback<> onUpdate_;
    Callback<> onComplete_;
};

/// Describes the tween that Juggler::tween() has just started:
/// `clock.tween(box, 0.3).to(prop::y, 200).transition(Transition::EaseOut).onComplete(this, [this] { ... })`.
/// Start values are read when the delay is over.
template <class T>
class TweenOf {
public:
    TweenOf(T* target, Ref<Tween> tween) : target_(target), tween_(std::move(tween)) {}

    template <class Getter, class Setter>
    TweenOf& to(Property<Getter, Setter> property, double end) {
        tween_->tracks_.push_back({[target = target_, get = property.get] { return std::invoke(get, *target); },
                                   [target = target_, set = property.set](double v) { std::invoke(set, *target, v); },
                                   end});
        return *this;
    }

    /// Moves a plain field of the target.
    template <class Base>
    TweenOf& to(double Base::*field, double end) {
        return to(Property{field, [field](T& target, double value) { target.*field = value; }}, end);
    }

    /// Hands every value between two numbers to a function, which belongs to the target.
    TweenOf& between(double start, double end, std::function<void(double)> set) {
        tween_->tracks_.push_back({[start] { return start; }, std::move(set), end});
        return *this;
    }

    TweenOf& transition(Transition transition) {
        tween_->transition_ = transition;
        return *this;
    }

    TweenOf& delay(double seconds) {
        tween_->time_ = -seconds;
        return *this;
    }

    /// How many times it runs from the same start values; 0 is without end.
    TweenOf& repeatCount(int count) {
        tween_->passesLeft_ = count;
        return *this;
    }

    TweenOf& onUpdate(Owner owner, std::function<void()> function) {
        tween_->onUpdate_ = {std::move(owner), std::move(function)};
        return *this;
    }

    /// Skipped if the tween is cancelled or its target goes first.
    TweenOf& onComplete(Owner owner, std::function<void()> function) {
        tween_->onComplete_ = {std::move(owner), std::move(function)};
        return *this;
    }

    operator JobHandle() const { return JobHandle(tween_); }

private:
    T* target_;
    Ref<Tween> tween_;
};

}
