/*
 * Loads the option table and then the other named tables in the fixture's constructor, and resets
 * the singletons in its destructor, which gtest runs after each test.
 */
#pragma once

#include <gtest/gtest.h>

#include "config/GameData.h"
#include "config/SysOption.h"
#include "config/TableList.h"
#include "sandbox/server/Content.h"
#include "support/Singleton.h"
#include "tests/support/Paths.h"

namespace veyra::testing {

/// Gives the client the sample content's tables, without a download.
class SampleTables : public ::testing::Test {
protected:
    SampleTables() {
        const sandbox::Content content(projectPath("sandbox/content"));
        SysOption::loadSysoption(content.table(kOptionTable));
        for (const std::string_view table : kNamedTables) {
            // SysOption has the option table already; the text table is left out.
            if (table != kOptionTable && table != kTextTable) GameData::loadTable(table, content.table(table));
        }
    }
    ~SampleTables() override { resetSingletons(); }
};

}
