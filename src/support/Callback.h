#pragma once

#include <cassert>
#include <functional>

#include "support/Object.h"

namespace veyra {

/// Whom a callback belongs to. The callback is skipped once its owner is destroyed or has cancelled its callbacks,
/// so it may capture `this`. An Owner does not keep the object alive.
class Owner {
public:
    /// Nobody: a callback with this owner never runs.
    Owner() = default;

    Owner(const Object* object) : object_(object->weak_from_this()), generation_(object->generation_) {
        assert(!object_.expired() && "an object owns callbacks from init() until it is destroyed");
    }

    template <class T>
    Owner(const Ref<T>& object) : Owner(object.get()) {}

    /// Keeps the owner alive for the length of a call; empty if the call must be skipped.
    Ref<const Object> lock() const {
        auto object = object_.lock();
        return object && object->generation_ == generation_ ? object : nullptr;
    }

    bool alive() const { return lock() != nullptr; }
    bool is(const Object* object) const { return object && lock().get() == object; }

private:
    WeakRef<const Object> object_;
    std::uint32_t generation_ = 0;
};

/// Lets something that is not an Object (a test, a plain struct) own callbacks for as long as this member lives.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    operator Owner() const { return token_; }
    void cancelCallbacks() { token_->cancelCallbacks(); }

private:
    Ref<Object> token_ = make<Object>();
};

/// A function with its owner. Calling it does nothing if it is empty or the owner has gone.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    Callback(Owner owner, Function function)
        : owner_(std::move(owner)), function_(function ? make<Function>(std::move(function)) : nullptr) {}

    /// The function may destroy its owner, or this very callback: both last until it returns.
    void operator()(Args... args) const {
        const auto owner = owner_.lock();
        const auto function = function_;
        if (owner && function) (*function)(std::forward<Args>(args)...);
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return function_ && owner_.alive(); }
    const Owner& owner() const { return owner_; }

private:
    Owner owner_;
    Ref<const Function> function_;
};

}
