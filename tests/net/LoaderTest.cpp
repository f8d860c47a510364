/*
 * Runs the version, file and table steps of a start as one queue against a sandbox server, and
 * some loaders on their own. One helper starts the queue, another plays on until it has ended, and
 * a third does both after a restart and returns the paths requested. Between starts, tests change
 * what the sandbox offers, inject faults or damage the store, then check requests, stored
 * versions, files and the tables in memory. Stored data survives a restart, so the first start of
 * a test often fills the store that later ones are measured against.
 */
#include <filesystem>

#include "config/GameData.h"
#include "config/ItemDatabase.h"
#include "config/Language.h"
#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "net/PlatformFile.h"
#include "net/ResourceURL.h"
#include "net/Settings.h"
#include "net/loader/BatchLoadXml.h"
#include "net/loader/DataLoader.h"
#include "net/loader/FileLoader.h"
#include "net/loader/GameLoader.h"
#include "net/loader/PlantFormLoader.h"
#include "net/loader/QueueLoader.h"
#include "net/loader/UpdatedFiles.h"
#include "net/loader/VersionLoader.h"
#include "platform/Directory.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Zlib.h"
#include "tests/net/NetTest.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

using ::testing::HasSubstr;

/// The downloads of the loading screen, over real HTTP.
class LoaderTest : public NetTest {
protected:
    // Builds a new queue but does not restart the client, so tables from an earlier start are
    // still in memory. On return the queue may still be waiting to retry a failed download; tests
    // that look at that state call this without finishLoading.
    void beginLoading() {
        Settings::instance().versionService = sandbox.address();
        // Clears the record so that the first path in it is this start's version request, which
        // downloadsOfAStart leaves out.
        sandbox.forgetRequests();
        tablesLoaded = 0;
        tables = make<BatchLoadXml>(tableNames);
        tables->addEventListener(BatchLoadXml::UPDATE, test, [this] { ++tablesLoaded; });
        steps = make<Queue>();
        steps->addQueue(make<VersionLoader>());
        steps->addQueue(make<FileLoader>());
        steps->addQueue(tables);
        steps->commit();
        settle();
    }

    // Plays on in turns so that waiting retries get their chance. The limit of 20 turns makes a
    // step that never ends fail the expectation instead of hanging the test.
    void finishLoading() {
        for (int tries = 0; tries < 20 && steps->inQueue(); ++tries) {
            play(1);
            settle();
        }
        EXPECT_FALSE(steps->inQueue());
    }

    /// Starts the client anew and gives what it downloaded after the version reply.
    std::vector<std::string> downloadsOfAStart() {
        restart();
        beginLoading();
        finishLoading();
        const auto paths = sandbox.paths();
        // Only the first path is dropped, so repeated version requests after a fault would stay in
        // the result.
        return {paths.begin() + 1, paths.end()};
    }

    // Offering a name again replaces its entry, which is how a test publishes a new version of a
    // file.
    void offerFile(const std::string& name, const std::string& version, const std::string& bytes) {
        sandbox.access([&](sandbox::Game&, sandbox::Release& release) {
            release.updatedFiles[name] = {version, bytes};
        });
    }

    void rewriteVersionReply(std::function<void(Value&)> change) {
        // Runs only when the reply is sent, after this function has returned, so it holds its own
        // copy of the change.
        const auto rewrite = [change](std::string& body) {
            auto reply = *parseJson(body);
            change(reply);
            body = toJson(reply);
        };
        sandbox.failNext({.kind = Fault::Kind::Rewrite, .rewrite = rewrite}, "zun_version");
    }

    Sandbox sandbox;
    /// The list that the batch is given.
    std::vector<std::string_view> tableNames{kTableNames.begin(), kTableNames.end()};
    // Kept beside the queue so that tests can ask the batch for its count and its listeners after
    // the run.
    Ref<BatchLoadXml> tables;
    Ref<Queue> steps;
    int tablesLoaded = 0;
};

