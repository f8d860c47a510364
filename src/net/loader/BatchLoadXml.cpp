/*
 * Fills the game's data tables from local storage or by download. A batch makes one loader per
 * table name and runs them through a queue, passing on an update for each loaded table and
 * completing at the end. A loader uses its stored copy if version and shape fit; otherwise it
 * downloads, inflates and parses the file, then stores it. The version list is shared by all
 * batches and must be set before a batch is committed.
 */
#include "net/loader/BatchLoadXml.h"

#include "config/GameData.h"
#include "config/ItemDatabase.h"
#include "net/LocalBackUp.h"
#include "net/loader/GameLoader.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Singleton.h"
#include "support/Zlib.h"

namespace veyra {
namespace {

/// The one kind of table file.
constexpr std::string_view kMode = "bin";

// A type of its own gives the version list its own singleton.
struct TableVersions {
    Value byFileName;
};

/// Leaves every table of rows without rows.
void emptyRegistry() {
    // The option and text tables are left as they are; every other named table gets an empty
    // array.
    for (const auto name : kNamedTables) {
        if (name != kOptionTable && name != kTextTable) GameData::loadTable(name, Value::array());
    }
}

}

LoadXML::LoadXML(std::string_view name, std::string_view mode, Value version, int position, Callback<> tableLoaded)
    : name_(name),
      mode_(mode),
      position_(position),
      tableLoaded_(std::move(tableLoaded)),
      fileName_(fmt::format("{}.{}", name_, mode_)),
      tableKey_("bin_" + name_),
      versionKey_("version_" + name_),
      version_(std::move(version)) {
    // A batch makes all its loaders before the first one runs, so it starts from no rows, and a lookup made while it
    // runs finds none of an earlier login's.
    emptyRegistry();
}

void LoadXML::finish() {
    // The table is reported before completion, so its update goes out before anything that
    // kComplete sets off.
    tableLoaded_();
    dispatchEvent(kComplete);
}

void LoadXML::commit() {
    if (const auto table = storedTable(); table.truthy()) {
        logDebug("loadSO {}", name_);
        GameData::loadTable(name_, table);
        return finish();
    }
    logDebug("loadBin {}", name_);
    download({
        .url = versionedUrl("", fileName_, version_),
        .subject = fmt::format("the table \"{}\"", name_),
    });
}

Value LoadXML::storedTable() const {
    // The version is stored as text, so the comparison is loose: a stored "12" still matches a
    // listed number 12.
    const bool isCurrent = LocalBackUp::getData({Backup::Platform, versionKey_}).looselyEquals(version_);
    if (!isCurrent) return {};
    auto table = LocalBackUp::getData({Backup::Platform, tableKey_});
    // A current version is not enough: a stored table of the wrong shape counts as missing, which
    // makes commit() download it.
    if (GameData::hasTableShape(name_, table)) return table;
    logWarning("the stored table \"{}\" is not of its shape; it is fetched again", name_);
    return {};
}

std::optional<Error> LoadXML::doLoadComplete(const std::string& body) {
    // A body that fails to inflate or parse returns its error here, before the stored copy or the
    // loaded table is touched.
    const auto text = zlibInflate(body, fileName_);
    const auto table = text ? parseJson(*text, fileName_) : text.error();
    if (!table) return table.error();
    // A version without its table would let the old table pass as current.
    if (LocalBackUp::setData({Backup::Platform, tableKey_}, *table)) {
        LocalBackUp::setData({Backup::Platform, versionKey_}, version_.toText());
    }
    logDebug("loadBinComplete");
    // The table is loaded even if it could not be stored. In that case the old version stays on
    // record, and the next login downloads the table again. Unlike finish(), this path does not
    // dispatch kComplete itself.
    GameData::loadTable(name_, *table);
    tableLoaded_();
    return std::nullopt;
}

const ItemDatabase* LoadXML::getItemDatabase(std::string_view name) {
    return registeredItemDatabase(name);
}

const Value& LoadXML::getItemConfig(const Value& id) {
    // An id that belongs to no table, or to one without an item database, gives the shared null
    // value, so callers always get a valid reference.
    const auto name = GameData::tableOf(id);
    const auto* table = name.empty() ? nullptr : getItemDatabase(name);
    return table ? table->getItemFromId(id.toNumber()) : Value::null();
}

void BatchLoadXml::setVersions(const Value& byFileName) {
    singleton<TableVersions>().byFileName = byFileName;
}

const Value& BatchLoadXml::versions() {
    return singleton<TableVersions>().byFileName;
}

void BatchLoadXml::commit() {
    // Each commit builds a new queue, so no loaders of an earlier run are left in it.
    tables_ = make<Queue>();
    const auto& tableVersions = versions();
    for (int position = 0; position < static_cast<int>(names_.size()); ++position) {
        const auto name = names_[position];
        // An empty name is skipped but keeps its place: of three names with the second empty, the
        // loaders get positions 0 and 2.
        if (name.empty()) continue;
        // The version list is keyed by file name, so a table "npc" looks up "npc.bin". Every
        // loaded table, stored or downloaded, raises one UPDATE on the batch.
        tables_->addQueue(make<LoadXML>(name, kMode, tableVersions[fmt::format("{}.{}", name, kMode)], position,
                                        Callback<>(this, [this] { dispatchEvent(UPDATE); })));
    }
    // This step is queued after all the tables. It removes the UPDATE listeners before completing,
    // so those of this run hear nothing of a later one.
    tables_->addQueue(this, [this] {
        removeEventListeners(UPDATE);
        dispatchEvent(kComplete);
    });
    tables_->commit();
}

}
