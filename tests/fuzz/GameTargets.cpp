/*
 * Runs fuzzed data through the game's logic below the screens: server replies, tables and fights.
 * Most targets parse the input as JSON, set up a Client with the sample tables and a scripted
 * server, and then call what the screens would call. Results are mostly dropped, for the aim is to
 * get through without a crash or a broken requirement. The Client resets the singletons when it
 * goes; the download target works without one and resets them itself.
 */
#include "battle/Battle.h"
#include "config/GameData.h"
#include "config/TableList.h"
#include "model/DataHelper.h"
#include "model/DataLibrary.h"
#include "model/GameConfig.h"
#include "model/activity/MealTimes.h"
#include "model/activity/TimeActModel.h"
#include "model/arena/VideoInfo.h"
#include "model/campaign/StoryLineModel.h"
#include "model/fight/FightDemoData.h"
#include "model/fight/FightFormat.h"
#include "model/mining/MiningAreaData.h"
#include "model/skill/FightSourceFormat.h"
#include "net/NetHooks.h"
#include "platform/Directory.h"
#include "platform/Time.h"
#include "protocol/VeyraRpcTypes.h"
#include "support/Json.h"
#include "support/Zlib.h"
#include "tests/fuzz/Targets.h"
#include "tests/support/Paths.h"
#include "tests/support/ScriptedServer.h"

namespace veyra::fuzz {
namespace {

// A fixed time, so that a run does not depend on the machine's clock.
constexpr double kDeviceTimeMs = 1'773'223'200'000;
constexpr double kSecondsBetweenReplies = 400;

const Value& sampleTables() {
    // Read from the disk once per process and shared by all runs, which only read it.
    static const Value tables = [] {
        const Directory content(testing::projectPath("sandbox/content"));
        Value read;
        for (const std::string_view name : kNamedTables) {
            // A table that cannot be read or parsed becomes an empty list, but keeps its name and
            // so is still loaded.
            read.set(name, parseJson(content.read(std::string(name) + ".json").valueOr("")).valueOr(Value::array()));
        }
        return read;
    }();
    return tables;
}

/// Asks what the screens ask about the player's things.
void lookAround() {
    auto& library = DataLibrary::instance();
    auto& role = GameConfig::instance().role;
    role.getVigorTime();
    VipProgress::current();
    DataHelper::getHeroAvaList();
    for (const auto& hero : DataHelper::getHeroList({.isSort = true})) hero->pngSource();
    for (const auto& piece : DataHelper::getEquipList()) DataHelper::calEquipPropDiffer(*piece);
    for (const auto& stack : library.itemList()) DataHelper::getItemCount(stack->id);
    for (const auto type : {FormType::Normal, FormType::Arena}) {
        DataHelper::getFormList({}, type);
        DataHelper::getEquipFormList({}, type);
    }
    for (const auto& mail : library.mailbox.eMailListSort()) mail->time();
    for (const auto& scene : pveForwardData().child) FightSceneData(scene).isOpenOnMap();
    MealTimes().orderAt(LocalDate::at(wallClockMs()).hour);
}

/// Reads a result as each kind of result that the models know.
void readResult(const Value& result) {
    readItemAmounts(result["awd"]);
    make<FightReadyModel>(result);
    exchangeMads(result);
}

/// The client below its screens, fresh for one run, with the sample tables and a server that the run speaks for.
class Client {
public:
    // Storage, clock and random seed are set before the tables are loaded, so that a run depends
    // on its input. The hooks then stand in for the screens, passing changed state on to the
    // library.
    explicit Client(const Value& otherTables = {}) {
        setStorageDirectory(storage_.path());
        setVirtualWallClock(kDeviceTimeMs);
        seedRandom(1);
        for (const auto& [name, rows] : sampleTables().members()) {
            // Only names among the sample tables are loaded; one that the input also has is
            // replaced as a whole, not row by row.
            GameData::loadTable(name, otherTables.has(name) ? otherTables[name] : rows);
        }
        auto& hooks = NetHooks::instance();
        hooks.stateChanged.connect(life_, [](const Value& changes) { DataLibrary::instance().update(changes); });
        hooks.videosChanged.connect(life_, [] { VideoInfo::instance().communicate(); });
        hooks.showLoading.connect(life_, [this] { ++locks_; });
        // A loading lock may be lifted only after it was set, so the count must not fall below
        // zero.
        hooks.removeLoading.connect(life_, [this] { require(--locks_ >= 0); });
    }
    // The body runs before the members are destroyed, so the storage folder, the server and the
    // subscriptions still exist while the singletons go.
    ~Client() { resetSingletons(); }

    void logIn(const Value& reply) {
        // This comes first so that what it sends is already waiting when the reply is handed out.
        DataLibrary::instance().commit();
        answer(reply);
    }

