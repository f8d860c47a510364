/*
 * Checks game tables, system options and translated texts against small JSON tables written into
 * the cases. A case loads rows through GameData::loadTable, which also feeds SysOption and
 * Language, and then reads them back through those classes. The loaded data lives in shared state
 * outside the fixture, so the singletons are reset after a case to keep its rows from leaking into
 * the next.
 */
#include <gmock/gmock.h>

#include "config/GameData.h"
#include "config/Language.h"
#include "config/SysOption.h"
#include "config/TableList.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Singleton.h"

namespace veyra {
namespace {

class ConfigTest : public ::testing::Test {
protected:
    ~ConfigTest() override { resetSingletons(); }

    // The parse result is dereferenced without a check, so a literal passed here has to be valid
    // JSON.
    static void load(std::string_view table, std::string_view json) { GameData::loadTable(table, *parseJson(json)); }
};

TEST_F(ConfigTest, AnIdsTenThousandsNameItsTable) {
    EXPECT_EQ(kTableNames.size(), 71u);
    EXPECT_EQ(kNamedTables.size(), 62u);
    // The index is the id divided by 10000: 69001 gives 6 and 619999 gives 61. Slot 62 exists but
    // has no name.
    EXPECT_EQ(kTableNames[62], "");
    EXPECT_EQ(GameData::tableOf(69001), "item");
    // The part from the underscore on is ignored, so this reads as 270003 and gives slot 27.
    EXPECT_EQ(GameData::tableOf("270003_2"), "fightSceneWeather");
    EXPECT_EQ(GameData::tableOf(300001), "mission");
    EXPECT_EQ(GameData::tableOf(619999), "vipExtension");
    EXPECT_EQ(GameData::tableOf(620000), "");
    // With 71 slots the last index is 70, which 709999 still reaches. 710000 gives 71, one past
    // the end, and has to yield an empty name too.
    EXPECT_EQ(GameData::tableOf(709999), "");
    EXPECT_EQ(GameData::tableOf(710000), "");
}

TEST_F(ConfigTest, FindsTheFirstRowOfAnIdHoweverItIsWritten) {
    // The rows mix number and text ids, a duplicate, an id from another range, a row without an id
    // and an element that is no object. Loading has to get past them all.
    load("item", R"([{"id": 69001, "name": "Gold"}, {"id": "69002", "name": "Gem"}, {"id": 69001, "name": "Twin"},
                     {"id": 40001, "name": "Stray"}, {"name": "No id"}, 7])");

    for (const Value& id : {Value(69001), Value("69001"), Value("69001_3")}) {
        EXPECT_EQ(GameData::getItemConfig(id)["name"], "Gold") << id;
    }
    EXPECT_EQ(GameData::getItemConfig(69002)["name"], "Gem");
    // 69003 is in the item range but has no row. 40001 has a row here, yet its slot is 4 and not
    // 6, so the row can't be reached. The rest fall in other ranges or don't read as a usable id.
    for (const char* id : {"69003", "40001", "9999", "0_1", "30001", "650001", "-69001", "gold", "1e99", "_"}) {
        EXPECT_TRUE(GameData::getItemConfig(id).isNull()) << id;
    }
    // An empty or null id gives an empty object, which callers can tell from the null of an id
    // that wasn't found.
    EXPECT_EQ(GameData::getItemConfig(""), Value::object());
    EXPECT_EQ(GameData::getItemConfig({}), Value::object());
}

TEST_F(ConfigTest, ASecondLoadReplacesRowsOptionsAndTexts) {
    load("item", R"([{"id": 69001}])");
    load("sysoption", R"({"old": 1})");
    load("language", R"({"title": "Old", "old": "Gone"})");
    load("item", R"([{"id": 69002}])");
    load("sysoption", R"({"new": 2})");
    load("language", R"({"title": "New"})");

    EXPECT_TRUE(GameData::getItemConfig(69001).isNull());
    EXPECT_EQ(GameData::getItems("item").size(), 1u);
    EXPECT_TRUE(SysOption::sys("old").isNull());
    EXPECT_EQ(Language::getTextFromId("title"), "New");
    // A text that is gone falls back to its own id, which shows that the second load replaced the
    // table instead of merging into it.
    EXPECT_EQ(Language::getTextFromId("old"), "old");
}

TEST_F(ConfigTest, OptionsAreNumbersUnlessStructuredOrMarkedAsText) {
    load("sysoption", R"({"rate": "12", "hint": 12, "heroCall": "[60001, 5]", "camp": "{\"1\": 0, \"2\": {\"a\": 3}}",
                          "list": [4, [5]], "map": {"k": "v"}, "word": "many", "zero": "0", "hollow": "",
                          "broken": "[1,"})");

    EXPECT_EQ(SysOption::sys("rate"), 12);
    EXPECT_EQ(SysOption::sys("hint"), "12");
    EXPECT_EQ(SysOption::sys("heroCall", 0), 60001);
    // The option is a string that holds JSON. The number 2 in the path finds the object key "2",
    // while in a list it would be an index.
    EXPECT_EQ(SysOption::sys("camp", 2, "a"), 3);
    EXPECT_EQ(SysOption::sys("list", 1, 0), 5);
    EXPECT_EQ(SysOption::sys("map", "k"), "v");
    // A zero reads as null, here inside a structure and below for the plain option "zero".
    EXPECT_TRUE(SysOption::sys("camp", 1).isNull());
    // Going further into a plain number gives null and not an error.
    EXPECT_TRUE(SysOption::sys("rate", 0, "deeper").isNull());
    for (const char* key : {"word", "zero", "hollow", "broken", "absent"}) {
        EXPECT_TRUE(SysOption::sys(key).isNull()) << key;
    }
}

TEST_F(ConfigTest, TheTextsAreALoadingStepThatFinishesAtOnce) {
    std::vector<std::string> order;
    const auto steps = make<Queue>();
    const Owner owner = steps;
    steps->addQueue(owner, [&] { order.push_back("tables"); });
    // Language is queued as a step of its own. It finishes inside commit, so the step behind it
    // has already run when commit returns.
    steps->addQueue(make<Language>());
    steps->addQueue(owner, [&] { order.push_back("after the texts"); });
    steps->commit();
    EXPECT_THAT(order, ::testing::ElementsAre("tables", "after the texts"));
    EXPECT_FALSE(steps->inQueue());
}

TEST_F(ConfigTest, ExpandsMarkedIdsThreeLevelsDeep) {
    load("language", R"({"a": "A %b%", "b": "B %c%", "c": "C %d%", "d": "D %e%", "e": "E", "loop": "x%loop%",
                         "sale": "50% off, 20% more", "pair": "1%%2", "single": "5% more",
                         "sign": "%", "inserted": "%sign%e%sign%", "given": "G %own%"})");
    // The client's own texts stand behind the table's and are never expanded.
    Language::batchSetReplaceString({{"own", "O %e%"}, {"a", "not the table's"}});

