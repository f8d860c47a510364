/*
 * Plays one battle of each kind through the fight manager and checks which commands go out, with
 * which parameters, and what the client does with the answers. The tests answer by hand, so a
 * battle goes on only when its latest post gets a reply. The usual path is a start call, an answer
 * with fight data, the wait for the end, an answer to the end report and a change of world that
 * takes the battle away. Some tests attach guide hooks, which can claim a fight and hear its
 * outcome in place of the server.
 */
#include "config/GameData.h"
#include "model/StaticLibrary.h"
#include "model/arena/VideoInfo.h"
#include "protocol/VeyraRpcTypes.h"
#include "tests/journeys/BattleJourney.h"
#include "tests/support/ScriptedServer.h"
#include "ui/guide/NewBeeRebuild.h"
#include "ui/guide/NewbeeManager.h"
#include "ui/primitives/ChangeFlashing.h"
#include "ui/screen/WorldDispatcher.h"

namespace veyra::testing {
namespace {

/// Answers the fights' commands by hand, with a fight that is over at its first step.
class FightKindsTest : public BattleJourney {
protected:
    // The scripted server goes in last. Creating the role and going home are not answered by hand,
    // and the post list then starts empty, which the tests that expect no post rely on.
    void SetUp() override {
        Journey::SetUp();
        createRole();
        goHome();
        server_ = ScriptedServer::install();
    }

    /// Checks the last command sent, and answers it.
    void answer(Command command, const Value& parameters, const Value& result) {
        // Needs at least one post, since back() on an empty list is undefined. The post is copied,
        // so it stays valid even if the reply makes the client post again.
        const auto post = server_->posts.back();
        EXPECT_EQ(post.command().type, command.type);
        EXPECT_EQ(post.param(), parameters);
        post.reply({result});
        settle();
    }

    // Aria's side has one hero and Brom's has none, so Aria wins and the end reports carry win 1.
    Value walkover() { return sandbox::fightData(side("Aria", "250001", {40001}), side("Brom", "", {}), 150001, 1); }

    FightManager& fights() { return FightManager::getInstance(); }

