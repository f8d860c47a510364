// veyra-fuzz-seeds FOLDER writes the first inputs of each fuzz target into FOLDER/<target>. They are made of the sample
// content, the sandbox's replies and the generated package, and so grow with the game.

#include <fmt/core.h>

#include <filesystem>
#include <set>

#include "config/TableList.h"
#include "platform/Directory.h"
#include "sandbox/server/FightData.h"
#include "support/Json.h"
#include "support/Singleton.h"
#include "support/Text.h"
#include "support/Zlib.h"
#include "tests/support/Paths.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TeamDealer.h"

namespace veyra::fuzz {
namespace {

using sandbox::Content;

constexpr int kLastAction = 9;
constexpr int kLastType = 99;
constexpr int kDealtFights = 30;
constexpr int kPlayerLevel = 40;
constexpr std::size_t kLargestPicture = 8000;
/// Of a font, only the lines up to the digits and signs that its target sets.
constexpr std::size_t kFontLines = 40;
constexpr std::string_view kEveryTag =
    "<P><font color='#80ff00'><b>a</b><i>&lt;&#65;</i><u>&#x554a;</u></font><br/></p>";

class Corpus {
public:
    explicit Corpus(std::string folder) : folder_(std::move(folder)) {}

    void add(std::string_view target, std::string_view input) {
        const auto written = folder_.write(fmt::format("{}/seed-{}", target, ++count_), input);
        if (!written) throw std::runtime_error(written.error().message);
    }
    void addJson(std::string_view target, const Value& input) { add(target, toJson(input)); }

private:
    Directory folder_;
    int count_ = 0;
};

/// Gives the role some of everything, so that few commands are refused.
void enrich(sandbox::Role& role) {
    const Content& content = role.content();
    role.grant(itemId::Experience, sandbox::experienceFor(content, "roleExp", kPlayerLevel));
    for (const Value& row : content.rows("item")) {
        if (row["id"] != itemId::Experience) role.grant(row["id"], row["occupied"].truthy() ? 20 : 20000);
    }
    for (const std::string_view table : {"hero", "equip", "excEquip", "debris"})
        role.grant(content.table(table)[1]["id"], 1);
}

/// One parameter object for every command: each takes from it the fields that it knows.
Value anyParameters(const sandbox::Role& role) {
    const auto firstOf = [&](std::string_view table) { return role.content().table(table)[0]["id"].toText(); };
    return {{"sid", role.get(sandbox::section::Role, "role_us")},
            {"hid", role.heroOf(role.content().rule("newRole")["formation"][0])},
            {"pid", firstOf("fightEvent")},
            {"mids", Value::array({firstOf("mission")})},
            {"mid", firstOf("medal")},
            {"oreId", firstOf("miningArea")},
            {"fid", firstOf("fuwen")},
            {"cid", firstOf("shop")},
            {"tag", "video"},
            {"win", 1},
            {"ct", 1},
            {"addLv", 1},
            {"skillIdx", 0},
            {"idx", 0},
            {"type", 0},
            {"camp", 1}};
}

/// Tries every command and keeps the replies of those that are served. Gives the last game data.
Value addReplies(Corpus& corpus) {
    testing::Sandbox sandbox;
    const Value session = sandbox.createRole();
    const auto logIn = [&] { return sandbox.send(session, VeyraRpcTypes::GI_Type_Initialize); };
    corpus.addJson("game-data", logIn());
    sandbox.editRole(enrich);

    const Value parameters = anyParameters(sandbox.role());
    Value login = logIn();
    for (int action = 1; action <= kLastAction; ++action) {
        for (int type = 0; type <= kLastType; ++type) {
            const Value reply = sandbox.send(session, Command{action, type}, parameters);
            const Value& result = reply["result"][0];
            if (!result.truthy()) continue;
            corpus.addJson("replies", Value::array({login, reply}));
            if (result.has("form")) corpus.addJson("fight", result);
            login = logIn();
            corpus.addJson("game-data", login);
        }
    }
    return login;
}

/// Adds to `tables` each row that the value names, and the rows that those name.
void collectRows(const Value& value, Value& tables, std::set<int>& seen) {
    for (const auto& [key, child] : value.entries()) {
        collectRows(key, tables, seen);
        collectRows(child, tables, seen);
    }
    if (!value.isText() && !value.isNumber()) return;
    const Value& row = GameData::getItemConfig(value);
    if (!row.has("id") || !seen.insert(row["id"].toInt()).second) return;
    tables.edit(GameData::tableOf(value)).push(row);
    collectRows(row, tables, seen);
}

void addTablesAndFights(Corpus& corpus, const Value& login) {
    const Content content(testing::projectPath("sandbox/content"));
    for (const std::string_view name : kNamedTables) GameData::loadTable(name, content.table(name));
    for (const std::string_view name : kNamedTables) {
        const Value& table = content.table(name);
        Value input{{"tables", {{std::string(name), table}}}, {"login", login}};
        if (name == kOptionTable) input.set("fight", testing::TeamDealer(0).deal(2));
        corpus.addJson("tables", input);
        corpus.add("download", zlibDeflate(toJson(table)));
    }
    for (int seed = 0; seed < kDealtFights; ++seed) {
        corpus.addJson("fight", testing::TeamDealer(seed).deal(0));
        // With only the rows that the fight uses, every mutation of a row tells.
        const Value duel = testing::TeamDealer(seed).deal(2);
        Value tables;
        std::set<int> seen;
        collectRows(duel, tables, seen);
        corpus.addJson("tables", {{"tables", tables}, {"fight", duel}});
    }
}

/// What the sandbox sends only to a role with rivals: a searched and a held mine, and news of fights and mail.
void addRivalNews(Corpus& corpus, const Value& login) {
    const Value fight = testing::TeamDealer(0).deal(2);
    const Value state{{"hp", Value::array({100, -1})}};
    const Value mines{{"440001", {{"type", 2}, {"kind", 0}, {"fd", fight}, {"defState", state}}},
                      {"440002", {{"type", 4}, {"kind", 1}, {"holdTime", 1}, {"sid", "250001"}, {"hire", "40001"}}}};
    const Value news{{"result", Value::array({mines})}, {"avc", 1}, {"nmc", 1}};
    const Value videos{{"result", Value::array({Value{{"1", fight}}})}};
    corpus.addJson("replies", Value::array({login, news, videos}));
}

void addMarkup(Corpus& corpus, const Value& value) {
    if (value.isText() && value.toText().find('<') != std::string::npos) corpus.add("markup", value.toText());
    for (const auto& entry : value.entries()) addMarkup(corpus, entry.value);
}

std::string shortenedFont(const std::string& xml) {
    std::string kept;
    std::size_t glyphs = 0;
    for (const auto& line : split(xml, "\n")) {
        if (line.find("<glyph") == std::string::npos || ++glyphs <= kFontLines) kept += line + '\n';
    }
    return kept;
}

void addFiles(Corpus& corpus, std::string_view folder) {
    const Directory root(testing::projectPath(folder));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
        const std::string name = entry.path().lexically_relative(root.path());
        const std::string bytes = root.read(name).valueOr("");
        if (name.starts_with("fonts/")) {
            corpus.add("font", shortenedFont(bytes));
        } else if (name.ends_with(".xml") || name.ends_with("_texture.json")) {
            corpus.add("atlas", bytes);
        } else if (name.ends_with("_skeleton.json")) {
            corpus.add("skeleton", bytes);
        } else if (name.ends_with(".pex")) {
            corpus.add("particles", bytes);
        } else if (name.ends_with(".png") && bytes.size() <= kLargestPicture) {
            corpus.add("png", bytes);
        } else if (name.ends_with(".json")) {
            addMarkup(corpus, parseJson(bytes).valueOr({}));
        }
    }
}

}
}

// An error ends the run with its message.
int main(int count, char** arguments) {  // NOLINT(bugprone-exception-escape)
    using namespace veyra::fuzz;
    if (count != 2) {
        fmt::print(stderr, "Usage: veyra-fuzz-seeds FOLDER\n");
        return EXIT_FAILURE;
    }
    Corpus corpus(arguments[1]);
    const veyra::Value login = addReplies(corpus);
    addTablesAndFights(corpus, login);
    addRivalNews(corpus, login);
    addFiles(corpus, "build/package/assets");
    addFiles(corpus, "sandbox/content");
    corpus.add("markup", kEveryTag);
    veyra::resetSingletons();
}
