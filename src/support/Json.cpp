/*
 * Reads JSON text into a Value and writes a Value back as JSON. For reading, nlohmann's SAX parser
 * reports each piece to ValueBuilder, which fills a stack of open containers, so the library's own
 * document is never built and the limits apply while parsing. A callback that returns false stops
 * the parse, and parseJson() then reports the problem noted.
 */
#include "support/Json.h"

#include <fmt/core.h>
#include <cmath>
#include <nlohmann/json.hpp>

#include "support/Numbers.h"
#include "support/Text.h"

namespace veyra {
namespace {

/// Values are written, compared and destroyed by recursion, so their depth must be bounded.
constexpr std::size_t kMostDepth = 128;
/// A value takes some fifty bytes, so a text of small values grows twentyfold; past this many, it is refused.
constexpr std::size_t kMostValues = 2'000'000;

class ValueBuilder final : public nlohmann::json::json_sax_t {
public:
    Value root;
    std::string problem;

    bool null() override { return add({}); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(number_integer_t value) override { return add(value); }
    bool number_unsigned(number_unsigned_t value) override { return add(value); }
    bool number_float(number_float_t value, const string_t&) override { return add(value); }
    bool string(string_t& value) override { return add(value); }
    // JSON text has no binary values; the interface merely demands the method.
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Value::object()); }
    bool start_array(std::size_t) override { return open(Value::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& key) override {
        // The parser reports keys only inside an object, so the top of the stack is that object.
        // The key waits there until add() receives its value, even if that is a container with
        // keys of its own.
        open_.back().key = key;
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override {
        problem = fmt::format("malformed JSON at byte {}", position);
        return false;
    }

private:
    bool add(Value value) {
        // Containers count too, at their close: [1,[2,3]] makes five values.
        if (++count_ > kMostValues) {
            problem = fmt::format("JSON of more than {} values", kMostValues);
            return false;
        }
        // With nothing open, the value is the whole document.
        if (open_.empty()) {
            root = std::move(value);
        } else if (auto& [key, container] = open_.back(); container.isArray()) {
            container.push(std::move(value));
        } else {
            container.set(key, std::move(value));
        }
        return true;
    }

    bool open(Value container) {
        // Up to 128 containers may be open at once, and the next is refused.
        if (open_.size() == kMostDepth) {
            problem = "JSON nested too deeply";
            return false;
        }
        open_.push_back({{}, std::move(container)});
        return true;
    }

    bool close() {
        // Moved out and popped first, so that add() finds the parent on top, or an empty stack for
        // the outermost container.
        auto container = std::move(open_.back().value);
        open_.pop_back();
        return add(std::move(container));
    }

    /// The containers being filled, each with the key of its next member.
    std::vector<Member> open_;
    std::size_t count_ = 0;
};

void writeText(std::string& out, std::string_view text) {
    out += '"';
    while (!text.empty()) {
        const auto character = takeCharacter(text);
        if (character == '"' || character == '\\') out += '\\';
        if (character < ' ') {
            out += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            appendCharacter(out, character);
        }
    }
    out += '"';
}

void write(std::string& out, const Value& value) {
    if (value.isText()) {
        writeText(out, value.toText());
    } else if (value.isArray()) {
        out += '[';
        for (const auto& item : value.items()) {
            // The first item is known by its address, so a comma precedes all but that one.
            if (&item != value.items().data()) out += ',';
            write(out, item);
        }
        out += ']';
    } else if (value.isObject()) {
        out += '{';
        for (const auto& member : value.members()) {
            if (&member != value.members().data()) out += ',';
            writeText(out, member.key);
            out += ':';
            write(out, member.value);
        }
        out += '}';
    } else {
        // JSON has no notation for infinity or NaN, so these become null and don't survive a round
        // trip.
        out += value.isNull() || !std::isfinite(value.toNumber()) ? "null" : value.toText();
    }
}

}

Result<Value> parseJson(std::string_view text, std::string_view source) {
    ValueBuilder builder;
    // Text left over after the first value is an error as well, so "1 2" fails. The source only
    // prefixes the message.
    if (!nlohmann::json::sax_parse(text, &builder)) return Error{fmt::format("{}: {}", source, builder.problem)};
    return std::move(builder.root);
}

std::string toJson(const Value& value) {
    std::string out;
    write(out, value);
    return out;
}

}