    // "loop" gains one x for each of its three expansions. In "sale" the two percent signs enclose
    // " off, 20", an unknown id that stands for itself, so just the signs vanish. "inserted"
    // becomes "%e%" from replaced pieces, and the result isn't scanned again.
    const std::pair<const char*, const char*> cases[] = {
        {"a", "A B C D %e%"},  {"loop", "xxxx%loop%"}, {"sale", "50 off, 20 more"}, {"pair", "12"},
        {"single", "5% more"}, {"inserted", "%e%"},    {"no %e% id", "no %e% id"},  {"own", "O %e%"},
        {"given", "G O %e%"},
    };
    for (const auto& [id, text] : cases) EXPECT_EQ(Language::getTextFromId(id), text);

    // A text asked for at a deeper level has only the levels that remain.
    EXPECT_EQ(Language::getTextFromId("a", 1), "A B C %d%");
    // Starting at level 2 leaves one expansion: %b% is filled in and the %c% it brings stays.
    EXPECT_EQ(Language::getTextFromId("a", 2), "A B %c%");
    EXPECT_EQ(Language::getTextFromId("a", Language::MAX_REPLACE_DEPTH), "A %b%");
}

TEST_F(ConfigTest, FillsEveryOccurrenceOfAPlaceholder) {
    load("language", R"({"offer": "count type for count?"})");
    EXPECT_EQ(Language::fillText("offer", {{"type", "gems"}, {"count", 30}}), "30 gems for 30?");
}

TEST_F(ConfigTest, AmountsAndListsKeepTheClientsPunctuationUnlessTheTableGivesItsOwn) {
    // An empty table leaves the built-in "x" and ";" in force, and that ";" also follows the last
    // entry unless ListEnd::Bare is asked for. A separator from the table stands between entries
    // only.
    Language::loadLanguage(Value::object());
    EXPECT_EQ(Language::listed({Language::amount("金币", 5000), Language::amount("扫荡券", "5")}),
              "金币x5000;扫荡券x5;");
    EXPECT_EQ(Language::listed({"a", "b"}, Language::ListEnd::Bare), "a;b");
    Language::loadLanguage(Value({{"x", " ×"}, {";", ", "}}));
    EXPECT_EQ(Language::listed({Language::amount("Gold", 5000), Language::amount("Sweep Ticket", "5")}),
              "Gold ×5000, Sweep Ticket ×5");
    EXPECT_EQ(Language::listed({}), "");
}

TEST_F(ConfigTest, AClaimsNoticeKeepsItsPunctuationWhateverTheTableGives) {
    // The table overrides all three marks, yet only the leading text is taken from it.
    Language::loadLanguage(Value({{"outReceive", "Claimed"}, {"：", ": "}, {"x", " ×"}, {";", ", "}}));
    EXPECT_EQ(Language::rewardNotice("outReceive", {{"Gold", 5000}, {"Sweep Ticket", 5}}),
              "Claimed：Goldx5000;Sweep Ticketx5;");
    EXPECT_EQ(Language::rewardNotice("outReceive", {}), "Claimed：");
}

TEST_F(ConfigTest, ReportsEachUnknownIdOnceButNoNameNumberOrSentence) {
    Lifetime test;
    std::vector<std::string> missing;
    Log::instance().written.connect(test, [&](Log::Level, const std::string& line) { missing.push_back(line); });
    // No table is loaded yet, so this miss must not be reported.
    Language::getTextFromId("beforeTheTable");
    // The signs in "known" enclose " or 6", which counts as part of a sentence and isn't reported
    // as a missing id.
    load("language", R"({"known": "up 5% or 6%"})");

    for (const char* text : {"known", "hr_lv", "hr_lv", "不足", "", "12005", "1.5", "Gold", "two words", "a/b"}) {
        Language::getTextFromId(text);
    }
    EXPECT_THAT(missing, ::testing::ElementsAre("missing text \"hr_lv\"", "missing text \"不足\""));
}

}
}
