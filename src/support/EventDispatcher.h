#pragma once

#include <string>
#include <string_view>

#include "support/Signal.h"
#include "support/Value.h"

namespace veyra {

class EventDispatcher;

/// What a listener is told. Events with typed fields derive from it.
struct Event {
    std::string_view type;
    Value data;
    EventDispatcher* target = nullptr;         ///< Where the event began.
    EventDispatcher* currentTarget = nullptr;  ///< Whose listeners are being called.
};

/// An event's name with the struct that its listeners receive: `constexpr EventType<TouchEvent> kTouch{"touch"}`.
/// A name must always go with the same struct.
template <class E = Event>
struct EventType {
    std::string_view name;
};

/// Announces that a step, a load or an animation has ended.
inline constexpr EventType<> kComplete{"complete"};

/// An object that announces named events. Delivery follows Signal; sender and listener stay alive until it returns.
/// A listener is a lambda or a method of its owner, and takes the event or nothing.
class EventDispatcher : public Object {
public:
    template <class E, class Function>
    requires(!std::is_member_function_pointer_v<Function>) void addEventListener(EventType<E> type, Owner owner,
                                                                                 Function function,
                                                                                 MethodId method = {}) {
        auto listener = [function = std::move(function)]([[maybe_unused]] const Event& event) mutable {
            if constexpr (std::is_invocable_v<Function&, const E&>) {
                function(static_cast<const E&>(event));
            } else {
                function();
            }
        };
        listen(type.name, std::move(owner), std::move(listener), method);
    }

    /// Adding the same method of the same object twice counts once.
    template <class E, class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void addEventListener(EventType<E> type, T* owner, Method method) {
        addEventListener(type, owner, std::bind_front(method, owner), method);
    }

    template <class E>
    void removeEventListener(EventType<E> type, const Object* owner, MethodId method) {
        if (auto* listeners = find(type.name)) listeners->disconnect(owner, method);
    }

    /// Removes every listener that the owner has for this event.
    template <class E>
    void removeEventListener(EventType<E> type, const Object* owner) {
        if (auto* listeners = find(type.name)) listeners->disconnect(owner);
    }

    template <class E>
    void removeEventListeners(EventType<E> type) {
        if (auto* listeners = find(type.name)) listeners->clear();
    }

    void removeEventListeners();

    template <class E>
    bool hasEventListener(EventType<E> type) const {
        const auto* listeners = find(type.name);
        return listeners && !listeners->empty();
    }

    /// Calls this object's listeners. An event that already has a target keeps it, which is how a touch rises.
    template <class E>
    void dispatchEvent(EventType<E> type, std::type_identity_t<E> event = {}) {
        deliver(type.name, event);
    }

    void dispatchEventWith(EventType<> type, Value data = {});

private:
    using Listeners = Signal<const Event&>;

    void listen(std::string_view type, Owner owner, std::function<void(const Event&)> listener, MethodId method);
    void deliver(std::string_view type, Event& event);
    Listeners* find(std::string_view type) const;

    std::vector<std::pair<std::string, std::unique_ptr<Listeners>>> listeners_;
};

}
