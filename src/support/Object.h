#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace veyra {

/// An owning pointer. Parents hold their children by it; pointers upward are plain or weak.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
using WeakRef = std::weak_ptr<T>;

/// The base of everything that is shared or owns callbacks. Objects are built by make(), never on the stack.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Voids every listener, tween, timer and reply that this object owns so far, as if it had been destroyed.
    /// Callbacks that it takes on afterwards work as usual.
    void cancelCallbacks() { ++generation_; }

protected:
    /// The second phase of construction: here virtual calls work and the object can own callbacks.
    virtual void init() {}

private:
    /// What make() runs. A base class overrides it to prepare for its subclasses' init(), or to put that off.
    virtual void finishConstruction() { init(); }

    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);
    friend class Owner;

    std::uint32_t generation_ = 0;
};

/// Constructs an object, then runs its init().
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    if constexpr (std::is_base_of_v<Object, T>) static_cast<Object&>(*object).finishConstruction();
    return object;
}

/// An owning pointer to an object that make() built; empty for null and while the object is being destroyed.
template <class T>
Ref<T> refOf(T* object) {
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? Ref<T>(owner, object) : nullptr;
}

/// The same object as a T, or empty if it is none.
template <class T, class U>
Ref<T> refAs(const Ref<U>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

}
