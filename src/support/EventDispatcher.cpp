/*
 * Keeps one Signal per event name, made when the first listener for that name arrives, and looks
 * it up by a linear search.
 */
#include "support/EventDispatcher.h"

namespace veyra {

void EventDispatcher::removeEventListeners() {
    for (const auto& [type, listeners] : std::exchange(listeners_, {})) listeners->clear();
}

void EventDispatcher::dispatchEventWith(EventType<> type, Value data) {
    dispatchEvent(type, {.data = std::move(data)});
}

void EventDispatcher::listen(std::string_view type, Owner owner, std::function<void(const Event&)> listener,
                             MethodId method) {
    auto* listeners = find(type);
    // Held by pointer, so a Signal stays put when a new name makes the vector grow, even during a
    // delivery.
    if (!listeners) listeners = listeners_.emplace_back(type, std::make_unique<Listeners>()).second.get();
    listeners->connect(std::move(owner), std::move(listener), method);
}

void EventDispatcher::deliver(std::string_view type, Event& event) {
    const auto* listeners = find(type);
    if (!listeners) return;
    // A listener may drop the last outside reference to this object; this one keeps it alive until
    // emit() returns.
    const auto self = refOf(this);
    event.type = type;
    event.currentTarget = this;
    if (!event.target) event.target = this;
    listeners->emit(event);
}

EventDispatcher::Listeners* EventDispatcher::find(std::string_view type) const {
    for (const auto& [name, listeners] : listeners_) {
        if (name == type) return listeners.get();
    }
    return nullptr;
}

}
