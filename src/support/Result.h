#pragma once

#include <optional>
#include <string>
#include <utility>

namespace veyra {

/// Why something could not be read or done, as a sentence for the log.
struct Error {
    std::string message;
};

/// A T, or the reason why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Error error) : error_(std::move(error)) {}

    explicit operator bool() const { return value_.has_value(); }
    T& operator*() { return *value_; }
    const T& operator*() const { return *value_; }
    T* operator->() { return &*value_; }
    const T* operator->() const { return &*value_; }
    T valueOr(const T& fallback) const { return value_ ? *value_ : fallback; }
    const Error& error() const { return error_; }

private:
    std::optional<T> value_;
    Error error_;
};

}
