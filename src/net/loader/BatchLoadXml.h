#pragma once

#include "config/TableList.h"
#include "support/Queue.h"

namespace veyra {

/// The step that loads every configuration table, one after another.
class BatchLoadXml : public IQueue {
public:
    /// Announced after each of the kLoadCount tables. Its listeners are let go of once the last table is in.
    static constexpr EventType<> kUpdate{"LOAD_XML_UPDATE"};
    static constexpr int kLoadCount = kNamedTables.size();

    /// Takes the version reply's map of the tables' file names to their versions.
    static void setVersions(const Value& versions);

    void commit() override;

private:
    Ref<Queue> tables_;
};

}
