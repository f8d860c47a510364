/*
 * Implements a value of changing kind whose text, items or members lie in a block that several
 * values may share. Reading goes through data() after a check of the kind, and a lookup that finds
 * nothing returns the one kNull. Writing goes through ownData(), which first gives this value a
 * block of the right kind that nobody else holds. Objects keep their members in the order of
 * insertion, with a hash index beside the list once it is long.
 */
#include "support/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ostream>

#include "support/Json.h"
#include "support/Numbers.h"
#include "support/StringMap.h"

namespace veyra {
namespace {

using Items = std::vector<Value>;

// Its address means "not there": has() compares against it, so a member that holds null still
// counts as present.
constinit const Value kNull;

/// Up to this many members are searched one by one, which beats hashing.
constexpr std::size_t kMostUnindexed = 16;

}

// The index is either empty or covers the whole list. Keys must be unique, since updateIndex()
// takes the size of the index for the number of members already in it.
struct Value::Members {
    std::vector<Member> list;
    StringMap<std::size_t> index;

    /// The key's position, or the size of the list.
    std::size_t find(std::string_view key) const {
        if (index.empty()) return std::ranges::find(list, key, &Member::key) - list.begin();
        const auto found = index.find(key);
        return found == index.end() ? list.size() : found->second;
    }

