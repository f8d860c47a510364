/*
 * Saves values through KeyValueStore and files through the storage directory, then checks what a
 * later run finds. restart() stands for that later run: it drops the singletons and sets up the
 * same folder again with new ones. Some tests write broken database files before a store is first
 * used, and others fork a second process to be killed in mid-write or to compete for the saves.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/Device.h"
#include "platform/KeyValueStore.h"
#include "tests/platform/PlatformFixture.h"

namespace veyra {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::string_literals;

class StorageTest : public testing::PlatformFixture {
protected:
    /// Lets another process write "aaa...", "bbb..." and so on without end, and kills it after the first few.
    void killDuringWrites(int microseconds, const std::function<void(const std::string&)>& write) {
        // Drops the singletons before the fork, so the child opens the stores itself instead of
        // inheriting open ones.
        restart();
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t writer = fork();
        // The child writes until it is killed.
        for (int round = 0; writer == 0; ++round) {  // NOLINT(bugprone-infinite-loop)
            write(std::string(kValueSize, static_cast<char>('a' + round % 26)));
            // Closing the child's end tells the parent that the first value is written, so there
            // is something to read whenever the kill comes.
            if (round == 0) close(ready[1]);
        }
        // The parent's own copy has to be closed too, or the read below would never see the end of
        // the pipe.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);
        usleep(microseconds);
        kill(writer, SIGKILL);
        // Waits until the child is gone, so nobody is writing when the test reads the value.
        waitpid(writer, nullptr, 0);
    }

    // A cut value is too short, and a mix of two writes holds two letters, so both fail. An empty
    // string fails as well, since its value[0] is a NUL.
    static bool isWhole(const std::string& value) { return value == std::string(kValueSize, value[0]); }

    static constexpr std::size_t kValueSize = 100'000;
};

TEST_F(StorageTest, StoresKeepTheirOwnValuesAcrossRuns) {
    // "z" stands before "a" to show that members keep their order and aren't sorted.
    const Value table{{"z", Value::array({1, "二", false})}, {"a", Value::object()}};
    const std::string hostile = "../x'; DROP TABLE entries; --";
    KeyValueStore("system").set("table", "old");
    KeyValueStore("system").set("table", table);
    KeyValueStore(hostile).set(hostile, 2.5);
    KeyValueStore("role").set("table", 1);
    // Clears a key that "system" also has, which must keep its own value.
    KeyValueStore("role").clear();
    const auto id = Device::instance().installationId();

    restart();
    EXPECT_EQ(KeyValueStore("system").get("table"), table);
    EXPECT_EQ(KeyValueStore("system").get("table").members()[0].key, "z");
    EXPECT_EQ(KeyValueStore(hostile).get(hostile), Value(2.5));
    EXPECT_TRUE(KeyValueStore("role").get("table").isNull());
    EXPECT_EQ(Device::instance().installationId(), id);
    EXPECT_EQ(log_, "");
}

TEST_F(StorageTest, NobodyElseCanReadWhatIsSaved) {
    KeyValueStore("system").set("session", "secret");
    ASSERT_TRUE(storageDirectory().write("main.atf", "picture"));
    for (const auto& entry : fs::recursive_directory_iterator(folder_.path())) {
        // Any permission for the group or for others fails, on directories as well as on files.
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
    }
}

TEST_F(StorageTest, AKilledWriterLeavesTheOldValueOrTheNew) {
    // Different delays let the kill land at different points of a write.
    for (const int microseconds : {300, 1700, 4100, 9000, 23000}) {
        killDuringWrites(microseconds, [](const std::string& value) { KeyValueStore("system").set("key", value); });
        EXPECT_TRUE(isWhole(KeyValueStore("system").get("key").toText()));
        killDuringWrites(microseconds, [](const std::string& value) { (void)storageDirectory().write("file", value); });
        EXPECT_TRUE(isWhole(storageDirectory().read("file").valueOr("")));
    }
}

TEST_F(StorageTest, ADamagedDatabaseIsSetAsideAndSavingGoesOn) {
    folder_.write("veyra/stores/stores.db", std::string(5000, 'x'));
    KeyValueStore("system").set("key", 1);
    EXPECT_THAT(log_, HasSubstr("damaged"));
    restart();
    EXPECT_EQ(KeyValueStore("system").get("key"), Value(1));
}

TEST_F(StorageTest, ADatabaseWithADamagedPageOrNoneAtAllIsSetAsideAndSaidSo) {
    for (int key = 0; key < 8; ++key) KeyValueStore("system").set(std::to_string(key), std::string(kValueSize, 'v'));
    // Closes the store before its file is read and changed directly.
    restart();
    const std::string path = folder_.path() + "/veyra/stores/stores.db";
    auto bytes = storageDirectory().read("stores/stores.db").valueOr("");
    ASSERT_GT(bytes.size(), 200'000u);
    // Spoils 8,192 bytes in the middle and leaves the start intact, so the file still begins like
    // a database.
    std::fill_n(bytes.begin() + 150'000, 8192, '\xA5');
    folder_.write("veyra/stores/stores.db", bytes);

    KeyValueStore("system").set("key", 1);
    EXPECT_THAT(log_, HasSubstr(path + " is damaged; it is set aside as " + path + ".damaged,"));
    EXPECT_TRUE(fs::exists(path + ".damaged"));
    restart();
    EXPECT_EQ(KeyValueStore("system").get("key"), Value(1));
    // The new database starts empty; the old values are only in the file set aside.
    EXPECT_TRUE(KeyValueStore("system").get("0").isNull());

    // A second one is set aside beside the first, and an empty file is named in the log too.
    restart();
    folder_.write("veyra/stores/stores.db", std::string(5000, 'x'));
    KeyValueStore("system").get("key");
    EXPECT_TRUE(fs::exists(path + ".damaged-2"));
    restart();
    folder_.write("veyra/stores/stores.db", "");
    KeyValueStore("system").get("key");
    EXPECT_THAT(log_, HasSubstr(path + " is empty"));
}

TEST_F(StorageTest, WithNowhereToSaveValuesLastForTheRun) {
    // A plain file stands where the parent directory should be, so the storage directory can't be
    // created.
    setStorageDirectory(folder_.write("a file", "") + "/veyra");
    KeyValueStore("system").set("key", 1);
    EXPECT_EQ(KeyValueStore("system").get("key"), Value(1));
    EXPECT_THAT(log_, HasSubstr("Nothing will be saved"));
    EXPECT_FALSE(storageDirectory().write("main.atf", "picture"));
}

TEST_F(StorageTest, ADirectoryReachesOnlyWhatIsInsideIt) {
    const Directory& storage = storageDirectory();
    folder_.write("outside", "secret");
    ASSERT_TRUE(storage.write("pex/b.pex", "a\0b"s));
    ASSERT_TRUE(storage.write("pex/a.pex", ""));
    // A leading slash still means the storage directory's own root.
    EXPECT_EQ(storage.read("/pex/b.pex").valueOr(""), "a\0b"s);
    EXPECT_THAT(storage.list("pex"), ElementsAre("a.pex", "b.pex"));
    EXPECT_THAT(storage.read("absent.png").error().message, HasSubstr("absent.png"));

    // The names climb out directly, climb out by way of a subdirectory, hide a NUL behind the name
    // of a file that exists, and name a directory instead of a file.
    for (const std::string& name : {"../outside"s, "pex/../../outside"s, "pex/a.pex\0x"s, "pex"s}) {
        EXPECT_FALSE(storage.exists(name) || storage.read(name) || storage.write(name, "x")) << name;
    }
    // The listing leaves out the pex directory, so only a stray file could appear here.
    EXPECT_THAT(storage.list(""), ElementsAre()) << "a failed write leaves nothing behind";
}

TEST_F(StorageTest, OneGameAtATimePlaysOnASave) {
    const Directory& storage = storageDirectory();
    auto first = storage.claim();
    ASSERT_TRUE(first);
    EXPECT_FALSE(storage.claim()) << "a second game on the same saves";
    const pid_t other = fork();
    // _exit() ends the child without running the fixture's destructors, which would remove things
    // the parent still uses. Its status is 1 when the claim is refused.
    if (other == 0) _exit(storage.claim() ? 0 : 1);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1) << "nor in another process";

    // The claim lasts as long as the object, so letting go of it frees the saves for the next.
    first.reset();
    EXPECT_TRUE(storage.claim()) << "once the first has gone";
}

}
}