TEST_F(LoaderTest, ASecondStartDownloadsOnlyWhatHasChanged) {
    offerFile("a.png", "1", "A");
    offerFile("b.png", "1", "B");
    // The 64 downloads are the two offered files and the 62 tables.
    EXPECT_EQ(downloadsOfAStart().size(), 64u);

    EXPECT_THAT(downloadsOfAStart(), IsEmpty());
    // Nothing was downloaded, yet the batch reported each of the 62 tables: one taken from the
    // store counts as loaded too.
    EXPECT_EQ(tablesLoaded, 62);
    EXPECT_FALSE(tables->hasEventListener(BatchLoadXml::UPDATE)) << "a finished batch lets go of its listeners";
    EXPECT_EQ(GameData::getItemConfig(69001), sandbox.row(69001));
    EXPECT_NE(Language::getTextFromId("connection"), "connection");
    ASSERT_NE(LoadXML::getItemDatabase("item"), nullptr);
    EXPECT_EQ(LoadXML::getItemDatabase("item")->getItems().size(), GameData::getItems("item").size());
    // The options and texts are loaded as tables but have no item database, so they answer null
    // just as an unknown name does.
    for (const char* name : {"sysoption", "language", "nosuchtable"}) {
        EXPECT_EQ(LoadXML::getItemDatabase(name), nullptr) << name;
    }
    EXPECT_EQ(LoadXML::getItemConfig("69001"), sandbox.row(69001));
    // An id is not cut down to a row that exists: "69001_3" gives null although 69001 has a row.
    for (const char* id : {"9999", "650001", "69001_3"}) EXPECT_TRUE(LoadXML::getItemConfig(id).isNull()) << id;

    // Changing one row gives its table a new version, so only that table is fetched. The log below
    // tells the two ways apart: hero comes from the store, item from a download.
    sandbox.editRow("item", 69001, {{"name", "Coin"}});
    EXPECT_THAT(downloadsOfAStart(), ElementsAre("/config/item.bin"));
    EXPECT_EQ(GameData::getItemConfig(69001)["name"], "Coin");
    EXPECT_THAT(log, HasSubstr("loadSO hero\n"));
    EXPECT_THAT(log, HasSubstr("loadBin item\nloadBinComplete\n"));

    offerFile("b.png", "2", "new B");
    EXPECT_THAT(downloadsOfAStart(), ElementsAre("/files/b.png"));
    EXPECT_EQ(storageDirectory().read("updates/b.png").valueOr(""), "new B");

    // The stored version of a.png still matches the server's here. The file must be fetched all
    // the same, because a version counts only while its file is there.
    std::filesystem::remove(storageDirectory().pathOf("updates/a.png"));
    EXPECT_THAT(downloadsOfAStart(), ElementsAre("/files/a.png"));
}

TEST_F(LoaderTest, ABatchLoadsTheTablesOfItsListInOrderAndSkipsItsEmptyPositions) {
    // Four positions, two of them empty: the batch must count and report 2, not 4, and must not
    // stop at the gap between the names.
    tableNames = {"server", "", "item", ""};
    EXPECT_THAT(downloadsOfAStart(), ElementsAre("/config/server.bin", "/config/item.bin"));
    EXPECT_EQ(tables->loadCount(), 2);
    EXPECT_EQ(tablesLoaded, 2);
    EXPECT_EQ(GameData::getItemConfig(69001), sandbox.row(69001));
}

TEST_F(LoaderTest, ThePlatformFileStepReadsTheBuildAtOnceAndHandsOnTheText) {
    std::string text;
    bool done = false;
    const auto step = make<PlantFormLoader>();
    step->completeFun = {test, [&](const std::string& body) { text = body; }};
    step->addEventListener(kComplete, test, [&] { done = true; });
    // The checks follow without settling, so the step has to read the file and complete within
    // this call.
    step->commit();

    EXPECT_TRUE(done);
    EXPECT_EQ(step->url, "PlatformType.txt");
    const auto file = parseJson(text);
    ASSERT_TRUE(file);
    EXPECT_EQ(VersionLoader::platformTypeNumber(), (*file)["platformTypeNumber"].toText());
}

