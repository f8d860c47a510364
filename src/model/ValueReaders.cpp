/*
 * Turns loosely typed values into texts, numbers and lists. The list readers share one loop and
 * differ only in the conversion applied to each item, so a result keeps the order and the count of
 * the items.
 */
#include "model/ValueReaders.h"

#include <cmath>
#include <functional>

namespace veyra {
namespace {

template <class Read>
auto readEach(const Value& list, Read read) {
    std::vector<std::invoke_result_t<Read, const Value&>> values;
    for (const auto& item : list.items()) values.push_back(std::invoke(read, item));
    return values;
}

}

std::vector<std::string> readTexts(const Value& list) {
    return readEach(list, &Value::toText);
}

std::vector<int> readInts(const Value& list) {
    return readEach(list, &Value::toInt);
}

std::vector<double> readNumbers(const Value& list) {
    return readEach(list, &Value::toNumber);
}

std::vector<std::string> readSlotIds(const Value& list) {
    return readEach(list, [](const Value& id) { return textOr(id); });
}

std::string textOr(const Value& value, std::string_view fallback) {
    return value.truthy() ? value.toText() : std::string(fallback);
}

double readFinite(const Value& value) {
    const double number = value.toNumber();
    return std::isfinite(number) ? number : 0;
}

std::optional<int> wholeNumber(const Value& value) {
    // The two readings agree only if the number has no fraction and fits an int, so 7 is returned
    // and 7.5 gives none.
    if (!value.isNumber() || value.toInt() != value.toNumber()) return std::nullopt;
    return value.toInt();
}

}