    Ref<ScriptedServer> server_;
};

TEST_F(FightKindsTest, EachKindSendsItsCommandsAndOpensTheResult) {
    // The rows below fill these fields by position, so a new field has to keep the order of both
    // in step.
    struct Kind {
        std::function<void()> start;
        Command startCommand;
        Value parameters;
        Command endCommand;
        bool isAuto;
    };
    // College and arsenal share one pair of commands and differ in the stage and the helper they
    // send. Only the pvpStart row expects the automatic badge.
    const Kind kinds[] = {
        {[&] { fights().collegeStart("152001", "40015"); },
         VeyraRpcTypes::BR_Type_Pve_FightStart,
         {{"pid", "152001"}, {"helper", "40015"}},
         VeyraRpcTypes::BR_Type_Pve_FightEnd,
         false},
        {[&] { fights().arsenalStart("153001"); },
         VeyraRpcTypes::BR_Type_Pve_FightStart,
         {{"pid", "153001"}, {"helper", ""}},
         VeyraRpcTypes::BR_Type_Pve_FightEnd,
         false},
        {[&] { fights().pvpStart(); }, VeyraRpcTypes::BR_Type_Pvp_FightStart, Value::object(),
         VeyraRpcTypes::BR_Type_Pvp_FightEnd, true},
        {[&] {
             fights().pvpMedalStart({{"mid", "330001"}});
         },
         VeyraRpcTypes::BR_Type_Pvp_Honor_Fight,
         {{"mid", "330001"}},
         VeyraRpcTypes::BR_Type_Pvp_Honor_End,
         false},
    };
    for (const Kind& kind : kinds) {
        kind.start();
        answer(kind.startCommand, kind.parameters, walkover());
        // The flag is up during the fight and must be down after the change of world. Without the
        // check at the end of the loop a flag left up would go unseen, since the next row expects
        // it up anyway.
        EXPECT_TRUE(StaticLibrary::instance().FightManager_Format);
        EXPECT_EQ(has("autofight"), kind.isAuto);
        waitForTheEnd();
        answer(kind.endCommand, {{"win", 1}}, {{"awd", {{"69001", 5}}}, {"video", {{"key", walkover()}}}});
        EXPECT_EQ(panel(), PanelRemark::FIGHT_RESULTS_PANEL);
        QMGame::gameStage().setWorld(WorldName::Build);
        settle();
        EXPECT_FALSE(StaticLibrary::instance().FightManager_Format);
    }
    // Every row's end was answered with a video under this key, so this shows that one was stored,
    // not which kind of fight stored it.
    EXPECT_TRUE(VideoInfo::instance().localData().has("key"));
    EXPECT_EQ(WorldDispatcher::get(WorldName::Pvp)->tempShowPanel, PanelRemark::PVP_ROLE_CHOOSE_PANEL);
}

TEST_F(FightKindsTest, ABattleReportsItsEndOnce) {
    fights().arsenalStart("153001");
    answer(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", "153001"}, {"helper", ""}}, walkover());
    waitForTheEnd();
    answer(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", 1}}, {{"awd", Value::object()}});
    // Counted after the real end was answered, so start and end are both in it and the repeated
    // event must leave the number as it is.
    const auto posts = server_->posts.size();

    // The end handler has let go of the world, so an end raised again sends nothing.
    auto& world = *QMGame::gameStage().curWorld();
    FightEvent again(FightEvent::FIGHT_END.name);
    again.win = 1;
    world.dispatchEvent(FightEvent::FIGHT_END, again);
    settle();
    EXPECT_EQ(server_->posts.size(), posts);
}

TEST_F(FightKindsTest, EachFightHasABattleWorldOfItsOwnThatGoesWithItsHide) {
    // Null before the first fight: asking for the instance finds a battle world but does not make
    // one.
    EXPECT_EQ(FightWorld::instance(), nullptr);
    // The second round shows that a new fight gets its world after an earlier one has gone.
    for (int fight = 0; fight < 2; ++fight) {
        SCOPED_TRACE(fight);
        fights().arsenalStart("153001");
        answer(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", "153001"}, {"helper", ""}}, walkover());
        const auto world = FightWorld::instance();
        ASSERT_NE(world, nullptr);
        EXPECT_EQ(world, QMGame::gameStage().curWorld());
        EXPECT_EQ(FightWorld::instance(), world);
        waitForTheEnd();
        answer(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", 1}}, {{"awd", Value::object()}});
        QMGame::gameStage().setWorld(WorldName::Build);
        settle();
        EXPECT_EQ(FightWorld::instance(), nullptr);
    }
}

// Of the stages outside the campaign only the arsenal's tells a waiting guide of its end, before it reports it.
TEST_F(FightKindsTest, AGuideWaitingOnAnArsenalFightHearsItsEndFirst) {
    for (const bool arsenal : {true, false}) {
        SCOPED_TRACE(arsenal);
        arsenal ? fights().arsenalStart("153001") : fights().collegeStart("152001");
        // Replied to directly, because the parameters of these commands are not the matter here.
        server_->posts.back().reply({walkover()});
        settle();
        auto* world = dynamic_cast<FightWorld*>(QMGame::gameStage().curWorld().get());
        ASSERT_NE(world, nullptr);
        std::vector<int> heard;
        const auto posts = server_->posts.size();
        // The lambda refers to locals of this round. In the college round it is not called and
        // stays on the world, so the world has to go before the round ends, which the change to
        // Build below sees to.
        world->fightResponse = Callback<int>(world, [&](int win) {
            heard.push_back(win);
            EXPECT_EQ(server_->posts.size(), posts) << "the end is told before it is reported";
        });
        waitForTheEnd();
        EXPECT_EQ(heard, arsenal ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(static_cast<bool>(world->fightResponse), !arsenal) << "a told guide's end function is let go";
        // By now the last post is the end report. It goes out in both rounds, whether or not a
        // guide was told.
        server_->posts.back().reply({{{"awd", Value::object()}}});
        settle();
        QMGame::gameStage().setWorld(WorldName::Build);
        settle();
    }
}

TEST_F(FightKindsTest, TheAutomaticFightsBadgeStandsInAHolderThatCanFlashIt) {
    fights().pvpStart();
    answer(VeyraRpcTypes::BR_Type_Pvp_FightStart, Value::object(), walkover());
    const ChangeFlashing* holder = nullptr;
    for (const auto& seen : visible()) {
        // The name may sit on the holder or on the badge inside it, so the object itself is tried
        // before its parent. Once a holder is found, the rest is passed over.
        if (holder || seen.object->name() != "autofight") continue;
        holder = dynamic_cast<const ChangeFlashing*>(seen.object);
        if (!holder) holder = dynamic_cast<const ChangeFlashing*>(seen.object->parent());
    }
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->list().size(), 1);
    EXPECT_EQ(holder->list().front()->name(), "autofight");
}

TEST_F(FightKindsTest, OnlyCampaignStagesAskTheOptionalGuides) {
    // Notes each fight it is asked about and claims none, as it returns no request data.
    struct Asked : NewBeeRebuild::Hooks {
        std::optional<RequestData> requestFight(std::string_view fightId) override {
            asked.emplace_back(fightId);
            return std::nullopt;
        }
        void judgeData() override {}
        std::vector<std::string> asked;
    };
    const auto guide = make<Asked>();
    NewBeeRebuild::instance().attach(guide);
    fights().arsenalStart("153001_0");
    fights().collegeStart("152001_0");
    // No start is answered or settled in this test: the guide is asked within the start call
    // itself. The id it gets has lost its suffix, so "150001_1" arrives as "150001".
    EXPECT_TRUE(guide->asked.empty());
    fights().pveStart("150001_1");
    EXPECT_EQ(guide->asked, std::vector<std::string>{"150001"});
}

TEST_F(FightKindsTest, AMiningAttackReportsTheDefenders) {
    const Value heroes = Value::array({"40001_1"});
    fights().miningStart("151001", "440001", "250001", Value::array({"40001_1"}));
    answer(VeyraRpcTypes::BR_Type_Pvp_Mining_FightStart,
           {{"pid", "151001"}, {"oreId", "440001"}, {"hero", heroes}, {"sid", "250001"}},
           sandbox::fightData(side("Aria", "250001", {}), side("Brom", "", {40002}), 150001, 1));
    waitForTheEnd();
    // The attacker brings nobody, so the attack is lost and win is -1. The defenders' state is
    // read from the finished battle, and the report must carry that same value.
    const Value defState = battle().defState();
    EXPECT_GT(defState["hp"][0].toInt(), 0);
    answer(VeyraRpcTypes::BR_TYPE_PVP_MINING_FIGHTEND,
           {{"win", -1}, {"defState", defState}, {"hero", heroes}, {"sid", "250001"}}, false);
    EXPECT_EQ(world(), WorldName::City);
}

TEST_F(FightKindsTest, AStrengthTestIsAReplay) {
    fights().testStrengthStart("9");
    // An answer of false starts no battle, and the player stays in the Build world.
    answer(VeyraRpcTypes::BR_Type_Pvp_Test_Fight, {{"pid", "9"}}, false);
    EXPECT_EQ(world(), WorldName::Build);

    fights().testStrengthStart("9");
    answer(VeyraRpcTypes::BR_Type_Pvp_Test_Fight, {{"pid", "9"}}, walkover());
    // Counted once the fight data is in. The battle then plays to its end, and the extra second
    // gives a late report or results panel the time to show itself.
    const auto posts = server_->posts.size();
    waitForTheEnd();
    wait(1);
    EXPECT_EQ(server_->posts.size(), posts);
    EXPECT_EQ(panel(), "");
}

TEST_F(FightKindsTest, AStageEndIsReportedFromTheBattleUnderWay) {
    // With no battle there is nothing to report from.
    fights().pveEnd(1);
    settle();
    EXPECT_TRUE(server_->posts.empty());
    EXPECT_EQ(world(), WorldName::Build);

    // A tutorial fight that no guide has claimed reports its end as a campaign stage, win or lose.
    fights().fightDemo(FightManager::Fight_Demo_Type_NewBee, "150002");
    settle();
    waitForTheEnd();
    // The report may come some time after the end, and answer() needs it to be the last post.
    wait(2);
    answer(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", -1}}, {{"awd", Value::object()}});
    EXPECT_EQ(panel(), PanelRemark::FIGHT_RESULTS_PANEL);
}

// Claims whatever fight it is asked about and keeps the outcome. As told starts at 0, a guide that
// has heard nothing differs from one told 1 or -1.
struct Tutor : NewbeeManager::Hooks {
    std::optional<RequestData> requestFight(std::string_view) override {
        return RequestData{.roleId = "250001", .callBack = {this, [this](int win) { told = win; }}};
    }
    bool updateCustoms() override { return false; }
    void jjcEnd() override {}
    void setBuildWorldBg() override {}
    int told = 0;
};

TEST_F(FightKindsTest, TheTutorialFightLendsHeroesAPieceAndTheDragon) {
    const auto guide = make<Tutor>();
    NewbeeManager::instance().attach(guide);
    Value waves = Value::array();
    // Each wave is copied, given friends and collected, and the table is then loaded anew as a
    // whole. The 0 in the middle leaves a gap: the friends stand as attacker0 and attacker2, and
    // attacker1 must be missing below.
    for (Value wave : GameData::getItems("enemyForm")) {
        wave.set("friend", Value::array({40005, 0, 40012}));
        waves.push(wave);
    }
    GameData::loadTable("enemyForm", waves);

    // A local test battle is not built: its kind starts nothing and leaves the player where they are.
    const auto before = world();
    fights().fightDemo(FightManager::Fight_Demo_Type_Test, "150002");
    settle();
    EXPECT_EQ(world(), before);

    fights().fightDemo(FightManager::Fight_Demo_Type_NewBee, "150002");
    settle();
    for (const auto* name : {"attacker0", "attacker2", "fightUi_operate_sk_101006_1", "fightUi_operate_sk_119997"}) {
        EXPECT_TRUE(has(name)) << name;
    }
    EXPECT_FALSE(has("attacker1"));
    const auto* claimed = dynamic_cast<FightWorld*>(QMGame::gameStage().curWorld().get());
    ASSERT_NE(claimed, nullptr);
    ASSERT_TRUE(claimed->guideData());
    EXPECT_EQ(claimed->guideData()->roleId, "250001") << "the battle holds the claim of the guide that scripts it";
    waitForTheEnd();
    EXPECT_EQ(battle().outcome(), Outcome::Won);
    wait(2);
    // The claim takes the place of the report: the guide hears the win and no command leaves the
    // client.
    EXPECT_EQ(guide->told, 1);
    EXPECT_TRUE(server_->posts.empty());
}

TEST_F(FightKindsTest, TheTutorialFightIsAVictoryForItsGuideEvenIfLost) {
    const auto guide = make<Tutor>();
    NewbeeManager::instance().attach(guide);

    // This stage's waves name no friends, so there is nobody to win it.
    fights().fightDemo(FightManager::Fight_Demo_Type_NewBee, "150002");
    settle();
    waitForTheEnd();
    EXPECT_EQ(battle().outcome(), Outcome::Lost);
    // Nothing is told after the first second and 1 after the next, so the guide hears between one
    // and two seconds after the end, and hears a victory although the battle was lost.
    wait(1);
    EXPECT_EQ(guide->told, 0);
    wait(1);
    EXPECT_EQ(guide->told, 1);
    EXPECT_TRUE(server_->posts.empty());
}

}
}