TEST_F(LoaderTest, AStoredTableOfTheWrongShapeIsFetchedAgain) {
    downloadsOfAStart();
    // The stored versions are left as they were, so only the shape can give these tables away: a
    // list of numbers for hero, an empty list for language and an empty object for item.
    LocalBackUp::setData({Backup::Platform, "bin_hero"}, Value::array({1, 2}));
    LocalBackUp::setData({Backup::Platform, "bin_language"}, Value::array());
    LocalBackUp::setData({Backup::Platform, "bin_item"}, Value::object());
    EXPECT_THAT(downloadsOfAStart(), ElementsAre("/config/language.bin", "/config/hero.bin", "/config/item.bin"));
    EXPECT_THAT(log, HasSubstr("the stored table \"hero\" is not of its shape"));
    EXPECT_FALSE(GameData::getItems("hero").empty());
    // A further start downloads nothing, which shows that the fetched tables have replaced the
    // misshapen ones in the store.
    EXPECT_THAT(downloadsOfAStart(), IsEmpty());
}

TEST_F(LoaderTest, TheAddressesAreKeptAndAVersionIsTheSameAsANumberAndAsAText) {
    rewriteVersionReply([](Value& reply) {
        // The version goes into the store as the text "7". The second reply gives it as the number
        // 7, and if the two compared as different, hero.bin would be downloaded again.
        reply.edit("confVersion").set("hero.bin", "7");
        reply.set("noticeUrl", "https://news.example/");
        reply.set("gameUrl", "https://game.example/gate");
    });
    downloadsOfAStart();
    EXPECT_EQ(ResourceURL::instance().noticeUrl, "https://news.example/");
    EXPECT_EQ(ResourceURL::instance().gateway(), "https://game.example/gate");
    rewriteVersionReply([](Value& reply) { reply.edit("confVersion").set("hero.bin", 7); });
    EXPECT_THAT(downloadsOfAStart(), IsEmpty());
}

TEST_F(LoaderTest, ThePlatformFileNamesTheBuildToTheVersionService) {
    const TemporaryFolder package;
    package.write("PlatformType.txt", R"({"platformTypeNumber": "1", "atf": 1})");
    setPackageDirectory(package.path());
    // A request that does not name platform 1 is dropped, so the version step gets its reply only
    // if the number in the package's file has reached the request.
    sandbox.setFaultSource(
        [](const sandbox::Request& request) { return request.fields["platform"] == "1" ? Fault() : Fault::drop(); });
    beginLoading();

    EXPECT_TRUE(PlatformFile::instance().packageByAtf);
    EXPECT_TRUE(Log::instance().printsDebug);
    EXPECT_EQ(LoginRecord::instance().channel, "sandbox");
    EXPECT_THAT(LoginRecord::instance().serverGroup, ::testing::Contains("20001"));
}

TEST_F(LoaderTest, SaysWhatIsOutOfReachAndGoesOnWhenItIsBack) {
    offerFile("a.png", "1", "A");
    // Three kinds of failure for the version step: no answer, an unreadable one, and valid JSON
    // that lacks what the step needs. Each must lead to another try.
    for (const auto& fault : {Fault::drop(), Fault::garble(), Fault::reply("{}")})
        sandbox.failNext(fault, "zun_version");
    for (const auto& fault : {Fault::drop(), Fault::reply("Not found", 404)}) sandbox.failNext(fault, "a.png");
    // The second body unpacks correctly but holds broken JSON, so a table has to be checked after
    // unpacking as well.
    for (const auto& fault : {Fault::garble(), Fault::reply(zlibDeflate("[{"))}) sandbox.failNext(fault, "/hero.bin");
    downloadsOfAStart();

    // Seven faults give only three messages: a step reports once however often it fails, and an
    // empty text withdraws the message when its download succeeds.
    EXPECT_THAT(unreachable,
                ElementsAre(HasSubstr("game's servers"), "", HasSubstr("a.png"), "", HasSubstr("hero"), ""));
    EXPECT_EQ(storageDirectory().read("updates/a.png").valueOr(""), "A");
    EXPECT_FALSE(GameData::getItems("hero").empty());
}

