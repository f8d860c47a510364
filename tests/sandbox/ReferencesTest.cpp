/*
 * Checks the sample tables against one another and against the package under build/package/assets,
 * which has to be generated first. Most tests are lists that pair some fields with what their
 * names must lead to. They hand each entry to expectEach, which walks the rows, collects the names
 * with leavesOf and asks a callback about each one. The callbacks look in the tables, in the
 * atlases read by pictures, in the skeleton files read by animationsOf, or for a file by its path.
 * The tests only read, and content_ is loaded anew for each of them.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "battle/Timing.h"
#include "sandbox/art/Files.h"
#include "sandbox/server/Content.h"
#include "support/Json.h"
#include "support/Text.h"
#include "support/Xml.h"
#include "tests/support/Paths.h"

namespace veyra::testing {
namespace {

using art::filesUnder;
using art::readFile;
using Names = std::vector<std::string>;

/// The least id of a row that another can name.
constexpr int kFirstId = 40000;

/// The texts and numbers in a value, but of {id: amount} the id. Empty texts and zeros stand for "none".
Names leavesOf(const Value& value) {
    // Lists and objects are searched to any depth. {"40001": 3, "2": 7} gives "40001" and "7": the
    // first key is large enough for an id and counts something, the second is an ordinary key
    // whose value matters.
    Names leaves;
    for (const Value& item : value.items()) std::ranges::move(leavesOf(item), std::back_inserter(leaves));
    for (const auto& [key, member] : value.members()) {
        // Both conditions are needed. In {"580001": {"lv": 2}} the member is no amount, so the
        // search goes on inside it and gives "2", without the key.
        const bool countsARow = Value(key).toInt() >= kFirstId && member.isNumber();
        std::ranges::move(countsARow ? Names{key} : leavesOf(member), std::back_inserter(leaves));
    }
    // The comparison with "0" drops a zero that is written as text, whatever truthy makes of such
    // a text.
    if ((value.isText() || value.isNumber()) && value.truthy() && value.toText() != "0") {
        leaves.push_back(value.toText());
    }
    return leaves;
}

/// Follows what the sample tables name, into other tables and into the generated package.
class SampleGame : public ::testing::Test {
protected:
    /// Some fields of some tables, both as lists with blanks. "param.clip" reaches into an object, and "type=1,2"
    /// keeps to the rows with such a value.
    struct Fields {
        // Every table is combined with every field, so "hero enemy" with "initRare maxRare" stands
        // for four columns.
        std::string tables;
        std::string fields;
        // Left empty, it keeps all rows.
        std::string only;
    };

    /// Calls `exists` with each name that the fields hold, and fails for those that it doesn't know.
    void expectEach(const Fields& where, const std::string& what, const std::function<bool(std::string)>& exists) {
        for (const std::string& table : split(where.tables, " ")) {
            EXPECT_TRUE(content_.tables().contains(table)) << table;
            for (const Value& row : content_.rows(table)) {
                if (!matches(row, where.only)) continue;
                for (const std::string& field : split(where.fields, " ")) {
                    // A pointer can be moved on at each step, which a reference cannot.
                    // "param.dandaoName" leads from the row to its "param" and from there to
                    // "dandaoName".
                    const Value* value = &row;
                    for (const std::string& key : split(field, ".")) value = &(*value)[key];
                    for (const std::string& name : leavesOf(*value)) {
                        if (exists(name)) continue;
                        // A failure that doesn't end the test, so that one run lists all the
                        // broken names and not just the first.
                        ADD_FAILURE() << table << " " << row["id"].toText() << ": " << field << " '" << name
                                      << "' has no " << what;
                    }
                }
            }
        }
    }

    // Compares whole entries as texts. Under "type=1,5,10,12,13" a row of type 12 is kept and one
    // of type 2 is not, although "12" contains a 2. The condition must have a "=", because the
    // part behind it is read without a check.
    static bool matches(const Value& row, const std::string& condition) {
        if (condition.empty()) return true;
        const Names sides = split(condition, "=");
        return std::ranges::count(split(sides[1], ","), row[sides[0]].toText()) > 0;
    }

    // One table of the list is enough. The ids are compared as texts, so it doesn't matter whether
    // a table writes them as numbers or in quotes.
    bool isRowOf(const std::string& tables, const std::string& id) const {
        return std::ranges::any_of(split(tables, " "), [&](const std::string& table) {
            return std::ranges::any_of(content_.rows(table),
                                       [&](const Value& row) { return row["id"].toText() == id; });
        });
    }

    static std::filesystem::path asset(const std::string& path) { return projectPath("build/package/assets/" + path); }

    /// The atlases that hold each picture.
    static std::map<std::string, Names> pictures() {
        // A picture that occurs in two atlases gets two entries here, which is what
        // NoPictureIsInTwoAtlases looks for.
        std::map<std::string, Names> pictures;
        for (const auto& file : filesUnder(asset("xml"))) {
            // An atlas that can't be parsed counts as an empty one. Its pictures are then missing
            // from the map, and the rows that name them fail.
            const XmlElement atlas = parseXml(readFile(file), file.string()).valueOr({});
            for (const XmlElement& region : atlas.children) pictures[region["name"].toText()].push_back(file.stem());
        }
        return pictures;
    }

    static Value animationsOf(const std::string& skeleton) {
        // Folder and file both carry the skeleton's name: "yun" is looked up as
        // skeleton/yun/yun_skeleton.json.
        const auto file = asset("skeleton/" + skeleton + "/" + skeleton + "_skeleton.json");
        // A missing or unreadable file leaves no animations, so plays fails as soon as it is asked
        // for one by name.
        return exists(file) ? parseJson(readFile(file)).valueOr({})["animations"] : Value();
    }

    /// An animation whose end somebody waits for must not loop, and one that lasts must.
    static bool plays(const std::string& skeleton, const std::string& once, const std::string& looping = {}) {
        const Value animations = animationsOf(skeleton);
        const auto all = [&](const std::string& names, int loops) {
            // A "loop" of 1 means that the animation plays once, and 0 that it goes on without
            // end. One that doesn't say counts as playing once. The empty name passes so that an
            // empty list asks for nothing.
            return std::ranges::all_of(split(names, " "), [&](const std::string& name) {
                return name.empty() || (animations.has(name) && animations[name]["loop"].numberOr(1) == loops);
            });
        };
        return all(once, 1) && all(looping, 0);
    }

    const sandbox::Content content_{projectPath("sandbox/content")};
};

TEST_F(SampleGame, IdsAreUniqueAndTellTheirTable) {
    // Declared outside the loops, because an id must be unique over all the tables together and
    // not just within its own.
    std::set<std::string> ids;
    std::map<int, std::string> tableOfFamily;
    for (const auto& [table, file] : content_.tables()) {
        for (const Value& row : file.data.items()) {
            EXPECT_TRUE(ids.insert(row["id"].toText()).second) << table << " repeats " << row["id"].toText();
            // emplace keeps an entry that is already there and returns it. So the first row of a
            // family of 10000 ids settles the table, and every later row is compared with that.
            // 300001 and 301002 both fall into family 30 and must share a table.
            EXPECT_EQ(tableOfFamily.emplace(row["id"].toInt() / 10000, table).first->second, table)
                << row["id"].toText();
        }
    }
}

TEST_F(SampleGame, LinksLeadToRowsOfTheRightTable) {
    // Each entry reads: the ids in these fields of these tables must be rows of one of the tables
    // on the right. Only the existence of the row is checked. Where two tables point at each
    // other, as "child" of fightScene and "parentId" of fightSite do, each direction has its own
    // entry, and nothing here compares the two.
    const std::pair<Fields, std::string> links[] = {
        {{"hero enemy", "avaList"}, "heroAva"},
        {{"hero enemy", "initRare maxRare"}, "rareLv"},
        {{"hero enemy", "initStar"}, "evolve"},
        {{"hero", "debris"}, "debris"},
        {{"heroAva", "normalAtk skills"}, "heroSkill"},
        {{"heroSkill roleSkill ability", "buffs"}, "buffItem"},
        {{"heroSkill roleSkill", "dandao"}, "dandao"},
        {{"heroSkill roleSkill", "effect atkEffect dandaoEffect"}, "effect"},
        {{"buffItem", "buffType"}, "buffType"},
        {{"ability", "skill"}, "heroSkill"},
        {{"fightPet", "hid"}, "hero enemy"},
        {{"role", "hero"}, "hero"},
        {{"role", "ava"}, "heroAva"},
        {{"role", "skills"}, "roleSkill"},
        {{"rolePropUp", "ability"}, "ability"},
        {{"equip", "skills"}, "ability"},
        {{"excEquip", "roleId"}, "role"},
        {{"excEquip", "skillId"}, "roleSkill"},
        {{"excEquip", "gemProperty"}, "item"},
        {{"item debris", "comp"}, "hero equip excEquip item"},
        {{"evolve", "next prev"}, "evolve"},
        {{"rareLv", "next prev"}, "rareLv"},
        {{"fuwen", "skillId"}, "rolePropUp"},
        {{"storyline", "next"}, "storyline"},
        {{"storyline", "boostId"}, "rolePropUp"},
        {{"mission", "need"}, "mission"},
        {{"vip", "hExpBuff"}, "vipExtension"},
        {{"pveforward", "child"}, "fightScene"},
        {{"fightScene", "child"}, "fightSite"},
        {{"fightSite", "parentId"}, "fightScene"},
        {{"fightSite roleCollegeSite arsenalSite", "child"}, "fightEvent"},
        {{"fightSite", "schild"}, "superFightEvent"},
        {{"fightEvent superFightEvent", "parentId"}, "fightSite roleCollegeSite arsenalSite"},
        {{"fightEvent superFightEvent", "frontPoint"}, "fightEvent superFightEvent"},
        {{"fightEvent superFightEvent", "maps"}, "fightMap"},
        {{"fightEvent superFightEvent", "enemy"}, "enemyForm"},
        {{"fightEvent superFightEvent", "hireenemy"}, "hero enemy"},
        {{"enemyForm", "enemy"}, "hero enemy"},
    };
    for (const auto& link : links) {
        expectEach(link.first, "row in " + link.second, [&](const auto& id) { return isRowOf(link.second, id); });
    }
}

// The item popups tell where an item is found: the stages of its list, else its own text, else the tavern.
TEST_F(SampleGame, AnItemNamesTheStagesThatDropItAndNoOthers) {
    std::map<std::string, Names> droppedBy;
    for (const Value& stage : content_.rows("fightEvent")) {
        // The first element of each drop is the item's id. Stages are added in the order of their
        // table, and a stage that lists an item twice is added twice.
        for (const Value& drop : stage["award"].items()) droppedBy[drop[0].toText()].push_back(stage["id"].toText());
    }
    for (const Value& item : content_.rows("item")) {
        const auto id = item["id"].toText();
        Names listed;
        for (const Value& stage : item["access"].items()) listed.push_back(stage.toText());
        // Currencies come from everywhere, and their popups list no stages.
        const bool currency = item["itemType"].toInt() == 7;
        // The lists are compared in order, so "access" must name its stages in the order of the
        // fightEvent table. For an item that no stage drops, droppedBy[id] makes an empty list,
        // and "access" must then be empty too.
        EXPECT_EQ(listed, currency ? Names{} : droppedBy[id]) << id;
        // Holds for currencies as well: one that a stage drops lists no stage, but still needs a
        // text of its own.
        EXPECT_TRUE(droppedBy[id].empty() || item["accessStr"].truthy()) << id << " drops, not only at the tavern";
    }
}

// Rewards, prices and the like mix ids with amounts. A field that names one row anywhere is taken to name rows, and
// whatever in it is as large as an id, and not a round amount, must be one.
TEST_F(SampleGame, EveryOtherIdIsARow) {
    // 580001 looks like an id. 1500 is too small, 50000 is a round amount, and 620000 is past the
    // range. An id that ends in 00 would be taken for an amount and not be checked.
    const auto looksLikeId = [](const std::string& leaf) {
        const int number = Value(leaf).toInt();
        return number >= kFirstId && number < 620000 && number % 100 != 0;
    };
    // The range is tested first, so that a small number which happens to be some row's id doesn't
    // make its field one that names rows.
    const auto isRow = [&](const std::string& leaf) { return looksLikeId(leaf) && !content_.row(leaf).isNull(); };
    for (const auto& [table, file] : content_.tables()) {
        // Collected over the whole table before anything is checked, because a single row that
        // names another decides for the field in all rows.
        std::set<std::string> fields;
        for (const Value& row : file.data.items()) {
            for (const auto& [field, value] : row.members()) {
                if (std::ranges::any_of(leavesOf(value), isRow)) fields.insert(field);
            }
        }
        for (const std::string& field : fields) {
            // Leaves that don't look like ids pass, so amounts may stand beside ids in the same
            // field.
            expectEach({table, field}, "row", [&](const auto& leaf) { return !looksLikeId(leaf) || isRow(leaf); });
        }
    }
}

TEST_F(SampleGame, EveryPictureAndClipIsDrawn) {
    // Read once and used for both halves of the test, since building the map parses every atlas.
    const std::map<std::string, Names> drawn = pictures();
    // The "*" is replaced by each name that the fields hold: the item 61001 needs a picture
    // "smallIcon_61001". A table may appear several times when one id needs several pictures, as
    // heroAva does.
    const std::pair<Fields, std::string> stills[] = {
        {{"heroAva rolePropUp", "id"}, "*"},
        {{"heroAva", "id"}, "* (2)"},
        {{"item debris equip excEquip heroSkill roleSkill ability rolePropUp buffType mission notice vipExtension",
          "icon"},
         "*"},
        {{"item", "id"}, "smallIcon_*"},
        {{"item debris equip excEquip", "rare"}, "itemIconBox_*"},
        {{"rareLv", "lv"}, "heroIconBox_*"},
        {{"rareLv", "lv"}, "heroBigIconBox_*"},
        {{"role", "id icon"}, "roleIcon_*"},
        {{"role", "icon2"}, "roleIcon2_*"},
        {{"role", "texiao"}, "*"},
        {{"role", "skills"}, "fightUi_operate_sk_*_1"},
        {{"heroSkill roleSkill", "bg skillName"}, "*"},
        {{"fightMap", "map"}, "*"},
        {{"fuwen", "skillIcon"}, "*"},
        {{"effect", "fazheng"}, "*"},
    };
    for (const auto& still : stills) {
        expectEach(still.first, "picture " + still.second,
                   [&](const auto& name) { return drawn.contains(replaceAll(still.second, "*", name)); });
    }

    // The type of an effect decides what its name refers to, so the rows are split by it. The
    // types here name clips, type 0 is looked up among the particle files and type 2 among the
    // skeletons in the tests below. dandaoType divides the dandao table in the same way.
    const Fields clips[] = {{"effect", "effectName", "type=1,5,10,12,13"},
                            {"effect", "param.dandaoName param.effectname", "type=3"},
                            {"dandao", "dandao", "dandaoType=1,2,3"},
                            {"buffState", "mcName"},
                            {"fightMap", "clip"}};
    for (const Fields& fields : clips) {
        expectEach(fields, "clip", [&](const auto& name) {
            // The map is sorted, so any name that begins with the prefix comes at or directly
            // after the place where the prefix itself would stand. If the picture found there
            // doesn't begin with it, none does, and one look is enough. A clip counts as drawn as
            // soon as one picture begins with its name.
            const auto first = drawn.lower_bound(name);
            return first != drawn.end() && first->first.starts_with(name);
        });
    }
}

TEST_F(SampleGame, NoPictureIsInTwoAtlases) {
    // The matcher prints the list when it fails, which names the atlases that clash.
    for (const auto& [name, atlases] : pictures()) EXPECT_THAT(atlases, ::testing::SizeIs(1)) << name;
}

TEST_F(SampleGame, EveryAtlasParticleAndSoundIsPackaged) {
    // The paths are relative to the package's assets, and the "*" is again replaced by each name.
    // "source" and "bg" name atlas files here, whereas the test of the pictures looks for "bg"
    // inside the atlases. A skill's background therefore needs both: an atlas of that name, and a
    // picture of that name.
    const std::pair<Fields, std::string> files[] = {
        {{"heroSkill roleSkill effect fightMap fightSceneWeather", "source"}, "xml/pngs/*.xml"},
        {{"heroSkill roleSkill", "bg"}, "xml/pngs/*.xml"},
        {{"effect", "effectName", "type=0"}, "pex/*.pex"},
        {{"dandao", "dandao", "dandaoType=0"}, "pex/*.pex"},
        {{"fightSceneWeather", "particle"}, "pex/*.pex"},
        {{"rareLv", "pex"}, "pex/*.pex"},
        {{"hero enemy role", "sound apperSe"}, "mp3/*.mp3"},
        {{"heroSkill roleSkill", "atkSE effectSE"}, "mp3/*.mp3"},
        {{"effect dandao fightSceneWeather", "se seRandom"}, "mp3/*.mp3"},
    };
    for (const auto& file : files) {
        expectEach(file.first, "file " + file.second,
                   [&](const auto& name) { return exists(asset(replaceAll(file.second, "*", name))); });
    }
}

TEST_F(SampleGame, SkeletonsHaveTheAnimationsThatAreAskedOfThem) {
    // Everything in the first list is waited for and so must end, everything in the second goes on
    // until something else replaces it. skill3 only has to exist, and either kind of loop will do
    // for it.
    const auto isFighter = [&](const std::string& ava) {
        return plays(ava, "attack skill skill1 skill2 hurt dead summon appear fail",
                     "stand move walk run horseStand fly") &&
               animationsOf(ava).has("skill3");
    };
    // The one named "dragon" is held to a shorter list: a single skill, and two animations that
    // last.
    expectEach({"heroAva", "ava"}, "complete skeleton",
               [&](const auto& ava) { return ava == "dragon" ? plays(ava, "skill", "stand fly") : isFighter(ava); });
    // A mount has nothing that plays once, so its first list is empty.
    expectEach({"equip", "ava"}, "mount", [](const auto& name) { return plays(name, "", "run runStand"); });
    for (const Fields& fields : {Fields{"effect", "effectName", "type=2"}, Fields{"heroSkill roleSkill", "namePic"}}) {
        expectEach(fields, "skeleton that plays once", [](const auto& name) { return plays(name, "play"); });
    }

    // Skeletons that this test names itself instead of taking them from a table. Each entry holds
    // the name, the animations that end and those that loop.
    const std::array<std::string, 3> fixed[] = {{"loading", "", "play"},  {"yun", "", "play"},
                                                {"fightwin", "play", ""}, {"fightfail", "play", ""},
                                                {"seryn", "", "stand"},   {"fightfail_cloud", "play", ""},
                                                {"korrag", "", "stand"},  {"pveMap1_ship", "go", "stop1 stop2"}};
    for (const auto& [name, once, looping] : fixed) EXPECT_TRUE(plays(name, once, looping)) << name;
}

TEST_F(SampleGame, FightersMoveInTheTimeThatTheBattleGivesThem) {
    // The battle's timing constants are the measure, and the drawn animations have to match them.
    // A change to a constant therefore needs new skeleton files as well.
    const std::pair<std::string, Micros> lengths[] = {
        {"attack", timing::kAttack}, {"skill", timing::kSkill},           {"hurt", timing::kHurt},
        {"dead", timing::kDeath},    {"summon", timing::kSummonEntrance}, {"appear", timing::kAppear}};
    for (const Value& row : content_.rows("heroAva")) {
        const Value animations = animationsOf(row["ava"].toText());
        for (const auto& [name, length] : lengths) {
            // Whether an animation has to exist is settled by the test above. "dragon", for one,
            // may do without "attack".
            if (!animations.has(name)) continue;
            // The constants are in Micros and the files in seconds. Nearly equal is enough, since
            // the conversion may round in the last digits.
            EXPECT_DOUBLE_EQ(animations[name]["duration"].toNumber(), toSeconds(length)) << row["ava"].toText() << name;
        }
    }
}

TEST_F(SampleGame, BothFontsHaveEveryCharacterOfTheTablesAndTheClientOnTheirFirstPages) {
    std::string text;
    for (const auto& [table, file] : content_.tables()) {
        // The leaves are joined without anything between them, because only the set of characters
        // matters and not the words.
        for (const std::string& leaf : leavesOf(file.data)) text += leaf;
    }
    // The files are read whole, so a character that stands only in a comment needs a glyph too.
    for (const auto& file : filesUnder(projectPath("src"))) text += readFile(file);
    const std::u32string characters = decodeUtf8(text);

    for (const std::string font : {"font", "strokeFont"}) {
        // Starts with every character that is needed, and the glyphs found strike them out. Each
        // font begins again with the full set, so one can't make up for a gap in the other.
        std::set<char32_t> missing(characters.begin(), characters.end());
        // Line breaks and other control characters come along with the source files, but nothing
        // draws them.
        std::erase_if(missing, [](char32_t character) { return character < ' '; });
        const XmlElement glyphs = parseXml(readFile(asset("fonts/" + font + ".xml")), font).valueOr({});
        for (const XmlElement& glyph : glyphs.children) {
            // A glyph without a page counts as being on page 0. One on a later page is passed
            // over, and its character stays missing.
            if (glyph["page"].numberOr(0) == 0) missing.erase(static_cast<char32_t>(glyph["code"].toInt()));
        }
        // Compared as text and not by size, so that a failure prints the missing characters
        // themselves.
        EXPECT_EQ(encodeUtf8(std::u32string(missing.begin(), missing.end())), "") << font;
    }
}

}
}
