#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veyra {

struct Member;

/// The loose JSON of replies and tables. Keys stay in arrival order, a copy shares its data until one side is changed,
/// and reading what isn't there gives null, so `row["need"][0].toInt()` is safe on any input.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> Value(Number number)
        : kind_(std::is_same_v<Number, bool> ? Kind::Bool : Kind::Number), number_(static_cast<double>(number)) {}
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    /// An object: `Value{{"sid", id}, {"ct", 1}}`. Mind that `Value{}` is null; the empty object is Value::object().
    Value(std::initializer_list<Member> members);

    Value(const Value&) = default;
    /// Leaves the other value null.
    Value(Value&& other) noexcept
        : kind_(std::exchange(other.kind_, Kind::Null)),
          number_(std::exchange(other.number_, 0)),
          data_(std::move(other.data_)) {}
    /// Takes a copy first, so a value may be assigned one of its own members.
    Value& operator=(Value other) noexcept {
        kind_ = other.kind_;
        number_ = other.number_;
        data_.swap(other.data_);
        return *this;
    }

    /// A null that lasts, for a lookup that gives a reference.
    static const Value& null();
    static Value object();
    static Value array(std::vector<Value> items = {});
    /// An array of the numbers, texts or values in any container.
    template <class Range>
    static Value arrayOf(const Range& range) {
        return array({std::begin(range), std::end(range)});
    }

    bool isNull() const { return kind_ == Kind::Null; }
    bool isBool() const { return kind_ == Kind::Bool; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isObject() const { return kind_ == Kind::Object; }

    /// False for null, false, 0, NaN and the empty text. "0", [] and {} are true.
    bool truthy() const;
    /// Null and the empty text are 0, true is 1; a text that is no number, or an object, is NaN.
    double toNumber() const;
    /// As toNumber(), but null gives the fallback.
    double numberOr(double fallback) const { return isNull() ? fallback : toNumber(); }
    /// The number cut towards zero and wrapped into 32 bits; NaN is 0.
    std::int32_t toInt() const;
    /// Null is the empty text, 5.0 is "5", and an array is its items joined by commas.
    std::string toText() const;
    /// Compares a number with a text or a truth value as numbers, so 5 equals "5". Null equals only null.
    bool looselyEquals(const Value& other) const;
    /// Same kind and same content; the order of keys doesn't matter.
    bool operator==(const Value& other) const;

    /// An object's member. An array takes an index written as text.
    const Value& operator[](std::string_view key) const;
    /// An array's item. An object takes the number as its key.
    const Value& operator[](std::int64_t index) const;
    bool has(std::string_view key) const;
    /// The number of items or members; 0 for anything else.
    std::size_t size() const;

    /// An array's items; empty for anything else. Like members(), valid only while this value lives unchanged.
    std::span<const Value> items() const;
    /// An object's members in arrival order; empty for anything else.
    std::span<const Member> members() const;
    /// The members sorted by key as text, for where the order must survive storing and sending.
    std::vector<Member> sortedMembers() const;
    /// An object's members, or an array's items under their indices: some servers write either for the same map.
    std::vector<Member> entries() const;

    /// The member to change, added as null if it is missing. Anything but an object first becomes an empty one.
    /// The reference is valid until this value is next changed or copied.
    Value& edit(std::string_view key);
    /// The item to change, likewise; the array grows with nulls to reach it.
    Value& editItem(std::size_t index);
    void set(std::string_view key, Value value) { edit(key) = std::move(value); }
    void push(Value item) { editItem(isArray() ? size() : 0) = std::move(item); }
    void erase(std::string_view key);

private:
    enum class Kind : std::uint8_t { Null, Bool, Number, Text, Array, Object };
    struct Members;

    template <class T>
    const T& data() const;
    template <class T>
    T& ownData(Kind kind);

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::shared_ptr<void> data_;
};

struct Member {
    std::string key;
    Value value;
};

/// Writes the value as JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);

}