TEST_F(LoaderTest, AFailedDownloadDoesNotLetTheOldTablePassAsCurrent) {
    downloadsOfAStart();
    const auto oldVersion = LocalBackUp::getData(backup::MissionTableVersion);
    sandbox.editRow("mission", 309999, {{"name", "New"}});
    sandbox.failNext(Fault::drop(), "mission.bin");
    restart();
    beginLoading();
    // The new version may be stored only once the table itself has arrived. Stored earlier, it
    // would match at the next start, and the old rows would be taken for current ones.
    EXPECT_EQ(LocalBackUp::getData(backup::MissionTableVersion), oldVersion);

    EXPECT_THAT(downloadsOfAStart(), ElementsAre("/config/mission.bin"));
    EXPECT_NE(LocalBackUp::getData(backup::MissionTableVersion), oldVersion);
}

// A login after the first loads the tables again: while it waits for one, the rows of the tables after it are gone,
// and those before it are the new ones. Options and texts stay until their own tables replace them.
TEST_F(LoaderTest, ABatchStartsFromNoRows) {
    downloadsOfAStart();
    ASSERT_FALSE(GameData::getItems("buttonManager").empty());
    sandbox.editRow("mission", 309999, {{"name", "New"}});
    sandbox.failNext(Fault::drop(), "mission.bin");
    // There is no restart before this, so the rows of the first start are still in memory and the
    // batch itself has to clear them.
    beginLoading();

    // The batch now waits at mission, whose download was dropped. In the list, item comes before
    // it and buttonManager after it, which is why one has rows below and the other has none.
    ASSERT_TRUE(steps->inQueue());
    EXPECT_EQ(GameData::getItemConfig(69001), sandbox.row(69001));
    EXPECT_TRUE(GameData::getItems("buttonManager").empty());
    EXPECT_NE(Language::getTextFromId("connection"), "connection");
    finishLoading();
    EXPECT_FALSE(GameData::getItems("buttonManager").empty());

    // Each table's loader empties the tables as it is made, since a batch makes them all before the first runs.
    const auto loader = make<LoadXML>("item", "bin", Value(1), 6);
    EXPECT_TRUE(GameData::getItems("buttonManager").empty());
    EXPECT_TRUE(GameData::getItems("item").empty());
}

TEST_F(LoaderTest, AFileThatCannotBeWrittenIsTriedAFewTimesThenDoneWithoutUntilTheNextStart) {
    offerFile("a.png", "1", "A");
    // A directory in the place of the file makes each attempt to write it fail, although the
    // download itself succeeds.
    std::filesystem::create_directories(storageDirectory().pathOf("updates/a.png"));
    beginLoading();
    finishLoading();
    // No version is stored for a file that was not saved; otherwise the next start would have less
    // reason to ask for it again.
    EXPECT_TRUE(LocalBackUp::getData({Backup::System, "pngVersion_a.png"}).isNull());
    EXPECT_THAT(unreachable, ElementsAre("Could not save the file \"a.png\". Trying again...", ""));
    EXPECT_THAT(log, HasSubstr("goes on without the updated file \"a.png\""));
    // Three downloads are made before the step gives up. The message is then withdrawn and the
    // tables load as usual, so one file cannot hold up the start.
    EXPECT_EQ(std::ranges::count(sandbox.paths(), "/files/a.png"), 3);
    EXPECT_EQ(tablesLoaded, 62);

    std::filesystem::remove(storageDirectory().pathOf("updates/a.png"));
    EXPECT_THAT(downloadsOfAStart(), ElementsAre("/files/a.png"));
    EXPECT_EQ(LocalBackUp::getData({Backup::System, "pngVersion_a.png"}), "1");
}

