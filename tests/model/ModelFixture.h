#pragma once

#include <gmock/gmock.h>

#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "tests/support/Paths.h"
#include "tests/support/ScriptedServer.h"

namespace veyra::testing {

Value json(std::string_view text);

/// One field of every record in a list, whether the list holds records or pointers to them.
template <class Range, class Field>
auto each(const Range& records, Field field) {
    std::vector<std::decay_t<std::invoke_result_t<Field, decltype(*records.begin())>>> values;
    for (const auto& record : records) values.push_back(std::invoke(field, record));
    return values;
}

/// A client with a few small tables, a virtual clock, empty stores and a scripted server.
class ModelTest : public ::testing::Test {
protected:
    /// Wednesday, 11 March 2026, 10:00 in the local time zone.
    static double startTime();

    ModelTest();
    ~ModelTest() override;

    /// Sections are written without their "Src_Core_Model_". Unless they say otherwise the role is "7", at level 3.
    static void login(std::string_view sections = "{}");
    static void change(std::string_view sections);
    static Value withPrefix(const Value& sections);
    static void setTable(std::string_view name, std::string_view rows);

    static DataLibrary& library() { return DataLibrary::instance(); }
    static RoleModel& role() { return GameConfig::instance().role; }

    TemporaryFolder storage;
    Ref<ScriptedServer> server;
    Lifetime lifetime;
};

}