    void receive(const Value& reply) {
        // Adds a request of its own, so that the reply reaches readResult whatever else is
        // waiting.
        sendCommand(VeyraRpcTypes::GI_Type_RefreshClockProp, {}, life_, readResult);
        answer(reply);
    }

private:
    /// What the client sends in its turn waits for the next reply.
    void answer(const Value& reply) {
        // Taking the list away first lets callbacks send new requests during the loop without
        // disturbing it. All requests waiting at this point get the same reply.
        for (const auto& post : std::exchange(server_->posts, {})) post.answer(reply);
        // Timers that fall due in between run before the screens' questions are asked, and may
        // send requests too.
        advanceTimers(kSecondsBetweenReplies);
        lookAround();
    }

    testing::TemporaryFolder storage_;
    Ref<testing::ScriptedServer> server_ = testing::ScriptedServer::install();
    Lifetime life_;
    int locks_ = 0;
};

/// Whatever the data, a fight ends, whether the player gives commands or not.
void play(const Value& data) {
    make<FightReadyModel>(data);
    for (const bool isAuto : {true, false}) {
        Battle battle(make<FightFormat>(data, isAuto ? FightType::FIGHTTYPE_PVP : FightType::FIGHTTYPE_PVE, isAuto));
        battle.start();
        // Commands go to six slots in turn, 3 apart in battle time, without asking whether a slot
        // holds a hero who can act.
        for (int slot = 0; slot < 6 && !isAuto; ++slot) {
            battle.advance(3);
            battle.selectHero(Team::Defender, slot);
            battle.skillReady(slot);
        }
        battle.runToEnd();
        // Once it has run to the end, a fight must have an outcome and nothing left to happen.
        require(battle.outcome() && battle.pendingCount() == 0);
        battle.defState();
        battle.checksum();
    }
}

/// Builds what the screens build of a table's row.
void buildModel(std::string_view table, const std::string& id) {
    if (table == "hero" || table == "enemy") make<HeroModel>(id)->update(Value::object());
    if (table == "item" || table == "debris") ItemModel(id).accessStr();
    if (table == "equip") make<EquipModel>(id)->upDate();
    if (table == "excEquip") make<ExcEquipModel>(id)->upDate();
    if (table == "heroSkill" || table == "roleSkill") {
        const SkillModel skill(id);
        FightSourceFormat::skillSourceFormat(&skill);
    }
    if (table == "role") make<SummonerModel>(id);
    if (table == "fightSite") DataHelper::judgeSuperEvent(FightSiteData(id));
    if (table == "fightEvent" || table == "superFightEvent") FightEventModel(id).bossData();
    if (table == "fightEvent") make<FightFormat>(FightDemoData::testNewBee(id, ""), FightType::FIGHTTYPE_PVE);
    if (table == "storyline") make<StoryLineModel>(id);
    if (table == "miningArea") MiningAreaData(id, {}).getOutput();
    if (table == "actionAward") TimeActChooserModel(id).initState();
}

}

void gameData(std::string_view input) {
    // The temporary Client lives until the end of this statement, so the singletons are reset
    // after the login.
    if (const auto reply = parseJson(input)) Client().logIn(*reply);
}

// The input is a list: the first reply answers the login, and each later one answers what was sent
// since, plus one more command.
void replies(std::string_view input) {
    const Value list = parseJson(input).valueOr({});
    if (list.items().empty()) return;
    Client client;
    client.logIn(list[0]);
    for (const Value& reply : list.items().subspan(1)) client.receive(reply);
}

void fight(std::string_view input) {
    const auto data = parseJson(input);
    if (!data) return;
    // Not used by name, but the fight reads the tables that it loads.
    const Client client;
    play(*data);
}

// The input is an object with replacement "tables" and, if wanted, a "login" reply and a "fight".
// The tables must be loaded first, since the login, the models and the fight look rows up in them.
void tables(std::string_view input) {
    const Value parts = parseJson(input).valueOr({});
    if (!parts.isObject()) return;
    Client client(parts["tables"]);
    if (parts.has("login")) client.logIn(parts["login"]);
    for (const auto& [name, rows] : parts["tables"].members()) {
        // The id comes from the input and may be missing, odd or unknown to the loaded table.
        for (const Value& row : rows.items()) buildModel(name, row["id"].toText());
    }
    if (parts.has("fight")) play(parts["fight"]);
}

void download(std::string_view input) {
    const auto table = parseJson(zlibInflate(input, "the input").valueOr(""));
    if (!table) return;
    // A table is kept on the disk as JSON, and must read back from there.
    require(static_cast<bool>(parseJson(toJson(*table))));
    // The same content is loaded as three different tables, so one input tries the loading of
    // each.
    for (const std::string_view name : {kOptionTable, kTextTable, kNamedTables.back()})
        GameData::loadTable(name, *table);
    resetSingletons();
}

}
