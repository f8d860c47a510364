/*
 * Checks the player's own role: experience and level, currencies, stamina that refills with time,
 * the VIP level with its counters, and summoners. Most tests log in, send a change through the
 * library and read the role back from GameConfig. A rise in level is told through ModelHooks while
 * the change is still being stored, so several tests depend on what is already in place at that
 * moment. Time comes from the fixture's virtual clock, and requests end up in the scripted
 * server's posts.
 */
#include "model/ModelHooks.h"
#include "net/NetHooks.h"
#include "net/ServerTime.h"
#include "protocol/VeyraRpcTypes.h"
#include "tests/model/ModelFixture.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;

class RoleTest : public ModelTest {
protected:
    // Goes the way of a server change, through the library and the RoleProp section, so the
    // reactions to the new amount run as in play. The "0" is the key of the one stack that holds
    // the amount.
    static void setCurrency(std::string_view id, int amount) {
        const Value props{{std::string(id), {{"0", {{"ct", amount}}}}}};
        library().update(withPrefix({{"RoleProp", {{"update", {{"prop", props}}}}}}));
    }

    // The age is measured from startTime and not from the current virtual time. Once a test has
    // advanced the timers, the stamp is older than the argument says.
    static void setStaminaStamp(double secondsAgo) { role().update({{"tStamp", {{"prt", startTime() - secondsAgo}}}}); }
};

TEST_F(RoleTest, ExperienceGivesTheLevelAndAFullBarAtTheTop) {
    const auto at = [](int exp) {
        const ExpData level(exp);
        return std::array{level.lv, level.expCur, level.expLv, level.expIndex};
    };
    // At 100 the first limit is reached: level 2 begins with 0 of 300 - 100 = 200. The last level
    // spans 1000 - 600 = 400, and beyond its limit the bar stays full, so 9999 gives the same as
    // 1000.
    EXPECT_THAT(at(99), ElementsAre(1, 99, 100, 99));
    EXPECT_THAT(at(100), ElementsAre(2, 0, 200, 0));
    EXPECT_THAT(at(1000), ElementsAre(6, 400, 400, 100));
    EXPECT_THAT(at(9999), ElementsAre(6, 400, 400, 100));
    ExpData level(0);
    EXPECT_EQ(level.configs.size(), 4);
    level.upDate(350);
    EXPECT_EQ(std::pair(level.lv, level.exp), std::pair(3, 350));
    // With no rows at all the level falls back to 1 and the bar figures to 0.
    setTable("roleExp", "[]");
    EXPECT_THAT(at(50), ElementsAre(1, 0, 0, 0));
}

TEST_F(RoleTest, ARiseAfterTheLoadIsAnnouncedOnceWithTheWholeNewLevel) {
    setTable("mission", R"([{"id": 300001, "lv": 6, "need": []}])");
    int rises = 0;
    // The callback runs inside the change. The new level's awards must already be readable by
    // then, here the 20 of item 69002 from the row of level 6.
    ModelHooks::instance().levelRose.connect(lifetime, [&] {
        ++rises;
        EXPECT_THAT(role().expData.lvUpAwd, ElementsAre(ItemAmount{"69002", 20}));
        EXPECT_FALSE(role().speedSwitch) << "the switch follows the reactions to the rise";
    });
    login(R"({"RoleProp": {"prop": {"69004": [{"ct": 100}]}}})");
    // From 100, level 2, to 700, level 6: the one rise of this test. 800 stays within level 6, and
    // 300 falls back to level 3, which is not announced but turns the switch off again.
    setCurrency(itemId::Experience, 700);
    EXPECT_TRUE(role().speedSwitch);
    setCurrency(itemId::Experience, 800);
    setCurrency(itemId::Experience, 300);
    EXPECT_EQ(rises, 1);
    EXPECT_FALSE(role().speedSwitch);
    // Mission 300001 asks for level 6, so the rise to that level sends the single request. Neither
    // the later amounts nor the fall adds another.
    ASSERT_EQ(server->posts.size(), 1);
    EXPECT_EQ(server->posts[0].param(), json(R"({"mids": [300001]})"));
}

