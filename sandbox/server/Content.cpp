/*
 * Loads the game's tables and server rules from a folder and answers lookups by table name or row
 * id. `setTable` keeps the table map, the id index and the versions in step, so tables must change
 * through it.
 */
#include "sandbox/server/Content.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/Json.h"

namespace veyra::sandbox {
namespace {

namespace fs = std::filesystem;

// Failed lookups return a reference to this one null, which outlives them all.
constinit const Value kNothing;

Value readJson(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    auto value = parseJson(text.str(), file.string());
    if (!value) throw std::runtime_error(value.error().message);
    return *value;
}

/// Short enough to be exact as a number, because the client compares versions loosely.
std::string versionOf(const Value& data) {
    // At most 12 digits remain, well below 2^53, where doubles stop holding every whole number.
    return std::to_string(StringHash()(toJson(data)) % 1'000'000'000'000);
}

}

Content::Content(const std::string& folder) : rules_(readJson(fs::path(folder) / "server" / "rules.json")) {
    // The iteration does not enter subfolders, so server/rules.json never becomes a table that
    // clients could download.
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") setTable(entry.path().stem(), readJson(entry.path()));
    }
    // The client's packaged word list, read where it is kept, so that both sides refuse the same names.
    if (const auto filter = rules_["nameFilter"].toText(); !filter.empty())
        nameFilter_ = readJson(fs::path(folder) / filter);
}

const Value& Content::table(std::string_view name) const {
    const auto* table = findIn(tables_, name);
    return table ? table->data : kNothing;
}

const Value& Content::row(const Value& id) const {
    const auto* row = findIn(rowsById_, configIdOf(id));
    return row ? *row : kNothing;
}

Value Content::option(std::string_view key) const {
    const auto& value = table("sysoption")[key];
    // The text "[1,2]" becomes a list, while text that is not JSON is returned unchanged.
    return value.isText() ? parseJson(value.toText()).valueOr(value) : value;
}

void Content::setTable(const std::string& name, Value data) {
    // The old rows must leave the index before the table is replaced, or ids missing from the new
    // data would still be found.
    for (const auto& row : rows(name)) rowsById_.erase(row["id"].toText());
    for (const auto& row : data.items()) rowsById_[row["id"].toText()] = row;
    tables_[name] = {data, versionOf(data)};
}

std::string configIdOf(const Value& id) {
    const auto text = id.toText();
    return text.substr(0, text.find('_'));
}

Family familyOf(const Value& id) {
    // 40001 gives 4, a hero, and 140002 gives 14, a site. An id outside the listed families yields
    // a value with no enumerator.
    return static_cast<Family>(Value(configIdOf(id)).toInt() / 10000);
}

}
