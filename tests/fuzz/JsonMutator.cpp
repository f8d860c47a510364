/*
 * Makes structured changes to JSON documents, so that mutated inputs still parse and reach the
 * code behind the parser. A change starts by picking a random place, which comes with the path
 * from the root, and is then written back along that path. Places and values are copies, so they
 * stay usable while the document is edited. The choices all come from the dice that the caller
 * passes in, so equal dice give equal mutations.
 */
#include "tests/fuzz/JsonMutator.h"

#include <array>
#include <cmath>

#include "tests/fuzz/Mutators.h"

namespace veyra::fuzz {
namespace {

constexpr double kOddNumbers[] = {0,    1,    -1,    2,      0.5,     -0.5,       6,          7,           100,
                                  255,  1000, 1e6,   1e9,    -1e9,    2147483647, 2147483646, -2147483648, 4294967296,
                                  1e15, 1e19, 1e300, -1e300, 1.7e308, 1e-7,       1e-320};
constexpr const char* kOddTexts[] = {"",   " ",    "NaN",  "Infinity", "-Infinity", "_",
                                     "1_", "0x10", "../x", "{}",       "[1,2]",     "啊"};

/// A value somewhere in a document, and the keys and indices that lead to it.
struct Place {
    std::vector<Value> path;
    Value value;
};

/// The value itself and all that it holds.
std::size_t countValues(const Value& value) {
    std::size_t count = 1;
    for (const Value& item : value.items()) count += countValues(item);
    for (const Member& member : value.members()) count += countValues(member.value);
    return count;
}

/// Every value of the document is as likely as any other.
Place anyPlace(const Value& document, Dice& dice) {
    Place place{{}, document};
    for (std::size_t ahead = dice.below(countValues(document)); ahead > 0;) {
        --ahead;
        // Held separately because the child refers into it while place.value is overwritten.
        const Value parent = place.value;
        // Needs no upper bound: fewer values are ahead than the parent holds below itself, so some
        // child contains the wanted one.
        for (std::size_t index = 0;; ++index) {
            const Value& child = parent.isArray() ? parent.items()[index] : parent.members()[index].value;
            if (const std::size_t count = countValues(child); ahead >= count) {
                ahead -= count;
                continue;
            }
            place.path.push_back(parent.isArray() ? Value(index) : Value(parent.members()[index].key));
            place.value = child;
            break;
        }
    }
    return place;
}

Value& editAt(Value& document, std::span<const Value> path) {
    Value* value = &document;
    // Text steps are keys and numbers are indices, as anyPlace records them. The result refers
    // into the document and lasts only until that part is changed.
    for (const Value& step : path) value = step.isText() ? &value->edit(step.toText()) : &value->editItem(step.toInt());
    return *value;
}

/// The neighbours of an id are mostly other rows of its table.
Value nudged(const Value& value, Dice& dice) {
    const double number = value.toNumber();
    // Text that is no number has no neighbours, so its characters are changed instead.
    if (!std::isfinite(number)) return mutateBytes(value.toText(), dice);
    // One time in four the sign flips; otherwise the number moves by -10 to 10, so 50 becomes 40
    // to 60 and may stay as it is.
    const Value moved = dice.oneIn(4) ? -number : number + static_cast<double>(dice.below(21)) - 10;
    // A number written as text stays text, as ids often are.
    return value.isText() ? Value(moved.toText()) : moved;
}

/// A list as a map and a map as a list; anything else inside a list.
Value reshaped(const Value& value) {
    if (!value.isArray() && !value.isObject()) return Value::array({value});
    Value other = value.isArray() ? Value::object() : Value::array();
    // A map loses its keys here: {"a": 1} becomes [1].
    for (const auto& [key, item] : value.entries()) value.isArray() ? other.set(key, item) : other.push(item);
    return other;
}

// Half of the draws give an odd value and a quarter a nudged one; the rest take a value from
// elsewhere in the document or change the shape.
Value replacement(const Value& value, const Value& document, Dice& dice) {
    switch (dice.below(8)) {
        case 0: return anyPlace(document, dice).value;
        case 1: return reshaped(value);
        case 2:
        case 3: return nudged(value, dice);
        default: return oddValue(dice);
    }
}

/// Some faults need the same odd field in every record, such as a fight in which nobody can be hurt.
Value withEveryField(const Value& value, const std::string& field, const Value& content) {
    Value changed = value;
    for (std::size_t index = 0; index < value.items().size(); ++index) {
        changed.editItem(index) = withEveryField(value.items()[index], field, content);
    }
    for (const auto& [key, child] : value.members()) {
        // A match is replaced whole and not searched further; other children are searched at any
        // depth. Setting "hp" to 0 in {"hp": 5, "x": {"hp": 6}} changes both.
        changed.set(key, key == field ? content : withEveryField(child, field, content));
    }
    return changed;
}

void removeChild(Value& parent, const Value& step) {
    if (step.isText()) return parent.erase(step.toText());
    // A list is rebuilt without the item. The index must be in range, which holds for a path taken
    // from the same document.
    std::vector<Value> items(parent.items().begin(), parent.items().end());
    items.erase(items.begin() + step.toInt());
    parent = Value::array(std::move(items));
}

}

Value oddValue(Dice& dice) {
    switch (dice.below(8)) {
        // anyOf returns a reference into the temporary array; returning by value copies the
        // element before the array is gone.
        case 0: return dice.anyOf(std::array<Value, 5>{nullptr, true, false, Value::array(), Value::object()});
        case 1: return dice.anyOf(kOddTexts);
        case 2: return Value(dice.anyOf(kOddNumbers)).toText();
        default: return dice.anyOf(kOddNumbers);
    }
}

void mutateValue(Value& document, Dice& dice) {
    const auto [path, value] = anyPlace(document, dice);
    // The root has no parent to edit, so it can only be replaced; other values are replaced two
    // times in three.
    if (path.empty() || !dice.oneIn(3)) {
        const Value changed = replacement(value, document, dice);
        // Only a value with a key has namesakes in other records; for those, one replacement in
        // six is applied throughout the document.
        if (!path.empty() && path.back().isText() && dice.oneIn(6)) {
            document = withEveryField(document, path.back().toText(), changed);
        } else {
            editAt(document, path) = changed;
        }
        return;
    }

    // Picked before the parent is edited, so it comes from the document as it was.
    const Place other = anyPlace(document, dice);
    Value& parent = editAt(document, std::span(path).first(path.size() - 1));
    if (dice.oneIn(3)) {
        removeChild(parent, path.back());
    } else if (parent.isArray()) {
        // Adds 1 to 8 copies at the end, so the existing items keep their indices.
        for (std::size_t copies = 1 + dice.below(8); copies > 0; --copies) parent.push(value);
    } else if (dice.oneIn(2) && !other.path.empty()) {
        // A field that some other record has.
        parent.set(other.path.back().toText(), other.value);
    } else {
        // The new key is made from the old one by the same rules as a value, so "12" may become
        // "9" and collide with a neighbour's id.
        parent.set(replacement(path.back(), other.value, dice).toText(), value);
    }
}

void graft(Value& document, const Value& donor, Dice& dice) {
    // If the root is drawn, the donor replaces the whole document.
    const auto [path, value] = anyPlace(donor, dice);
    editAt(document, path) = value;
}

}