TEST_F(RoleTest, OnlyThePlayersOwnLevelReactsToARiseAndOnlyOnceTheDataIsIn) {
    int rises = 0;
    ModelHooks::instance().levelRose.connect(lifetime, [&] { ++rises; });
    MineExpData before;
    before.upDate(700);
    EXPECT_EQ(std::pair(before.lv, rises), std::pair(6, 0)) << "a rise computed during the load is quiet";

    login();
    const ExpData other(1000);
    EXPECT_EQ(std::pair(other.lv, rises), std::pair(6, 0)) << "another role's level never reacts";
    // The rise to 700 is counted and the fall to 300 is not. The role itself starts from the
    // login's 300 experience, so setting 1000 takes it from level 3 to 6 and makes the second
    // rise.
    MineExpData own;
    own.upDate(700);
    own.upDate(300);
    EXPECT_EQ(std::pair(own.lv, rises), std::pair(3, 1)) << "a fall is quiet";
    role().setCurrency(itemId::Experience, 1000);
    EXPECT_EQ(std::pair(role().expData.lv, rises), std::pair(6, 2)) << "however the experience is stored";
}

// The role is made before the tables come; each currency reads its item row when the game data brings the currencies.
TEST_F(RoleTest, ACurrencyIsMadeFromItsItemRowWhenTheGameDataBringsTheCurrencies) {
    const auto& stamina = role().power;
    EXPECT_FALSE(stamina.made);
    // This replaces the whole item table, so the fixture's row for 69001 is gone as well. That is
    // why gold has no name further down.
    setTable("item", R"([{"id": 69005, "name": "Stamina", "icon": "itemIcon_5", "stack": 999, "occupied": 1,
                          "declare": "Spent on fights"}])");
    EXPECT_EQ(stamina.name, "") << "not before the game data";

    login(R"({"RoleProp": {"prop": {"69005": {"0": {"ct": 12}}}}})");
    EXPECT_TRUE(stamina.made);
    // The row's types are converted: the number 999 is kept as the text "999", and 1 becomes true.
    // The reference taken before the login still sees all this, so the currency is filled in place
    // and not exchanged for a new object.
    EXPECT_EQ(std::tuple(stamina.id, stamina.name, stamina.icon, stamina.stack, stamina.occupied, stamina.declare),
              std::tuple("69005", "Stamina", "itemIcon_5", "999", true, "Spent on fights"));
    EXPECT_EQ(stamina.ct, 12);
    EXPECT_EQ(role().gold.name, "") << "a currency without a row has no name";
    EXPECT_EQ(role().gold.ct, 0);
    EXPECT_EQ(role().currency("69001"), &role().gold);
}

TEST_F(RoleTest, TheRoleKeepsTheServersStampsFlagsAndCountersUntilTheyChange) {
    role().update(json(R"({"create": 1700000000, "lastLog": "1700000500", "lastVisit": 1700000600.9, "mail": 1,
                           "bbag": {"h": 2}, "hc_ct": {"1": 4}})"));
    // A field that is absent, null or of the wrong kind leaves the old value alone: "bbag" as text
    // does not wipe the map, and a null "lastLog" does not reset the stamp. A 0 for "mail" is a
    // real value and clears the flag.
    role().update(json(R"({"name": "Ash", "bbag": "full", "lastLog": null})"));
    EXPECT_EQ(std::tuple(role().create, role().lastLog, role().lastVisit, role().mail),
              std::tuple(1700000000, 1700000500, 1700000600, true));
    EXPECT_EQ(role().bbag["h"].toInt(), 2);
    EXPECT_EQ(role().hc_ct["1"].toInt(), 4);
    role().update(json(R"({"mail": 0})"));
    EXPECT_FALSE(role().mail);
}

