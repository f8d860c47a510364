#pragma once

#include "config/TableList.h"
#include "net/loader/GameLoader.h"
#include "support/Queue.h"

namespace veyra {

class ItemDatabase;

/// The step that loads every configuration table, one after another.
class BatchLoadXml : public IQueue {
public:
    /// Announced after each table. Its listeners are let go of once the last table is in.
    static constexpr EventType<> UPDATE{"LOAD_XML_UPDATE"};
    /// Loads the tables that the positions of the list name, in its order; an empty position is skipped. The loading
    /// screen gives the whole list, whose positions are the id scheme's.
    explicit BatchLoadXml(std::span<const std::string_view> names = kTableNames) : names_(names.begin(), names.end()) {}

    /// How many positions of the list name a table: how many tables the batch loads.
    int loadCount() const {
        return static_cast<int>(std::ranges::count_if(names_, [](auto name) { return !name.empty(); }));
    }

    /// Takes the version reply's map of the tables' file names to their versions.
    static void setVersions(const Value& byFileName);
    static const Value& versions();

    void commit() override;

private:
    std::vector<std::string_view> names_;
    Ref<Queue> tables_;
};

/// Loads one table: from the platform's store if that holds the announced version, else from the server.
class LoadXML : public GameLoader {
public:
    /// The table's file is the name, ".", and the mode ("bin"); the version is the one announced for it, and its
    /// position that of the name in the list of tables. The function is called once the table is in, before kComplete.
    LoadXML(std::string_view name, std::string_view mode, Value version, int position, Callback<> tableLoaded = {});

    void commit() override;

    /// Where the table stands in the list of tables, which is its place in the id scheme.
    int position() const { return position_; }

    /// The list of tables in the order of loading, empty positions included: the id scheme reads it.
    static std::span<const std::string_view> names() { return kTableNames; }
    /// The table of rows loaded under that name; none for a name that is no such table, such as "sysoption".
    static const ItemDatabase* getItemDatabase(std::string_view name);
    /// The row of a configuration id in the table that the id's position names; null if there is none.
    static const Value& getItemConfig(const Value& id);

private:
    Value storedTable() const;
    std::optional<Error> doLoadComplete(const std::string& body) override;
    /// Tables come from the configuration address, under which `url` is the table's path.
    Ref<QueueLoader> newLoader(const std::string& address) const override { return make<DataBaseLoader>(address); }

    /// Calls the function, then announces kComplete.
    void finish();

    std::string name_;
    std::string mode_;
    int position_;
    Callback<> tableLoaded_;
    std::string fileName_;
    std::string tableKey_;
    std::string versionKey_;
    Value version_;
};

}
