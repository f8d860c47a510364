/*
 * Converts the option table to typed values, key by key in readOption, and stores the finished
 * object in one shared place that SYS_OPTIONS and sys read from.
 */
#include "config/SysOption.h"

#include "support/Json.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

struct Options {
    /// Option key to value.
    Value SYS_OPTIONS;
};

Value readOption(const std::string& key, const Value& value) {
    if (value.isArray() || value.isObject()) return value;
    const auto text = value.toText();
    // This comes before the test of the key, so a text that opens like JSON is parsed even under a
    // key with "h". Malformed JSON is logged and leaves a default Value for that option, while the
    // other options load as usual.
    if (text.starts_with('{') || text.starts_with('[')) {
        const auto parsed = parseJson(text, "option " + key);
        if (!parsed) logWarning("{}", parsed.error().message);
        return parsed.valueOr({});
    }
    // The table marks the options that are texts by the first letter of their keys.
    if (key.starts_with('h')) return text;
    // The text "12" becomes the number 12 here, but stays a text under a key that begins with "h".
    return parseNumber(text);
}

}

void SysOption::loadSysoption(const Value& table) {
    Value values;
    for (const auto& [key, value] : table.members()) values.set(key, readOption(key, value));
    singleton<Options>().SYS_OPTIONS = std::move(values);
}

const Value& SysOption::SYS_OPTIONS() {
    return singleton<Options>().SYS_OPTIONS;
}

}