TEST_F(RoleTest, TheStaminaClockAsksTheServerSilentlyOncePerStamp) {
    login();
    // A point of stamina takes 360 seconds, so this stamp would be due in 60. The next one, 100
    // seconds old, replaces it and is due in 260. An update of "tStamp" without "prt" does not
    // touch the wait.
    setStaminaStamp(300);
    setStaminaStamp(100);
    role().update(json(R"({"tStamp": {"xlrt": 5}})"));
    advanceTimers(259);
    EXPECT_TRUE(server->posts.empty());
    advanceTimers(1);
    ASSERT_EQ(server->posts.size(), 1);
    EXPECT_EQ(server->posts[0].command(), VeyraRpcTypes::GI_Type_RefreshClockProp);
    EXPECT_FALSE(NetHooks::instance().needShowLoading);

    // The loading display is held back while the request is under way, and even a refusal has to
    // bring it back. After that the same stamp is not asked about again, however long it is
    // overdue.
    server->posts[0].reply({false});
    EXPECT_TRUE(NetHooks::instance().needShowLoading);
    advanceTimers(2000);
    EXPECT_EQ(server->posts.size(), 1);
    // The stamp is startTime itself, while the timers have run 2260 seconds since, so it is long
    // overdue.
    setStaminaStamp(0);
    EXPECT_EQ(server->posts.size(), 2) << "an overdue stamp asks at once";
}

TEST_F(RoleTest, AReleasedRoleAsksForNoStamina) {
    login();
    setStaminaStamp(100);
    role().release();
    // The wait would have ended after 260 seconds, so a timer that outlived the release would show
    // up within these 1000.
    advanceTimers(1000);
    EXPECT_TRUE(server->posts.empty());
}

TEST_F(RoleTest, StaminaIsCaughtUpBetweenReplies) {
    login();
    const auto after = [](double stamina, double seconds) {
        role().power.ct = stamina;
        role().tStamp.prt = startTime() - seconds;
        // The call itself changes the stamina and the stamp, so it has to come before the two are
        // read for the result.
        const double left = role().getVigorTime();
        return std::array{left, role().power.ct, startTime() - role().tStamp.prt};
    };
    // Exactly 360 seconds leave 0 to wait and add nothing yet; one second more adds the point and
    // moves the stamp on by 360. After 820 seconds two points are added and 100 seconds remain, so
    // 260 are left.
    EXPECT_THAT(after(3, 360), ElementsAre(0, 3, 360));
    EXPECT_THAT(after(3, 361), ElementsAre(359, 4, 1));
    EXPECT_THAT(after(3, 820), ElementsAre(260, 5, 100));
    // Level 3 holds at most 50. Five periods have passed, but only one point fits, and the stamp
    // moves up to now. Stamina already above the limit, here 70, is neither cut nor is its stamp
    // moved.
    EXPECT_THAT(after(49, 1800), ElementsAre(0, 50, 0));
    EXPECT_THAT(after(70, 1800), ElementsAre(0, 70, 1800));
}

TEST_F(RoleTest, TheServerClockCountsDownTheStaminaOfTheLoginsRole) {
    login();
    role().power.ct = 3;
    role().tStamp.prt = startTime() - 820;
    // Asking for the countdown also catches the role up: 820 seconds add two points, from 3 to 5.
    EXPECT_EQ(ServerTime::instance().getVigorTime(), 260);
    EXPECT_EQ(role().power.ct, 5);

    GameConfig::release();
    EXPECT_EQ(ServerTime::instance().getVigorTime(), 0) << "a new login's role, which has no stamina to wait for";
}

TEST_F(RoleTest, TheVipLevelFollowsTheScoreAndKeepsTheLastCounters) {
    login(R"({"Vip": {"optionUseTimes": {"buy_vit": 3, "buy_gold": 2, "rf_shop": 1}}})");
    const auto state = [] {
        const auto& vip = GameConfig::instance().vip;
        return std::array{vip.lv, vip.buy_vit, vip.buy_gold, vip.rf_shop};
    };
    // Level 1 runs from 100 to 500, so 499 stands at 399 of 400, and 99.75 per cent is cut down to
    // 99. The counters sent at login survive the change of level.
    setCurrency(itemId::VipScore, 499);
    EXPECT_THAT(state(), ElementsAre(1, 3, 2, 1));
    EXPECT_EQ(GameConfig::instance().vip.scoreProgress(), "399/400");
    EXPECT_EQ(GameConfig::instance().vip.scoreIndex(), 99);

    // The update leaves out "rf_shop", so the current level keeps its 1. The next level is built
    // from this last record, in which the counter is missing, and therefore starts it at 0.
    change(R"({"Vip": {"update": {"optionUseTimes": {"buy_vit": 0, "buy_gold": 4}}}})");
    EXPECT_THAT(state(), ElementsAre(1, 0, 4, 1));
    setCurrency(itemId::VipScore, 800);
    EXPECT_THAT(state(), ElementsAre(2, 0, 4, 0));
    EXPECT_EQ(GameConfig::instance().vip.scoreProgress(), "400/400");
    EXPECT_EQ(GameConfig::instance().vip.scoreIndex(), 100);

    // A change of the section without its "update" part is an empty record: the next level starts with no uses.
    change(R"({"Vip": {}})");
    setCurrency(itemId::VipScore, 900);
    EXPECT_THAT(state(), ElementsAre(2, 0, 0, 0));
}

