#include "net/loader/BatchLoadXml.h"

#include "config/GameData.h"
#include "net/LocalBackUp.h"
#include "net/ResourceURL.h"
#include "net/loader/GameLoader.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Zlib.h"

namespace veyra {
namespace {

struct TableVersions {
    Value byFileName;
};

/// Loads one table: from the platform's store if that holds the announced version, else from the server.
class LoadXML : public GameLoader {
public:
    explicit LoadXML(std::string_view name)
        : name_(name),
          fileName_(name_ + ".bin"),
          tableKey_("bin_" + name_),
          versionKey_("version_" + name_),
          version_(singleton<TableVersions>().byFileName[fileName_]) {}

    void commit() override {
        if (const auto table = storedTable(); table.truthy()) {
            logDebug("loadSO {}", name_);
            GameData::loadTable(name_, table);
            dispatchEvent(kComplete);
            return;
        }
        logDebug("loadBin {}", name_);
        download({
            .url = versionedUrl(ResourceURL::instance().getXMLUrl(), fileName_, version_),
            .subject = fmt::format("the table \"{}\"", name_),
        });
    }

private:
    Value storedTable() const {
        const bool isCurrent = LocalBackUp::getData({Backup::Platform, versionKey_}).looselyEquals(version_);
        if (!isCurrent) return {};
        auto table = LocalBackUp::getData({Backup::Platform, tableKey_});
        if (GameData::hasTableShape(name_, table)) return table;
        logWarning("the stored table \"{}\" is not of its shape; it is fetched again", name_);
        return {};
    }

    std::optional<Error> doLoadComplete(const std::string& body) override {
        const auto text = zlibInflate(body, fileName_);
        const auto table = text ? parseJson(*text, fileName_) : text.error();
        if (!table) return table.error();
        // A version without its table would let the old table pass as current.
        if (LocalBackUp::setData({Backup::Platform, tableKey_}, *table)) {
            LocalBackUp::setData({Backup::Platform, versionKey_}, version_.toText());
        }
        logDebug("loadBinComplete");
        GameData::loadTable(name_, *table);
        return std::nullopt;
    }

    std::string name_;
    std::string fileName_;
    std::string tableKey_;
    std::string versionKey_;
    Value version_;
};

}

void BatchLoadXml::setVersions(const Value& versions) {
    singleton<TableVersions>().byFileName = versions;
}

void BatchLoadXml::commit() {
    // Each batch starts from no rows, so that a lookup made while it runs finds none of an earlier login's.
    for (const auto name : kNamedTables) {
        if (name != kOptionTable && name != kTextTable) GameData::loadTable(name, Value::array());
    }
    tables_ = make<Queue>();
    for (const auto name : kNamedTables) {
        tables_->addQueue(make<LoadXML>(name));
        tables_->addQueue(this, [this] { dispatchEvent(kUpdate); });
    }
    tables_->addQueue(this, [this] {
        removeEventListeners(kUpdate);
        dispatchEvent(kComplete);
    });
    tables_->commit();
}

}
