/*
 * Gives records typed access to one configuration row. A constructor or loadXmlConfig() sets
 * `config`, and the readers then fetch fields from it by name, so the row must be in place before
 * a record's fields are initialised; as a base class, this one is constructed first.
 */
#include "model/BaseData.h"

#include "config/GameData.h"
#include "model/ValueReaders.h"
#include "support/Log.h"
#include "support/Numbers.h"

namespace veyra {
namespace {

constexpr std::string_view kRule = "-----------------------------";

}

BaseData::BaseData(std::string_view recordName, std::string_view id) {
    // With an empty id `config` stays null and nothing is logged.
    if (!id.empty()) loadXmlConfig(recordName, id);
}

void BaseData::loadXmlConfig(std::string_view recordName, std::string_view id) {
    // The old row is replaced before the check, so a failed lookup leaves null and not the
    // previous row.
    config = GameData::getItemConfig(id);
    if (config.isNull()) logDebug("veyra::{}:{}({})", recordName, DataError::Error_ConfigMissing, id);
}

std::string BaseData::text(std::string_view field, std::string_view fallback) const {
    const auto& value = config[field];
    // The fallback stands in for null alone; an empty text in the row is returned as it is.
    return value.isNull() ? std::string(fallback) : value.toText();
}

int BaseData::integer(std::string_view field, int fallback) const {
    return toInt32(config[field].numberOr(fallback));
}

bool BaseData::flag(std::string_view field) const {
    return config[field].truthy();
}

double BaseData::realOrNaN(std::string_view field) const {
    // Tests for presence first, so that a missing field can be told from one that holds 0.
    return config.has(field) ? config[field].toNumber() : kNaN;
}

std::vector<std::string> BaseData::texts(std::string_view field) const {
    return readTexts(list(field));
}

Value BaseData::values(std::string_view field) const {
    const auto& value = list(field);
    return value.isArray() ? value : Value::array();
}

Value BaseData::map(std::string_view field) const {
    const auto& value = config[field];
    return value.isObject() ? value : Value::object();
}

std::optional<ItemAmount> BaseData::amount(std::string_view field) const {
    return readItemAmount(list(field));
}

ItemAmounts BaseData::amounts(std::string_view field) const {
    return readItemAmounts(config[field]);
}

// Logs a field that is set but is no list, and still returns it, so callers must check the type
// themselves. Falsy values such as null pass without a message.
const Value& BaseData::list(std::string_view field) const {
    const auto& value = config[field];
    if (value.truthy() && !value.isArray()) {
        logDebug("{}", kRule);
        logDebug("Class BaseData:protected function setting:Load Error");
        logDebug("{}", kRule);
    }
    return value;
}

}