TEST_F(RoleTest, AChangeStoresTheCurrenciesInTheRolesOrderBeforeARiseIsTold) {
    login(R"({"RoleProp": {"prop": {"69004": [{"ct": 100}], "69001": [{"ct": 5}]}}})");
    std::vector<double> seen;
    ModelHooks::instance().levelRose.connect(lifetime, [&] { seen = {role().gold.ct, role().power.ct}; });
    // The message names stamina first and gold last, so the amounts seen in the callback follow
    // from the role's own order and not from that of the message.
    change(
        R"({"RoleProp": {"update": {"prop": {"69005": [{"ct": 9}], "69004": [{"ct": 700}], "69001": [{"ct": 7}]}}}})");
    EXPECT_THAT(seen, ElementsAre(7, 0)) << "gold comes before the experience, stamina after it";
    EXPECT_EQ(role().power.ct, 9);
}

// A recruit price or gift that the row gives as anything but a list of pairs is none.
TEST_F(RoleTest, ASummonerTakesItsPriceAndGiftOnlyFromLists) {
    setTable("role", R"([{"id": 250001, "callcost": {"69002": 100}, "callawd": [[69003, 20]]},
                          {"id": 250002, "callcost": [[69001, 5000]], "callawd": "69003"}])");
    // Each row has one field that is a list and one that is not, which shows that the two are
    // judged apart. In the record, the number 7 becomes the text "7", and an "sk" that is just a
    // number gives no skill levels.
    const SummonerModel first("250001", json(R"({"t": 7, "sk": 3})"));
    EXPECT_TRUE(first.callcost.empty());
    EXPECT_THAT(first.callawd, ElementsAre(ItemAmount{"69003", 20}));
    EXPECT_EQ(std::tuple(first.time, first.skillLv.size(), first.sumHeroId), std::tuple("7", 0u, ""));
    const SummonerModel second("250002");
    EXPECT_THAT(second.callcost, ElementsAre(ItemAmount{"69001", 5000}));
    EXPECT_TRUE(second.callawd.empty());
}

TEST_F(RoleTest, AVipSkillFindsTheLevelThatOpensItAndOpensWithIt) {
    setTable("vipExtension", R"([{"id": 610001, "openLv": 2}, {"id": 610002, "openLv": 7}])");
    login(R"({"Vip": {}})");
    const VipSkillModel skill("610001");
    ASSERT_TRUE(skill.vipMol);
    EXPECT_EQ(skill.vipMol->id, "280002");
    EXPECT_FALSE(VipSkillModel("610002").vipMol) << "no level opens it";
    EXPECT_EQ(skill.openState(), 0);
    // The skill was made before this assignment and still reports itself open, so it looks at the
    // current VIP level when asked and does not store the answer.
    GameConfig::instance().vip = library().vipLevels.getVipModelFromId("280002");
    EXPECT_EQ(skill.openState(), 1);
}

TEST_F(RoleTest, AnAllowanceGoesOnAtItsLastPrice) {
    // The first entry is the number of uses allowed, and the argument counts those already made: 2
    // of 3 leaves one, 3 of 3 none. The price list has two entries, so index 2 takes the last, 20.
    // A first entry of -1 sets no limit, and an empty allowance costs 0.
    const VipAllowance limited(json("[3, [10, 20], [120]]"));
    EXPECT_TRUE(limited.allows(2));
    EXPECT_FALSE(limited.allows(3));
    EXPECT_EQ(limited.cost(2), 20);
    EXPECT_TRUE(VipAllowance(json("[-1, []]")).allows(99));
    EXPECT_EQ(VipAllowance().cost(1), 0);
}

}
}
