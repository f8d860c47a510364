#pragma once

#include "support/Object.h"

namespace veyra {
namespace detail {

template <class T>
inline constinit Ref<T> singletonSlot;

void registerSingleton(void (*reset)());

}

/// Destroys the one T, if there is one. The next singleton<T>() makes a fresh one.
template <class T>
void resetSingleton() {
    const auto dying = std::move(detail::singletonSlot<T>);
}

/// Puts another implementation in the place of the one T. It lasts until it is reset like any other.
template <class T>
void setSingleton(Ref<T> instance) {
    detail::registerSingleton(&resetSingleton<T>);
    detail::singletonSlot<T>.swap(instance);
}

/// The one T if it exists, without making it. For destructors, which must not bring a service back to life.
template <class T>
T* existingSingleton() {
    return detail::singletonSlot<T>.get();
}

/// The one T of the client, made on first use; T's own constructor and init() must not ask for it. This is the only
/// global state there is, and it belongs to the main thread.
template <class T>
T& singleton() {
    if (!existingSingleton<T>()) setSingleton<T>(make<T>());
    return *existingSingleton<T>();
}

/// Destroys every singleton, newest first, which leaves the process as if the client had never run.
void resetSingletons();

}
