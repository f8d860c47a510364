/*
 * Checks how the Activity section of a login or change message becomes check-in days, level
 * rewards, month cards and timed rewards. The tests that need their own config rows load them
 * before login(), then send partial updates and read the models again through library().
 * References taken before an update are read after it on purpose, so the lists and cards have to
 * follow changes in place. The results also depend on process-wide state: the clock, the platform
 * name and the TZ variable.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <type_traits>

#include "net/LoginRecord.h"
#include "net/ServerTime.h"
#include "support/Numbers.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using enum RewardState;
using ActivityTest = ModelTest;

constexpr double kDay = 24 * 3600;

// Month 5 is odd, so the ids whose third digit is 1 are listed; month 12 is even and swaps them
// for the 500 series, while id 5 has no third digit and shows up in neither. loginTimes 1 gives
// one claimed row and then the claimable one, and loginTimes 0 makes the first row claimable.
TEST_F(ActivityTest, CheckInListsTheDaysOfTheMonthsParity) {
    setTable(
        "checkIn",
        R"([{"id": 500001}, {"id": 501001}, {"id": 501002}, {"id": 500002}, {"id": 501003}, {"id": 5}, {"id": 501}])");
    login(R"({"Activity": {"checkInInfo": {"loginTimes": 1, "month": 5}}})");
    const auto& activities = library().activities;
    // The short id belongs by its parity digit alone, and is never the day to claim.
    EXPECT_THAT(each(activities.checkList, &CheckInModel::checkState), ElementsAre(Claimed, Claimable, NotYet, NotYet));
    EXPECT_EQ(activities.checkInLoginId, "501001");

    change(R"({"Activity": {"update": {"checkInInfo": {"loginTimes": 0, "month": 12}}}})");
    EXPECT_THAT(each(activities.checkList, &CheckInModel::id), ElementsAre("500001", "500002"));
    EXPECT_THAT(each(activities.checkList, &CheckInModel::checkState), ElementsAre(Claimable, NotYet));
}

// A row built without a state is a claimed day, or a later check-in day; a day's state can be set afterwards.
TEST_F(ActivityTest, RewardRowsStartAsTheirKindSaysAndTakeTheStateTheyAreGiven) {
    setTable("dayLoginAwards", R"([{"id": 540001, "awd": {"69001": 5}}])");
    DayLoginAwardsModel day("540001_2");
    EXPECT_EQ(day.state, Claimed);
    // The model keeps the full key in globalId and cuts id at the underscore, which is what finds
    // row 540001.
    EXPECT_EQ(day.globalId, "540001_2");
    EXPECT_EQ(day.id, "540001");
    day.upDate(Claimable);
    EXPECT_EQ(day.state, Claimable);
    EXPECT_EQ(CheckInModel("501001").checkState, NotYet);
}

TEST_F(ActivityTest, AClaimedLevelRewardLeavesItsList) {
    login(R"({"Activity": {"levelAwardInfo": {"record": []}}})");
    const auto& rewards = library().activities.upLevelRewardsList();
    EXPECT_THAT(each(rewards, &UpLevelRewardsModel::state), ElementsAre(Claimable, NotYet));
    // Copied out before the change, because rewards refers to the live list and its first entry is
    // about to go.
    const auto claimed = rewards.at(0);
    const auto unlisted = library().getUpLevelRewards("80099");

    // A record of 1 means claimed, while 0 does not: 80006 stays listed, and turns from NotYet to
    // Claimable with the new 69004 count in the same message.
    change(R"({"RoleProp": {"update": {"prop": {"69004": [{"ct": 600}]}}},
               "Activity": {"update": {"levelAwardInfo": {"record": {"80002": 1, "80006": 0, "80099": 1}}}}})");
    EXPECT_THAT(each(rewards, &UpLevelRewardsModel::id), ElementsAre("80006"));
    EXPECT_THAT(each(rewards, &UpLevelRewardsModel::state), ElementsAre(Claimable));
    EXPECT_NE(library().getUpLevelRewards("80002"), claimed) << "a claimed reward leaves the pool";
    EXPECT_EQ(library().getUpLevelRewards("80099"), unlisted) << "one that no list holds stays";
}

// A card's claimed flag and state, and a timed reward's open state and row flags, are numbers: 1 or 0.
static_assert(std::is_same_v<decltype(MonthCardModel::recState), int>);
// The exact type is checked because a bool would still compare equal to 1 or 0 in the tests below.
static_assert(std::is_same_v<decltype(std::declval<MonthCardModel>().openState()), int>);
static_assert(std::is_same_v<decltype(TimeActChooserModel::openState), int>);
static_assert(std::is_same_v<decltype(TimeActChooserData::defaultShow), int>);
static_assert(std::is_same_v<decltype(TimeActChooserData::bProgress), int>);
// The last meal-time claim is whole server seconds, which pass 32 bits in 2038.
static_assert(std::is_same_v<decltype(Activities::recStrengthTime), std::int64_t>);

// Each block of the section sets both claimed flags, and a flag it leaves out reads as not claimed.
TEST_F(ActivityTest, AMonthCardCountsWholeDaysAndEachChangeSetsItsClaimedFlag) {
    login(R"({"Activity": {"monthCardUsed": [1, 0]}})");
    const auto& cards = library().activities.monthCardList;
    const auto ends = Value::array({startTime() + 59.5 * kDay, 0});
    // The flags are sent again with the end times, since a block without them would clear the
    // first card's flag and make its count 61 instead of 60.
    const auto used = Value::array({1, 0});
    library().update(
        withPrefix({{"Activity", {{"update", {{"monthCardEffectiveTime", ends}, {"monthCardUsed", used}}}}}}));
    EXPECT_THAT(each(cards, &MonthCardModel::restDay), ElementsAre(60, -1));

    change(R"({"Activity": {"update": {"powerInfo": {"time": 5}}}})");
    EXPECT_EQ(cards[0]->recState, 0) << "a change without the flags clears them";
    EXPECT_EQ(cards[0]->restDay(), 61);
    // A list shorter than the number of cards is accepted; an empty one clears the flag again and
    // brings back the extra unclaimed day.
    change(R"({"Activity": {"update": {"monthCardUsed": [1]}}})");
    EXPECT_EQ(cards[0]->restDay(), 60);
    change(R"({"Activity": {"update": {"monthCardUsed": []}}})");
    EXPECT_EQ(cards[0]->restDay(), 61);
    // The clock now stands exactly on the end time, which already counts as closed.
    advanceTimers(59.5 * kDay);
    EXPECT_EQ(cards[0]->openState(), 0);

    // An end given to a fraction of a second is kept in whole seconds, so the card ends with the second it began.
    const double now = ServerTime::instance().serverTime();
    // An offset of 0.75 tells cutting off the fraction from rounding to the nearest second, which
    // would leave the card open a little longer.
    library().update(
        withPrefix({{"Activity", {{"update", {{"monthCardEffectiveTime", Value::array({now + 0.75, 0})}}}}}}));
    EXPECT_EQ(cards[0]->endTimeStamp, toInt64(now));
    EXPECT_EQ(cards[0]->openState(), 0);
}

/// Puts the device in another time zone for the length of a test.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // Copied into a string because the buffer getenv returns may change once setenv runs.
        if (const char* was = std::getenv("TZ")) was_ = was;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (was_) {
            setenv("TZ", was_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    // Empty when TZ was not set at all, which differs from TZ set to an empty string, so the
    // destructor can restore either.
    std::optional<std::string> was_;
};

// The days turn at local midnight: the same time left reads one day more where the zone carries it past midnight.
TEST_F(ActivityTest, AMonthCardCountsTheDaysOfTheDevicesCalendar) {
    struct Case {
        const char* zone;
        double daysLeft;
        bool claimed;
        int shown;
    };
    // POSIX zone names count hours west of UTC, so CST-8 is eight hours ahead and PST8 eight
    // behind. The expected numbers fit the local midnights before the end, plus 1, plus 1 more
    // while the day is unclaimed: 10.25 days in CST-8 give 11 claimed and 12 unclaimed.
    const Case cases[] = {
        {"CST-8", 10.25, true, 11},          {"CST-8", 10.25, false, 12},        {"UTC0", 2.0 / 24, true, 1},
        {"CST-8", 10 + 20.0 / 24, true, 12}, {"UTC0", 10 + 20.0 / 24, true, 11}, {"PST8", 2.0 / 24, true, 1},
        {"CST-8", 45.5, true, 46},
    };
    login(R"({"Activity": {"monthCardUsed": [1, 0]}})");
    const auto& card = library().activities.monthCardList.at(0);
    const double now = startTime();
    for (const auto& [zone, daysLeft, claimed, shown] : cases) {
        // Must outlive the restDay() call below, and restores the old zone before the next case.
        const TimeZone device(zone);
        const auto used = Value::array({claimed ? 1 : 0, 0});
        const auto ends = Value::array({now + daysLeft * kDay, 0});
        library().update(
            withPrefix({{"Activity", {{"update", {{"monthCardUsed", used}, {"monthCardEffectiveTime", ends}}}}}}));
        EXPECT_EQ(card->restDay(), shown) << zone << ", " << daysLeft << " days, claimed " << claimed;
    }
}

TEST_F(ActivityTest, TimedRewardsFollowThePlatformTheClockAndTheCounters) {
    LoginRecord::instance().platForm = "PP";
    // The wall clock takes milliseconds, so this is second 100, the first moment of the window of
    // 600001.
    setVirtualWallClock(100'000);
    // Row 600002 names PP in both lists and is still shown, so the white list wins. Both autumn
    // rows are shut out for PP, one by its black list and one by a white list without PP, so that
    // group is never made. An openTime of -1 sets no limit.
    setTable("actionAward", R"([
        {"id": 600001, "ui": "spring", "actTag": "a", "actVal": 2, "openTime": [100, 200]},
        {"id": 600002, "ui": "spring", "actTag": "a", "actVal": 2, "openTime": [-1, -1], "whiteList": ["PP"], "blackList": ["PP"]},
        {"id": 600003, "ui": "spring", "actTag": "a", "actVal": 3, "openTime": [-1, -1], "defaultShow": 1},
        {"id": 600004, "ui": "autumn", "blackList": ["PP"]}, {"id": 600005, "ui": "autumn", "whiteList": ["XM"]}])");
    login(R"({"Activity": {}, "Mission": {"tagValue": {"a": 2}}})");
    ASSERT_EQ(library().activities.timeActList.size(), 1);
    auto& spring = *library().activities.timeActList[0];
    EXPECT_EQ(spring.timeActChooserList[0]->openTime, (std::array<double, 2>{100, 200}));
    const auto& open = *spring.timeActChooserList[1];
    EXPECT_EQ(std::tuple(open.ui, open.whiteList, open.blackList),
              std::tuple("spring", std::vector<std::string>{"PP"}, std::vector<std::string>{"PP"}));
    EXPECT_THAT(each(spring.timeActChooserSSortList(), &TimeActChooserModel::recState),
                ElementsAre(Claimable, Claimable, NotYet));

    advanceTimers(100);
    change(R"({"Mission": {"update": {"task": {"600002": 1}}}})");
    EXPECT_THAT(each(spring.timeActChooserSSortList(), &TimeActChooserModel::id), ElementsAre("600003"));
    // The full list keeps rows that the sorted one drops: 600002 is claimed, and 600001 reached
    // its end at second 200, which also takes it from Claimable back to NotYet though its counter
    // is still 2.
    EXPECT_THAT(each(spring.timeActChooserList, &TimeActChooserModel::recState), ElementsAre(NotYet, Claimed, NotYet));
    EXPECT_THAT(each(spring.timeActChooserList, &TimeActChooserModel::openState), ElementsAre(0, 1, 1));
}

}
}
