#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "support/Callback.h"

namespace veyra {

/// Tells a member function from the others of its object. Lambdas have none.
class MethodId {
public:
    MethodId() = default;

    template <class Method>
    requires std::is_member_function_pointer_v<Method> MethodId(Method method) {
        static_assert(sizeof method <= sizeof words_);
        std::memcpy(words_.data(), &method, sizeof method);
    }

    bool operator==(const MethodId&) const = default;

private:
    std::array<std::uintptr_t, 2> words_{};
};

/// A list of owned listeners, called at once and in the order of connecting. A listener may connect, disconnect, emit
/// again or destroy the signal: one connected meanwhile waits for the next emit, one disconnected is not called.
/// A listener takes the signal's arguments or none.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) void connect(Owner owner, Function function,
                                                                        MethodId method = {}) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->callback; });
        if (method != MethodId{} && isConnected(owner.lock().get(), method)) return;
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            add({std::move(owner), std::move(function)}, method);
        } else {
            add({std::move(owner), [function = std::move(function)](Args...) mutable { function(); }}, method);
        }
    }

    /// Connecting the same method of the same object twice counts once.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void connect(T* owner, Method method) { connect(owner, std::bind_front(method, owner), method); }

    void disconnect(const Object* owner, MethodId method) {
        removeIf([&](const Slot& slot) { return slot.matches(owner, method); });
    }

    /// Disconnects every listener of that owner.
    void disconnect(const Object* owner) {
        removeIf([&](const Slot& slot) { return slot.callback.owner().is(owner); });
    }

    /// Disconnects the listener of that owner that was connected first, if there is one.
    void disconnectFirst(const Object* owner) {
        bool found = false;
        removeIf([&](const Slot& slot) { return !found && slot.callback.owner().is(owner) && (found = true); });
    }

    void clear() {
        removeIf([](const Slot&) { return true; });
    }

    bool isConnected(const Object* owner, MethodId method) const {
        for (const auto& slot : slots_) {
            if (slot->matches(owner, method)) return true;
        }
        return false;
    }

    bool empty() const {
        for (const auto& slot : slots_) {
            if (slot->callback) return false;
        }
        return true;
    }

    void emit(Args... args) const {
        for (const auto& slot : std::vector(slots_)) slot->callback(args...);
    }

    /// One step of a walk that, unlike emit(), also reaches the listeners connected while it goes: calls the first
    /// listener that `called` doesn't hold yet, after adding it there. False once every listener has been called.
    bool callNext(std::vector<std::shared_ptr<const void>>& called, Args... args) const {
        // A copy, which keeps the listener alive while it disconnects itself.
        for (const auto& slot : std::vector(slots_)) {
            const auto same = [&](const std::shared_ptr<const void>& done) { return done.get() == slot.get(); };
            if (!slot->callback || std::ranges::any_of(called, same)) continue;
            called.push_back(slot);
            slot->callback(args...);
            return true;
        }
        return false;
    }

private:
    struct Slot {
        Callback<Args...> callback;
        MethodId method;

        bool matches(const Object* owner, MethodId id) const { return method == id && callback.owner().is(owner); }
    };

    void add(Callback<Args...> callback, MethodId method) {
        slots_.push_back(make<Slot>(Slot{std::move(callback), method}));
    }

    template <class Test>
    void removeIf(Test test) {
        // The callbacks die last, because what they captured may use this signal as it goes.
        std::vector<Callback<Args...>> removed;
        for (const auto& slot : slots_) {
            if (test(*slot)) removed.push_back(std::exchange(slot->callback, {}));
        }
        std::erase_if(slots_, [](const auto& slot) { return !slot->callback; });
    }

    std::vector<Ref<Slot>> slots_;
};

}