TEST_F(LoaderTest, AStoredFileVersionMatchesLooselyAndAnEmptyOneNever) {
    EXPECT_FALSE(FileLoader::checkPngVersion("a.png", "3")) << "nothing stored";
    // Stored as a number and asked for as a text: 3 matches "3" but not "4". Versions are kept by
    // file name, so b.png has none.
    FileLoader::addPngVersionSo("a.png", 3);
    EXPECT_TRUE(FileLoader::checkPngVersion("a.png", "3"));
    EXPECT_FALSE(FileLoader::checkPngVersion("a.png", "4"));
    EXPECT_FALSE(FileLoader::checkPngVersion("b.png", 3));
    // An empty version does not match even itself, so it can never mark a file as up to date.
    FileLoader::addPngVersionSo("a.png", "");
    EXPECT_FALSE(FileLoader::checkPngVersion("a.png", ""));
}

TEST_F(LoaderTest, OnlyPlainFileNamesAreUpdatedAndTheyAreEscapedInTheAddress) {
    using namespace std::string_literals;
    // Names that must be refused: paths, dot names, control characters, names of stores and of
    // partial files, and endings that are not accepted, capitals included. The s suffix keeps the
    // zero character inside its name; a plain literal would end there and become "a".
    const std::string names[] = {"../out.png", "/abs.png",  "in/deep.png", "a\\b.png",  ".",         "..",
                                 "",           "a\0b.png"s, "sandbox.db",  "stores.db", "session",   "a.png-wal",
                                 ".png",       "a\nb.png",  "notes.txt",   "a.PNG",     "a.png.part"};
    for (const auto& name : names) offerFile(name, "1", "bad");
    offerFile("雪 #1?.png", "2&x=#", "good");
    sandbox.setFaultSource([](const sandbox::Request& request) {
        // The file is served only if its version arrives whole. Unescaped, the & would begin
        // another field and the # would end the query. The refused names carry version "1", so a
        // request for one would be dropped.
        return request.path.starts_with("/files/") && request.fields["v"] != "2&x=#" ? Fault::drop() : Fault();
    });
    downloadsOfAStart();

    EXPECT_THAT(storageDirectory().list("updates"), ElementsAre("雪 #1?.png"));
    // From the updates folder, "../out.png" would land here, one level up.
    EXPECT_THAT(storageDirectory().list(""), IsEmpty());
    EXPECT_EQ(UpdatedFiles::instance().versions().size(), 1u);
}

TEST_F(LoaderTest, AnAddressFromTheServerNeverReadsALocalFile) {
    // The file exists and the address below points to its folder, so reading it would succeed if
    // local addresses were accepted.
    storage.write("secret.png", "private");
    rewriteVersionReply([&](Value& reply) {
        reply.set("pngUrl", "file://" + storage.path() + "/");
        reply.set("pngVersion", {{"secret.png", "1"}});
    });
    beginLoading();
    EXPECT_FALSE(storageDirectory().exists("updates/secret.png"));
    // No empty text follows the message, since the file stays out of reach; the test therefore
    // does not wait for the queue to end.
    EXPECT_THAT(unreachable, ElementsAre(HasSubstr("secret.png")));
}

// The plain step hands what it fetched to its function; a table's loader fetches its path under the configuration
// address, which it keeps out of its own.
TEST_F(LoaderTest, AStepFetchesAnAddressAsTextAndATableLoaderAPathUnderTheConfigurationAddress) {
    downloadsOfAStart();
    std::string text;
    const auto page =
        make<GameLoader>(ResourceURL::instance().getXMLUrl() + "hero.bin",
                         Callback<const std::string&>(test, [&](const std::string& body) { text = body; }));
    int done = 0;
    page->addEventListener(kComplete, test, [&] { ++done; });
    page->commit();
    ASSERT_TRUE(waitUntil([&] { return done == 1; }));
    // Without this, the comparison with the table loader's data below would also pass if both were
    // empty.
    EXPECT_FALSE(text.empty());

    const auto table = make<DataBaseLoader>("hero.bin");
    table->addEventListener(kComplete, test, [&] { ++done; });
    table->commit();
    ASSERT_TRUE(waitUntil([&] { return done == 2; }));
    EXPECT_EQ(table->data(), text);
    EXPECT_EQ(table->url, "hero.bin");
    EXPECT_EQ(sandbox.paths().back(), "/config/hero.bin");
}

