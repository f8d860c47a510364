/*
 * Cuts a global id at its first two underscores, so "40001_7_2" gives "40001" and "7".
 */
#include "model/GlobalId.h"

namespace veyra {
namespace {

// "40001_" has an empty index, which differs from none: text() then keeps the underscore.
std::optional<std::string> indexOf(std::string_view text) {
    const auto first = text.find('_');
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first + 1);
    return std::string(text.substr(0, text.find('_')));
}

}

GlobalId::GlobalId(std::string_view text) : id(text.substr(0, text.find('_'))), index(indexOf(text)) {}

std::string GlobalId::ifIndexed(std::string_view text) {
    return std::string(text.find('_') == std::string_view::npos ? "" : text);
}

}
