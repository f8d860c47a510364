/*
 * Checks what the client remembers by itself: values kept in stores named after platform, channel
 * and role, the server list of the login record, and a server clock that runs on between replies.
 * A test begins on a storage folder of its own, and restart() drops the singletons and reopens
 * that folder, so a value read after it came from disk and not from memory. The clock tests move
 * virtual time with play() and wait for no real second.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "config/GameData.h"
#include "net/LocalBackUp.h"
#include "net/LoginRecord.h"
#include "net/PlatformFile.h"
#include "net/ServerTime.h"
#include "platform/KeyValueStore.h"
#include "support/Json.h"
#include "support/Text.h"
#include "tests/net/NetTest.h"

namespace veyra::testing {
namespace {

using ::testing::HasSubstr;
using LocalBackUpTest = NetTest;
using LoginRecordTest = NetTest;
using ServerTimeTest = NetTest;

/// While it lives, no file of this process can be written.
class FullDisk {
public:
    // Lowers the soft limit alone and leaves the hard one, since an unprivileged process may not
    // raise a hard limit again and the destructor has to restore this one.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }

    // The limit comes back before the handler: in the other order a write between the two lines
    // would still exceed the limit and raise the signal again.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit limit_{};
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignored, it
    // lets the write fail with an error instead. As a member initializer this runs before the
    // constructor body, so the signal is off before the limit drops.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(LocalBackUpTest, StoresAreNamedAfterPlatformChannelAndRole) {
    PlatformFile::instance().platformTypeNumber = "1";
    LoginRecord::instance().channel = "../c'";
    // The role's store has not been opened yet, so the write is refused and leaves nothing behind,
    // as the null read after opening shows.
    EXPECT_FALSE(LocalBackUp::setData(backup::StoryPage, 1));
    LocalBackUp::initData(Backup::Platform);
    LocalBackUp::initData(Backup::GameRole, "42");
    EXPECT_TRUE(LocalBackUp::getData(backup::StoryPage).isNull());

    // Opening the platform store again under another channel does not rename it: the record
    // written next is found below under the first channel's name.
    LoginRecord::instance().channel = "other";
    LocalBackUp::initData(Backup::Platform);
    LocalBackUp::setData(backup::MusicMuted, true);
    LocalBackUp::setData(backup::LastServer, {{"tag", "s2"}});
    LocalBackUp::setData(backup::StoryPage, 3);
    restart();

    // Reads the stores by name, past LocalBackUp, to pin the names: platform "1", channel "../c'"
    // and role "42" give "QMGameThornvale_1_../c'_42".
    EXPECT_EQ(KeyValueStore("QMGameThornvale").get("bgVoloumeMute"), true);
    EXPECT_EQ(KeyValueStore("QMGameThornvale_1_../c'").get("server")["tag"], "s2");
    EXPECT_EQ(KeyValueStore("QMGameThornvale_1_../c'_42").get("RaidHistoryPanel_Page"), 3);
}

TEST_F(LocalBackUpTest, AStoreUsedBeforeItIsOpenOrOpenedUnnamedIsToldBetweenRules) {
    // Returns the log lines that stand directly between two rules of 60 equals signs, and empties
    // the log so that the next call sees new lines alone.
    const auto framedLines = [this] {
        const std::string rule(60, '=');
        const auto lines = split(std::exchange(log, {}), "\n");
        std::vector<std::string> framed;
        // Both neighbours of a line are read, so the walk skips the first and the last; written as
        // at + 1 < size, the bound cannot wrap round on a short list.
        for (std::size_t at = 1; at + 1 < lines.size(); ++at) {
            if (lines[at - 1] == rule && lines[at + 1] == rule) framed.push_back(lines[at]);
        }
        return framed;
    };
    log.clear();
    EXPECT_TRUE(LocalBackUp::getData(backup::StoryPage).isNull());
    LocalBackUp::clearData(Backup::Platform);
    EXPECT_THAT(framedLines(), ElementsAre(HasSubstr("\"gameRole\" store is not open yet: \"RaidHistoryPanel_Page\""),
                                           HasSubstr("\"platform\" store is not open yet: nothing is cleared")));

    LocalBackUp::initData(Backup::Platform);
    // With neither platform nor channel set the name ends in two bare underscores. That is logged,
    // yet the store opens and takes the next write.
    EXPECT_THAT(framedLines(), ElementsAre(HasSubstr("route \"QMGameThornvale__\" is wrong")));
    EXPECT_TRUE(LocalBackUp::setData(backup::LastServer, "opened all the same"));
}

TEST_F(LocalBackUpTest, TheRolesStoreFollowsTheRole) {
    LocalBackUp::initData(Backup::GameRole, "1");
    LocalBackUp::setData(backup::StoryPage, 3);
    int changes = 0;
    // Connected after role "1" is open, so the count covers the step to "2" and shows that opening
    // "2" again tells nobody.
    LocalBackUp::roleStoreChanged().connect(test, [&] { ++changes; });

    LocalBackUp::initData(Backup::GameRole, "2");
    LocalBackUp::initData(Backup::GameRole, "2");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(LocalBackUp::getData(backup::StoryPage).isNull());
    // Clears the store of role "2", the one open now; the 3 saved for role "1" must outlive it.
    LocalBackUp::clearData(Backup::GameRole);
    LocalBackUp::initData(Backup::GameRole, "1");
    EXPECT_EQ(LocalBackUp::getData(backup::StoryPage), 3);
}

TEST_F(LocalBackUpTest, AFailedWriteLastsForTheRunAndLeavesTheSavedRecordWhole) {
    LocalBackUp::setData(backup::LocalSession, "saved");
    {
        const FullDisk fullDisk;
        // The write reports failure but the new value stays in memory, while the record on disk
        // keeps "saved" for the next run.
        EXPECT_FALSE(LocalBackUp::setData(backup::LocalSession, "unsaved"));
    }
    EXPECT_EQ(LocalBackUp::getData(backup::LocalSession), "unsaved");
    EXPECT_THAT(log, ::testing::HasSubstr("LocalUserSession"));
    restart();
    EXPECT_EQ(LocalBackUp::getData(backup::LocalSession), "saved");
}

TEST_F(LocalBackUpTest, ARecordHeldBackLastsForTheRunUntilTheNextWrittenOneTakesItAlong) {
    // The third argument holds the write back: the value can be read at once but is gone after a
    // restart, unless a later record is written, as with EffectsMuted below.
    EXPECT_TRUE(LocalBackUp::setData(backup::MusicMuted, true, false));
    EXPECT_EQ(LocalBackUp::getData(backup::MusicMuted), true);
    restart();
    EXPECT_TRUE(LocalBackUp::getData(backup::MusicMuted).isNull());

    LocalBackUp::setData(backup::MusicMuted, true, false);
    LocalBackUp::setData(backup::EffectsMuted, false);
    restart();
    EXPECT_EQ(LocalBackUp::getData(backup::MusicMuted), true);
    EXPECT_EQ(LocalBackUp::getData(backup::EffectsMuted), false);
}

TEST_F(LocalBackUpTest, OnlyTheUserCanReadTheSession) {
    namespace fs = std::filesystem;
    LocalBackUp::setData(backup::LocalSession, "secret");
    for (const auto& entry : fs::recursive_directory_iterator(storage.path())) {
        // Masks out the owner's bits, so a bit left for group or others fails; the iterator yields
        // folders too, and they are held to the same rule.
        EXPECT_EQ(entry.status().permissions() & ~fs::perms::owner_all, fs::perms::none) << entry.path();
    }
}

TEST_F(LoginRecordTest, OffersTheServersThatHaveRowsNewestFirst) {
    GameData::loadTable("server", *parseJson(R"([{"id": 20001, "tag": "s1", "name": "One"}, {"id": 20002}])"));
    GameData::loadTable("roleSkill", *parseJson(R"([{"id": 100001}])"));
    auto& login = LoginRecord::instance();
    login.serverGroup = {"20001", "100001", "20009", "", "20002"};

    std::vector<int> ids;
    for (const auto& row : login.getServerGroupInfo()) ids.push_back(row["id"].toInt());
    EXPECT_THAT(ids, ElementsAre(20002, 20001));
    // The group is left sorted downwards as text, not as numbers: "20009" precedes "100001"
    // because '2' is greater than '1', and the empty entry comes last. Entries without a server
    // row stay in the group but are not offered.
    EXPECT_THAT(login.serverGroup, ElementsAre("20009", "20002", "20001", "100001", ""));
    EXPECT_EQ(login.serverName(), "One");
    login.server = "s9";
    EXPECT_EQ(login.serverName(), "");
}

TEST_F(ServerTimeTest, RunsOnFromTheLastReplyAndTicksOnceASecondForOneLogin) {
    auto& clock = ServerTime::instance();
    int ticks = 0;
    clock.changeServerTime(1000);
    clock.commit();
    clock.add(test, [&] { ++ticks; });
    // 90.5 seconds hold 90 whole ticks, and the clock reads 1000 + 90 with the half second cut
    // off.
    play(90.5);
    EXPECT_EQ(clock.serverTime(), 1090);
    EXPECT_EQ(ticks, 90);

    releaseLogin();
    EXPECT_FALSE(ServerTime::timeInterval().active());
    clock.commit();
    EXPECT_TRUE(ServerTime::timeInterval().active());
    clock.add(test, [&] { ticks += 100; });
    // The first function went with the login, so one tick makes 90 + 100 = 190. The clock itself
    // kept its half second: 1090.5 + 1 reads as 1091.
    play(1);
    EXPECT_EQ(ticks, 190);
    EXPECT_EQ(clock.serverTime(), 1091);
    play(5);
    EXPECT_EQ(clock.lastServerTime(), 1091) << "the time read last, until it is read again";
}

TEST_F(ServerTimeTest, AFunctionAddedTwiceTicksTwiceUntilOneIsRemoved) {
    auto& clock = ServerTime::instance();
    clock.commit();
    const auto owner = make<Object>();
    const auto other = make<Object>();
    int ticks = 0;
    clock.add(owner.get(), [&] { ++ticks; });
    clock.add(owner.get(), [&] { ++ticks; });
    clock.remove(other.get());
    play(1);
    EXPECT_EQ(ticks, 2);
    // Removes one entry of this owner, not both: two calls from the first tick and one from the
    // second make 3.
    clock.remove(owner.get());
    play(1);
    EXPECT_EQ(ticks, 3);
}

// A tick calls what the list held as it began: a function taken out meanwhile still has its call, one put in waits.
TEST_F(ServerTimeTest, ATickCallsTheFunctionsThatWereThereWhenItBegan) {
    auto& clock = ServerTime::instance();
    clock.commit();
    const auto first = make<Object>();
    const auto second = make<Object>();
    const auto late = make<Object>();
    std::vector<std::string> calls;
    clock.add(first.get(), [&] {
        calls.emplace_back("first");
        clock.remove(second.get());
        clock.add(late.get(), [&] { calls.emplace_back("late"); });
    });
    clock.add(second.get(), [&] { calls.emplace_back("second"); });
    play(1);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    // Leaves "late" as the sole function, since "second" was taken out during the first tick.
    clock.remove(first.get());
    play(1);
    EXPECT_THAT(calls, ElementsAre("first", "second", "late"));
}

TEST_F(ServerTimeTest, WritesDurationsOnATwentyFourHourClock) {
    // 3,725 seconds are 1 h 2 min 5 s; 5.5 seconds are cut to 5; -1 ms falls into the last second
    // of the day before; 25 hours wrap round to 1.
    const std::pair<double, const char*> cases[] = {
        {3'725'000, "01:02:05"}, {5'500, "00:00:05"}, {-1, "23:59:59"}, {90'000'000, "01:00:00"}};
    for (const auto& [milliseconds, text] : cases) EXPECT_EQ(ServerTime::transformFormatDateTime(milliseconds), text);
}

}
}