    void updateIndex() {
        if (list.size() <= kMostUnindexed) return;
        // Starts where the index ends: the 17th member brings in all 17, each later one only
        // itself.
        for (auto position = index.size(); position < list.size(); ++position) index[list[position].key] = position;
    }
};

template <class T>
const T& Value::data() const {
    // Nothing checks the cast, so the caller must know that the kind matches T.
    return *static_cast<const T*>(data_.get());
}

template <class T>
T& Value::ownData(Kind kind) {
    // A value of another kind loses its content here. A shared block is copied before the write,
    // so the other holders don't see the change.
    if (kind_ != kind) {
        data_ = std::make_shared<T>();
        kind_ = kind;
    } else if (data_.use_count() > 1) {
        data_ = std::make_shared<T>(data<T>());
    }
    return *static_cast<T*>(data_.get());
}

Value::Value(std::string text) : kind_(Kind::Text), data_(std::make_shared<std::string>(std::move(text))) {}

Value::Value(std::initializer_list<Member> members) {
    ownData<Members>(Kind::Object).list.reserve(members.size());
    for (const auto& [key, value] : members) set(key, value);
}

const Value& Value::null() {
    return kNull;
}

Value Value::object() {
    Value value;
    value.ownData<Members>(Kind::Object);
    return value;
}

Value Value::array(std::vector<Value> items) {
    Value value;
    value.ownData<Items>(Kind::Array) = std::move(items);
    return value;
}

bool Value::truthy() const {
    switch (kind_) {
        case Kind::Null: return false;
        case Kind::Bool:
        // Only the empty text is false, so "0" is true, and so is an array without items.
        case Kind::Number: return number_ != 0 && !std::isnan(number_);
        case Kind::Text: return !data<std::string>().empty();
        default: return true;
    }
}

double Value::toNumber() const {
    switch (kind_) {
        case Kind::Text: return parseNumber(data<std::string>());
        // By way of the text, an empty array is 0, [5] is 5 and [1, 2] is NaN.
        case Kind::Array: return parseNumber(toText());
        case Kind::Object: return kNaN;
        default: return number_;
    }
}

std::int32_t Value::toInt() const {
    return toInt32(toNumber());
}

std::string Value::toText() const {
    switch (kind_) {
        case Kind::Null: return {};
        case Kind::Bool: return truthy() ? "true" : "false";
        case Kind::Number: return numberText(number_);
        case Kind::Text: return data<std::string>();
        case Kind::Object: return toJson(*this);
        case Kind::Array: break;
    }
    std::string text;
    // Null items leave a gap, as in "1,,2", and inner arrays run into the outer one.
    for (const auto& item : items()) text += item.toText() + ',';
    if (!text.empty()) text.pop_back();
    return text;
}

bool Value::looselyEquals(const Value& other) const {
    if (kind_ == other.kind_) return *this == other;
    if (isNull() || other.isNull()) return false;
    // The text "5" equals the number 5. Whatever gives NaN, such as an object, equals nothing of
    // another kind.
    return toNumber() == other.toNumber();
}

bool Value::operator==(const Value& other) const {
    if (kind_ != other.kind_) return false;
    // A shared block settles it without a look inside, so an array that holds NaN equals its own
    // copy. Without blocks the numbers decide.
    if (data_ == other.data_) return data_ || number_ == other.number_;
    if (isText()) return data<std::string>() == other.data<std::string>();
    if (isArray()) return std::ranges::equal(items(), other.items());
    // The order of members doesn't matter. has() is needed because a missing key would otherwise
    // pass for a null member.
    return size() == other.size() && std::ranges::all_of(members(), [&](const Member& member) {
               return other.has(member.key) && other[member.key] == member.value;
           });
}

const Value& Value::operator[](std::string_view key) const {
    if (isArray()) {
        // Stays -1 for an empty key or one too large for 64 bits, and so leads to kNull. A key
        // such as "1x" fails because reading stops before its end.
        std::int64_t index = -1;
        const auto* end = key.data() + key.size();
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given.
        return std::from_chars(key.data(), end, index).ptr == end ? (*this)[index] : kNull;
    }
    if (!isObject()) return kNull;
    const auto position = data<Members>().find(key);
    return position < size() ? members()[position].value : kNull;
}

const Value& Value::operator[](std::int64_t index) const {
    // An object is asked for the number's decimal text, so 7 finds the member "7".
    if (isObject()) return (*this)[std::to_string(index)];
    return index >= 0 && index < std::ssize(items()) ? items()[index] : kNull;
}

bool Value::has(std::string_view key) const {
    return &(*this)[key] != &kNull;
}

std::size_t Value::size() const {
    // Every kind but arrays and objects has size 0, texts too.
    return isArray() ? items().size() : members().size();
}

std::span<const Value> Value::items() const {
    return isArray() ? data<Items>() : std::span<const Value>();
}

std::span<const Member> Value::members() const {
    return isObject() ? data<Members>().list : std::span<const Member>();
}

std::vector<Member> Value::sortedMembers() const {
    std::vector<Member> sorted(members().begin(), members().end());
    // Compares the keys as text, so "10" comes before "2".
    std::ranges::sort(sorted, {}, &Member::key);
    return sorted;
}

std::vector<Member> Value::entries() const {
    std::vector<Member> entries(members().begin(), members().end());
    // An array has no members, so the growing size counts its items from "0".
    for (const auto& item : items()) entries.push_back({std::to_string(entries.size()), item});
    return entries;
}

Value& Value::edit(std::string_view key) {
    // Anything but an object becomes an empty one here. The returned reference holds only until
    // members are added or erased, since the list may move them.
    auto& members = ownData<Members>(Kind::Object);
    const auto position = members.find(key);
    if (position == members.list.size()) {
        members.list.push_back({std::string(key), {}});
        members.updateIndex();
    }
    return members.list[position].value;
}

Value& Value::editItem(std::size_t index) {
    auto& items = ownData<Items>(Kind::Array);
    // Fills any gap with fresh values: index 3 in an empty array makes four items.
    if (index >= items.size()) items.resize(index + 1);
    return items[index];
}

void Value::erase(std::string_view key) {
    // Leaving early also spares a shared block from being copied for nothing.
    if (!isObject() || !has(key)) return;
    auto& members = ownData<Members>(Kind::Object);
    members.list.erase(members.list.begin() + static_cast<std::ptrdiff_t>(members.find(key)));
    // Every later member has moved down by one, so the index is built anew; with 16 or fewer left
    // it stays empty and find() goes through the list.
    members.index.clear();
    members.updateIndex();
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << toJson(value);
}

}
