// Plays the sample campaign against the real sandbox, without a screen.

#include "battle/Battle.h"
#include "model/fight/FightFormat.h"
#include "sandbox/server/FightData.h"
#include "tests/battle/SampleTables.h"
#include "tests/support/Sandbox.h"

namespace veyra::testing {
namespace {

constexpr int kFirstStage = 150001;
constexpr int kLastStage = 150020;
constexpr int kSeeds = 100;

/// An automatic fight casts the summoner's skills as soon as they are ready; the other kind casts none.
bool wins(const Value& data, bool castsSkills = true) {
    Battle battle(make<FightFormat>(data, FightType::FIGHTTYPE_PVE, castsSkills));
    battle.start();
    battle.runToEnd();
    return battle.outcome() == Outcome::Won;
}

/// A new role that never changes its team and hires nobody.
class Campaigner {
public:
    /// The clock seeds the fights, so every `number` plays different ones.
    explicit Campaigner(int number = 0) { box_.setTime(box_.now() + number); }

    /// Plays a stage and spends what that brings.
    bool play(int stage) {
        // Long enough for the stamina of one fight, and no stage's daily tries run out at this pace.
        constexpr double kRest = 2 * 3600 + 17;
        box_.setTime(box_.now() + kRest);
        const Value data = send(VeyraRpcTypes::BR_Type_Pve_FightStart, {{"pid", std::to_string(stage)}});
        if (!data.isObject()) throw std::runtime_error("refused: stage " + std::to_string(stage));
        const bool won = wins(data);
        send(VeyraRpcTypes::BR_Type_Pve_FightEnd, {{"win", won ? 1 : -1}});
        ++fights_;
        if (won) grow();
        return won;
    }

    /// Of `kSeeds` fights with the team as it is now, whether or not the stage is open.
    int winsAt(int stage, bool castsSkills = true) {
        const sandbox::Role role = box_.role();
        const auto attacker = sandbox::roleSide(role, {});
        const auto defender = sandbox::stageSide(role.content(), box_.row(stage));
        int won = 0;
        for (int seed = 0; seed < kSeeds; ++seed) {
            won += wins(sandbox::fightData(attacker, defender, stage, seed), castsSkills);
        }
        return won;
    }

    int fights() const { return fights_; }

private:
    Value send(Command command, const Value& param) { return box_.send(session_, command, param)["result"][0]; }

    /// Asks for every summoner skill's next level and for every chapter; the sandbox refuses what isn't earned yet.
    void grow() {
        const Value summoner = box_.role().get(sandbox::section::Role, "role_us");
        for (const int skill : {2, 0, 1})
            send(VeyraRpcTypes::GI_Type_SummonerSkillUp, {{"sid", summoner}, {"skillIdx", skill}, {"addLv", 1}});
        for (const Value& chapter : GameData::getItems("storyline"))
            send(VeyraRpcTypes::BR_Type_Pve_StoryLine, {{"propId", chapter["id"]}});
    }

    Sandbox box_;
    std::string session_ = box_.createRole();
    int fights_ = 0;
};

using CampaignBalanceTest = SampleTables;

TEST_F(CampaignBalanceTest, ANewRoleWinsTheFirstStagesUnaidedButNoneOfTheLast) {
    Campaigner player;
    for (int stage = kFirstStage; stage < kFirstStage + 3; ++stage) {
        EXPECT_EQ(player.winsAt(stage, false), kSeeds) << stage;
    }
    for (int stage = kLastStage; stage > kLastStage - 5; --stage) EXPECT_EQ(player.winsAt(stage), 0) << stage;
}

TEST_F(CampaignBalanceTest, SomeReplaysForExperienceCarryARoleThrough) {
    constexpr int kPlayers = 5;
    constexpr int kMostFights = 60;
    int setbacks = 0;
    for (int number = 0; number < kPlayers; ++number) {
        Campaigner player(number);
        for (int stage = kFirstStage; stage <= kLastStage; ++stage) {
            while (!player.play(stage)) {
                ASSERT_LT(player.fights(), kMostFights) << "stuck at " << stage;
                ++setbacks;
                for (int replay = 0; replay < 2; ++replay) player.play(stage - 1);
            }
        }
    }
    EXPECT_GE(setbacks, kPlayers) << "the campaign offers no resistance";
}

}
}