TEST_F(LoaderTest, AnUpdatedFileTakesThePlaceOfThePackagedOne) {
    const TemporaryFolder package;
    package.write("assets/pex/fire.pex", "old fire");
    package.write("assets/pex/snow.pex", "snow");
    package.write("assets/pex/hail.pex", "hail");
    offerFile("fire.pex", "1", "new fire");
    offerFile("fire.old.pex", "1", "no particle");
    offerFile("ice.pex", "1", "ice");
    downloadsOfAStart();
    // This package has no PlatformType.txt, so it is put in place only after the start has run.
    setPackageDirectory(package.path());

    const auto& updated = UpdatedFiles::instance();
    // The list takes in ice.pex, which the package lacks, and leaves out fire.old.pex despite its
    // ending.
    EXPECT_THAT(updated.particleFiles(), ElementsAre("fire.pex", "ice.pex"));
    EXPECT_EQ(updated.pathOf("fire.pex", "assets/pex/"), storageDirectory().pathOf("updates/fire.pex"));
    EXPECT_EQ(DataLoader::load("fire.pex", "assets/pex/").valueOr(""), "new fire");
    // The order of these three lines matters. Nothing is found in the wrong folder at first, but
    // once snow.pex has been read, its text is kept by name alone and is given for any folder.
    EXPECT_FALSE(DataLoader::load("snow.pex", "elsewhere/"));
    EXPECT_EQ(DataLoader::load("snow.pex", "assets/pex/").valueOr(""), "snow");
    EXPECT_EQ(DataLoader::load("snow.pex", "elsewhere/").valueOr(""), "snow");

    // As a step, in the order of its queue; a file that cannot be read is left out.
    std::vector<std::string> read;
    const auto steps = make<Queue>();
    // There is no rain.pex anywhere: its function is not called, yet its step completes, so the
    // queue goes on to snow.pex and ends.
    for (const auto* name : {"fire.pex", "rain.pex", "snow.pex"}) {
        steps->addQueue(make<DataLoader>(
            name, "assets/pex/",
            Callback<const std::string&>(test, [&](const std::string& text) { read.push_back(text); })));
    }
    bool done = false;
    steps->addEventListener(kComplete, test, [&] { done = true; });
    steps->commit();
    EXPECT_TRUE(done);
    EXPECT_THAT(read, ElementsAre("new fire", "snow"));
    EXPECT_EQ(make<DataLoader>("snow.pex", "assets/pex/")->url, "assets/pex/snow.pex") << "a loader of its file";
    EXPECT_TRUE(DataLoader::loaded().contains("snow.pex"));
    EXPECT_FALSE(DataLoader::loaded().contains("rain.pex"));

    // An updated copy joins the texts read once it has been handed on, a packaged file as soon as it has been read.
    std::vector<std::pair<std::string, bool>> handed;
    // Neither file has been read before, so what the function sees in the loaded texts is due to
    // this load alone. Each name is captured by value, since it belongs to one turn of the loop.
    for (const std::string name : {"ice.pex", "hail.pex"}) {
        make<DataLoader>(
            name, "assets/pex/",
            Callback<const std::string&>(
                test,
                [&, name](const std::string& text) { handed.emplace_back(text, DataLoader::loaded().contains(name)); }))
            ->commit();
    }
    EXPECT_THAT(handed, ElementsAre(std::pair{"ice", false}, std::pair{"hail", true}));
    EXPECT_TRUE(DataLoader::loaded().contains("ice.pex"));
}

}
}
