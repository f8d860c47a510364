/*
 * Drives battles through the screens as a player would, by names and texts, and compares what is
 * drawn with the running Battle and with what the sandbox server was last sent. A test creates a
 * role at some level, then either starts a stage fight, which posts its start and end to the
 * server, or replays hand-made fight data with a fixed seed. The stage, juggler, speed toggle,
 * skeleton manager and guide managers are singletons, so what one fight leaves there is met by the
 * next one in the same test. The guide tests must attach their claim and script before the fight
 * starts.
 */
#include "battle/FightHero.h"
#include "battle/Player.h"
#include "model/DataHelper.h"
#include "model/StaticLibrary.h"
#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/Renderer.h"
#include "platform/Texture.h"
#include "protocol/VeyraRpcTypes.h"
#include "screens/battle/FightNewBeeManager.h"
#include "screens/battle/hud/FightButton.h"
#include "screens/battle/hud/Transmission.h"
#include "screens/battle/stage/FightStage.h"
#include "screens/battle/stage/UnitFigure.h"
#include "tests/journeys/BattleJourney.h"
#include "ui/figure/SkeletonManager.h"
#include "ui/guide/NewBeeRebuild.h"

namespace veyra::testing {
namespace {

class BattleTest : public BattleJourney {
protected:
    // The role must exist before its level can be set, and the level is set before the home world
    // opens. Level 6 is the first at which the speed toggle works, so most tests enter there.
    void enterAtLevel(int level) {
        createRole();
        setLevel(level);
        goHome();
    }

    // Skips the map and the formation screen and goes straight to the fight. After a refused start
    // the world is Build once this returns, so callers that expect a fight must not arrange a
    // refusal.
    void startStage() {
        FightManager::getInstance().pveStart("150001_0");
        settle();
    }

    void replay(const Value& data) {
        FightManager::getInstance().playVideo(data);
        settle();
    }

    // Does not wait for the fight to end, so it can cut one off at any moment.
    void leave() {
        QMGame::gameStage().setWorld(WorldName::Build);
        settle();
    }

    // A true hasCooldown() counts as ready here: the tests wait for it before tapping and see it
    // turn false after the cast. With no such button on the screen the answer is false too, so a
    // negated check also passes when the controls are gone. An object of that name that is not a
    // FightButton throws std::bad_cast.
    bool buttonIsReady(std::string_view name) const {
        for (const auto& seen : visible()) {
            if (seen.object->name() == name) return dynamic_cast<const FightButton&>(*seen.object).hasCooldown();
        }
        return false;
    }

    static int lastDefenderSlot() {
        int slot = 0;
        // Empty seats are null and keep the slot found so far: heroes at 0 and 2 with a null
        // between them give 2. With no hero at all the result is 0.
        for (const FightHero* hero : battle().heroes(Team::Defender)) slot = hero ? hero->pos() : slot;
        return slot;
    }
};

TEST_F(BattleTest, AStageIsPlayedByTapsAndReported) {
    enterAtLevel(6);
    walkToMap();
    tap("site141001");
    tapText("Trouble at the Mill");
    tap("战斗");
    tap("btn_form_battle");
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_FightStart), (Value{{"pid", "150001_0"}, {"helper", ""}}));
    // The event id is the stage without the suffix of the posted pid: "150001_0" becomes "150001".
    EXPECT_EQ(StaticLibrary::instance().LastFightEventId, "150001");
    EXPECT_TRUE(shows("1 / 2"));

    // The standby button has no action, and neither have the exclusive and dragon buttons without a skill.
    EXPECT_TRUE(looksUnavailable("standby"));
    for (int slot = Player::kFirstExclusiveSlot; slot <= Player::kDragonSlot; ++slot) {
        // The button must look unavailable exactly when the player has no skill in that slot, so
        // this holds whatever the role happens to own.
        EXPECT_EQ(looksUnavailable("skill" + std::to_string(slot)), !battle().player(Team::Attacker)->skill(slot))
            << slot;
    }
    EXPECT_FALSE(looksUnavailable("skill0"));
    // The controls lie in the order they are built, the locked third skill among the summoner's.
    ASSERT_TRUE(has("btn_lock"));
    std::vector<std::string> drawn;
    for (const Sighting& seen : visible()) {
        const std::string& name = seen.object->name();
        // Several visible objects may share a name, so the first sighting counts and gives the
        // drawing order. The prefix also fits names such as skillName_100001, which come with a
        // cast, so this has to run before any skill is used.
        if ((name.starts_with("skill") || name == "speed") && std::ranges::find(drawn, name) == drawn.end()) {
            drawn.push_back(name);
        }
    }
    EXPECT_THAT(drawn, ::testing::ElementsAre("skill0", "skill1", "skill2", "skill3", "skill4", "skill5", "speed"));
    EXPECT_FALSE(has("fight_tray")) << "the controls stand on the field itself";
    EXPECT_FALSE(has("roleIcon_bottom")) << "the portrait lies in its frame by itself";

    EXPECT_EQ(QMGame::juggler().playSpeed, 1.2);
    tap("speed");
    EXPECT_EQ(QMGame::juggler().playSpeed, 1.7);

    wait(1);
    const std::string target = "defender" + std::to_string(lastDefenderSlot());
    tap(target);
    EXPECT_NEAR(areaOf("fight_role_choosed").center().x, areaOf(target).center().x, 2);
    tapAt({320, 200});
    EXPECT_FALSE(has("fight_role_choosed"));
    // Chosen again after the tap on the open field cleared it, so that the screenshot shows the
    // marker and the second wave has a choice to clear.
    tap(target);
    screenshot(WorldName::Fight);
    // A hit's number in flight: grown to its full size, not yet faded.
    const auto numbers = FightStage::instance()->numContainer;
    waitUntil("a hit's number", [&] { return numbers->numChildren() > 0; });
    wait(0.15);
    // The number may have gone during the short wait, and the screenshot would then show nothing
    // of interest.
    ASSERT_GT(numbers->numChildren(), 0);
    screenshot("fight_number");

    // The reference is taken in the first wave and used in the second, so it relies on the player
    // and its skills lasting for the whole battle.
    const RoleSkill& skill = *battle().player(Team::Attacker)->skill(0);
    waitUntil("the second wave", [&] { return shows("2 / 2"); });
    EXPECT_FALSE(has("fight_role_choosed"));
    waitUntil("the skill", [&] { return buttonIsReady("skill0"); });
    tap("skill0");
    waitFor("skillName_100001");
    // The simulation's skill is spent first, then the button is compared with it, which ties the
    // display to the battle's own state.
    waitUntil("the cast", [&] { return !skill.ready(); });
    EXPECT_FALSE(buttonIsReady("skill0"));

    waitForTheEnd();
    settle();
    EXPECT_EQ(sandbox.lastParam(VeyraRpcTypes::BR_Type_Pve_FightEnd), (Value{{"win", 1}}));
    EXPECT_EQ(panel(), PanelRemark::FIGHT_RESULTS_PANEL);

    leave();
    EXPECT_EQ(QMGame::juggler().playSpeed, 1);
    startStage();
    // Leaving put the juggler back to 1, yet the new fight starts at 1.7: the chosen pace is
    // stored apart from the juggler.
    EXPECT_EQ(QMGame::juggler().playSpeed, 1.7);
}

TEST_F(BattleTest, ALevelWonInBattleIsShownOnTheMapWithItsOwnRewards) {
    createRole();
    setLevel(3);
    Value rewards;
    sandbox.editRole([&](sandbox::Role& role) {
        // Read while the role is still at level 3. Taking one experience point below drops it to
        // level 2, and the rewards of that row would be the wrong ones to look for.
        rewards = role.levelRow()["lvUpAwd"];
        role.charge(itemId::Experience, 1);
    });
    goHome();
    startStage();
    waitFor("resultCover", 300);
    EXPECT_FALSE(has("levelUp"));
    // The board takes a tap once it has been seen.
    wait(1);
    screenshot(PanelRemark::FIGHT_RESULTS_PANEL);
    tap("resultCover");
    waitFor("levelUp", 5);
    wait(1);
    screenshot("levelUp");
    EXPECT_EQ(world(), WorldName::Pve);
    EXPECT_THAT(texts(), ::testing::IsSupersetOf({"Lv2", "Lv3"}));
    // Without this an empty reward list would let the loop below pass without checking anything.
    ASSERT_GT(rewards.size(), 0);
    for (const Value& reward : rewards.items()) EXPECT_TRUE(has(reward[0].toText()) && shows(reward[1].toText()));
    tap("levelUp");
    EXPECT_FALSE(has("levelUp"));
}

TEST_F(BattleTest, TheFasterSpeedWaitsForLevelSix) {
    enterAtLevel(5);
    startStage();
    tap("speed");
    EXPECT_TRUE(shows("level 6"));
    EXPECT_EQ(QMGame::juggler().playSpeed, 1.2);
}

TEST_F(BattleTest, EveryBattleShowsTheOneSpeedToggleAndItKeepsItsPace) {
    enterAtLevel(6);
    const auto shownToggle = [&]() -> const DisplayObject* {
        for (const auto& seen : visible()) {
            if (seen.object->name() == "speed") return seen.object;
        }
        return nullptr;
    };
    // Made, it takes the stored pace at once, as it does each time it is put up.
    const Ref<Transmission> toggle = Transmission::instance();
    EXPECT_EQ(QMGame::juggler().playSpeed, 1.2);
    startStage();
    // Compares addresses, not looks: the toggle on the screen has to be the very singleton, not
    // another one like it.
    EXPECT_EQ(shownToggle(), toggle.get());
    tap("speed");
    EXPECT_EQ(QMGame::juggler().playSpeed, 1.7);

    // The released controls only took it out: it is whole, and the next battle puts it up again, still fast.
    leave();
    EXPECT_EQ(toggle->parent(), nullptr);
    EXPECT_EQ(QMGame::juggler().playSpeed, 1);
    startStage();
    EXPECT_EQ(shownToggle(), toggle.get());
    EXPECT_EQ(QMGame::juggler().playSpeed, 1.7);
    tap("speed");
    EXPECT_EQ(QMGame::juggler().playSpeed, 1.2);
}

TEST_F(BattleTest, AReplayTakesNoCommandsAndATapAfterItLeadsToTheArena) {
    enterAtLevel(6);
    for (const int fight : {7, 8}) {
        const Value data = fiveAgainstFive(fight);
        // The same data is fought out without a screen or any taps. Equal checksums at the end
        // show that neither the taps on speed and skill nor the drawing changed the course of the
        // fight.
        Battle headless(make<FightFormat>(data, FightType::FIGHTTYPE_PVP, true));
        headless.start();
        headless.runToEnd();

        replay(data);
        EXPECT_TRUE(shows("Aria  VS  Brom"));
        wait(fight);
        tap("speed");
        waitUntil("a skill", [&] { return buttonIsReady("skill0"); });
        tap("skill0");
        // A stage fight has a tap target under this name for a defender in slot 0; a replay must
        // offer none.
        EXPECT_FALSE(has("defender0"));
        waitForTheEnd();
        EXPECT_EQ(battle().checksum(), headless.checksum());

        wait(3);
        // Three seconds after the end the replay is still up, because it waits for a tap to lead
        // away.
        ASSERT_EQ(world(), WorldName::Fight);
        // The reference keeps the old world alive after the stage has moved on, so that its
        // listeners can still be asked for.
        const Ref<ActiveWorld> replayed = QMGame::gameStage().curWorld();
        tap("fightClip");
        EXPECT_EQ(world(), WorldName::Pvp);
        EXPECT_FALSE(replayed->hasEventListener(kTouch)) << "the touch that leads away takes its listener with it";
    }
}

// A skill that the fight casts by itself was never pressed: its button glows ready until the cast covers it again.
TEST_F(BattleTest, ASkillCastByItselfIsNotShownPressed) {
    enterAtLevel(6);
    replay(fiveAgainstFive(7));
    bool wasReady = false;
    bool shownPressed = false;
    // Both flags are sampled at each poll. The button starts out not ready, so the wait ends only
    // once it has been ready and then stopped being so, which is the cast; any pressed look up to
    // that moment is remembered.
    waitUntil("a skill cast by itself", [&] {
        shownPressed = shownPressed || has("jinengorange_");
        wasReady = wasReady || buttonIsReady("skill0");
        return wasReady && !buttonIsReady("skill0");
    });
    EXPECT_FALSE(shownPressed);
}

// The buttons on the screen are the attacker's: a defender's pick of its exclusive skill presses none of them.
// The press goes to the attacker's controls, which sound as for the attacker's own; the attacker has no piece to queue.
TEST_F(BattleTest, ADefendersExclusiveSkillQueuedByItselfPressesTheAttackersButtonOfThatSlot) {
    enterAtLevel(6);
    Value attacker = side("Aria", "250001", {40006, 40002, 40010, 40008, 40001});
    // An empty table in place of the one from side() leaves the attacker's summoner without skills
    // of its own, so they cannot add to the sounds counted below.
    attacker.set("roleSkill", Value::array({Value::object()}));
    Value defender = side("Brom", "250002", {40005, 40004, 40015, 40009, 40003});
    defender.set("exEq", Value::array({Value{{"id", "580003_1"}}}));
    int presses = 0;
    // Declared after the counter that its handler writes to, so it is destroyed before it.
    const Lifetime listener;
    Audio::instance().started.connect(listener, [&](const std::string& path) {
        if (path.ends_with("/se_rolePowerFulled.mp3")) ++presses;
    });
    replay(sandbox::fightData(attacker, defender, 150001, 7));
    waitUntil(
        "the defender's exclusive skill",
        [&] {
            const Player* summoner = battle().player(Team::Defender);
            // skill() gives null for an empty slot, so this dereference depends on the exclusive
            // piece set for the defender above. Fewer than two uses left is the sign that the
            // skill was used.
            return summoner && summoner->skill(Player::kFirstExclusiveSlot)->usesLeft() < 2;
        },
        600);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(battle().player(Team::Attacker)->skill(Player::kFirstExclusiveSlot), nullptr);
}

// A summoner's cast scene is made as the summoner takes the field, not at its first cast.
TEST_F(BattleTest, ASummonersCastSceneIsMadeWithTheSummoner) {
    // The name has no art behind it, so trying to make the scene leaves an entry in the missing
    // list. That entry is the trace the test looks for.
    sandbox.editRow("role", 250002, {{"texiao", "summonerCast_unpainted"}});
    enterAtLevel(6);
    int casts = 0;
    const Lifetime listener;
    Audio::instance().started.connect(listener, [&](const std::string& path) {
        if (path.ends_with("/se_shifang.mp3")) ++casts;
    });
    replay(fiveAgainstFive(7));
    // Checked before the list is read: with no cast heard yet, the entry can only come from
    // setting up the fight.
    ASSERT_EQ(casts, 0);
    EXPECT_THAT(missing, ::testing::Contains(::testing::HasSubstr("summonerCast_unpainted")));
    missing.clear();
}

// Heroes flash in at a wave's start; a pet summoned later simply stands beside its owner.
TEST_F(BattleTest, APetStandsBesideItsOwnerWithoutTheHeroesEntrance) {
    enterAtLevel(6);
    replay(fiveAgainstFive(7));
    waitUntil("the heroes' entrance", [&] { return has("zhaohuanchuxian_"); });
    // The heroes' own flash has to be over, or it would be taken for the pet's.
    waitUntil("its end", [&] { return !has("zhaohuanchuxian_"); });
    const FightHero* pet = nullptr;
    waitUntil(
        "a pet",
        [&] {
            for (const Team team : kTeams) {
                for (const FightHero* hero : battle().heroes(team)) pet = hero && hero->pet() ? hero->pet() : pet;
            }
            return pet != nullptr;
        },
        600);
    bool flashed = has("zhaohuanchuxian_");
    // Looks at single frames, since a short flash could fall between longer waits.
    for (int frame = 0; frame < 30; ++frame) {
        frames(1);
        flashed = flashed || has("zhaohuanchuxian_");
    }
    EXPECT_FALSE(flashed);
}

TEST_F(BattleTest, AFallenHeroVanishesAndARevivedOneStandsAgain) {
    enterAtLevel(6);
    Value attacker = side("Aria", "250005", {40001, 40006, 40015, 40005, 40002});
    // Puts the first hero of the first wave at no experience, where side() gives 9000, so that it
    // is weak enough to fall early.
    attacker.edit("form").editItem(0).editItem(0).set("exp", 0);
    replay(sandbox::fightData(attacker, side("Brom", "250002", {40007, 40009, 40004, 40011}), 150001, 3));
    const FightHero& novice = *battle().heroes(Team::Attacker)[0];
    const auto standsInPlace = [&] {
        return std::ranges::any_of(visible(), [&](const Sighting& seen) {
            const auto* figure = dynamic_cast<const UnitFigure*>(seen.object);
            // Nothing links a figure to its hero here, so it is recognised by standing exactly on
            // the hero's place. Full alpha is required, so a figure that is still fading does not
            // count as standing.
            return figure && figure->position() == novice.place() && figure->alpha() == 1;
        });
    };
    waitUntil("its death", [&] { return novice.died(); });
    waitUntil(
        "it to vanish", [&] { return !standsInPlace(); }, 2);
    waitUntil("its revival", [&] { return !novice.died(); });
    waitUntil("it to stand", standsInPlace, 3);
}

TEST_F(BattleTest, ABusyFrameTakesFewDrawCalls) {
    enterAtLevel(6);
    replay(fiveAgainstFive(7));
    int most = 0;
    // At most 150 samples 0.4 seconds apart, about a minute of fighting, or fewer if the battle
    // ends sooner.
    for (int sample = 0; sample < 150 && !battle().outcome(); ++sample) {
        wait(0.4);
        // Draws at once, so that the statistics read next belong to this moment of the fight.
        FrameLoop::instance().draw();
        most = std::max(most, Renderer::instance().statistics().drawCalls);
    }
    RecordProperty("drawCalls", most);
    EXPECT_LE(most, 40);
}

TEST_F(BattleTest, LeavingAtAnyMomentLeavesNothingBehind) {
    enterAtLevel(6);
    const auto census = [this] {
        // Gives closing animations and delayed calls time to run out before anything is counted.
        wait(5);
        return std::tuple(DisplayObject::liveCount(), Texture::liveCount(), QMGame::juggler().activeCount(),
                          SkeletonManager::instance().clock().activeCount());
    };
    // A first fight before the baseline loads what is meant to stay loaded; otherwise the first
    // round would seem to leave that behind.
    replay(fiveAgainstFive(1));
    leave();
    const auto before = census();

    // The steps grow: 0, 0.7, 1.61, 2.79, 4.33 and so on to about 52 seconds, thirteen rounds in
    // all. Early moments, where entrances and loading overlap, are thus tried more densely than
    // late ones.
    for (double seconds = 0; seconds < 60; seconds = seconds * 1.3 + 0.7) {
        replay(fiveAgainstFive(static_cast<int>(seconds)));
        wait(seconds);
        leave();
        ASSERT_EQ(census(), before) << "after " << seconds << " seconds";
    }
    // One hero's skeleton data must be released and another's kept, so dropping everything would
    // fail as surely as dropping nothing.
    EXPECT_EQ(SkeletonManager::instance().getSkeletonData("hero_duelist"), nullptr);
    EXPECT_NE(SkeletonManager::instance().getSkeletonData("hero_frostmage"), nullptr);
}

TEST_F(BattleTest, TheFiguresOfEffectsAndChangedShapesGoWithTheirFight) {
    enterAtLevel(6);
    const auto before = SkeletonManager::instance().names();
    const std::vector<std::string> own = DataHelper::getHeroAvaList();
    const auto broughtByTheFight = [&] {
        std::vector<std::string> brought;
        for (const auto& name : SkeletonManager::instance().names()) {
            // Figures known before the fight and those in the hero list may stay loaded, so
            // neither counts as brought by the fight.
            if (std::ranges::count(before, name) == 0 && std::ranges::count(own, name) == 0) brought.push_back(name);
        }
        return brought;
    };
    bool loadedAsTheyCame = false;
    // These bring a shield's effect and a hero changed into a sheep.
    for (const int seed : {7, 13}) {
        replay(fiveAgainstFive(seed));
        waitForTheEnd();
        // Has to be read before leaving, as leaving is what should release these names.
        for (const auto& name : broughtByTheFight())
            loadedAsTheyCame |= name.starts_with("fx_") || name.starts_with("critter_");
        leave();
        EXPECT_THAT(broughtByTheFight(), ::testing::IsEmpty()) << "seed " << seed;
    }
    EXPECT_TRUE(loadedAsTheyCame) << "no fight showed an effect or a changed shape";
}

TEST_F(BattleTest, ARefusedEndLeadsBackAndTheFightIsNotShownAgain) {
    enterAtLevel(6);
    sandbox.failCommand(VeyraRpcTypes::BR_Type_Pve_FightEnd, Fault::refuse());
    startStage();
    waitUntil(
        "the way back", [&] { return world() == WorldName::Build; }, 300);
    settle();

    // Going back to the recorded previous world must not bring up the finished fight, so the world
    // is expected to be Build again.
    QMGame::gameStage().setWorld(QMGame::gameStage().prevWorld());
    settle();
    EXPECT_EQ(world(), WorldName::Build);
}

TEST_F(BattleTest, AnEndWhoseResendWasDeclinedIsAskedAgainAndLeadsToTheBoard) {
    enterAtLevel(6);
    const double gold = sandbox.role().amount(itemId::Gold);
    // The fault strikes a single request: the dropped end brings up the dialog, while the resend
    // further down gets through.
    sandbox.failCommand(VeyraRpcTypes::BR_Type_Pve_FightEnd, Fault::drop());
    startStage();
    waitFor("dialog", 300);
    tap("quxiao");
    EXPECT_FALSE(has("dialog"));

    // The fight is over and nothing else would post its end.
    waitFor("dialog", 40);
    tap("queding");
    waitFor("resultCover", 30);
    // The board alone would not prove that the server took the result; the added gold does.
    EXPECT_GT(sandbox.role().amount(itemId::Gold), gold);
}

// Lets a guide claim a fight and attach a script to it, and records what the guide is told at the
// end.
class BattleGuideTest : public BattleTest {
protected:
    /// Claims one fight, which its script ends at the first step.
    struct Guide : NewBeeRebuild::Hooks {
        // Hands out the claim and leaves it empty in one step, so a second request gets nothing.
        std::optional<RequestData> requestFight(std::string_view) override { return std::exchange(claim, {}); }
        void judgeData() override {}
        std::optional<RequestData> claim;
    };

    struct Script : FightScript {
        void begin(Battle& battle) override { battle.setFightOver(); }
    };

    void claimNextFight() {
        const auto guide = make<Guide>();
        // The callback writes to the fixture and is bound to lifetime_, which is declared after
        // told and so ends before it.
        guide->claim = RequestData{.guideId = "530001", .callBack = {lifetime_, [this](int win) { told = win; }}};
        NewBeeRebuild::instance().attach(guide);
        FightNewBeeManager::instance().attach([](std::string_view) { return make<Script>(); });
    }

    int told = 0;
    Lifetime lifetime_;
};

TEST_F(BattleGuideTest, AScriptBelongsToItsOwnFightOnly) {
    enterAtLevel(6);
    claimNextFight();
    // The refused start uses up the claim. The fight after it must run without the script, and the
    // guide must hear nothing of either.
    sandbox.failCommand(VeyraRpcTypes::BR_Type_Pve_FightStart, Fault::refuse());
    startStage();
    EXPECT_EQ(world(), WorldName::Build);

    startStage();
    wait(4);
    // Four seconds are enough for the script to end a fight, as the second half of the test shows,
    // so a fight still going on has no script.
    EXPECT_FALSE(battle().outcome());
    waitForTheEnd();
    settle();
    EXPECT_EQ(told, 0);
    leave();

    claimNextFight();
    startStage();
    wait(4);
    EXPECT_EQ(battle().outcome(), Outcome::Won);
    EXPECT_EQ(told, 1);
}

TEST_F(BattleGuideTest, EveryEntranceEndsWithTheHeroInItsPlace) {
    /// Keeps the attackers in reserve, then brings them in together, each by one of the three entrances.
    struct Entrances : FightScript {
        void begin(Battle& shown) override { battle = &shown; }
        void checkIntoAfk() override {
            for (FightHero* hero : battle->clockHeroes()) {
                if (hero->team() == Team::Attacker) hero->setAfk(true);
            }
        }
        void checkDelayTurn() override {
            for (FightHero* hero : battle->clockHeroes()) {
                // The remainder spreads the heroes over the three entrances: positions 0, 1, 2 and
                // 3 take entrances 0, 1, 2 and 0.
                if (hero->afk()) hero->forceEntrance(static_cast<Entrance>(hero->pos() % 3));
            }
        }
        // False at the first call and true from the second on.
        bool interruptStep() override { return ++steps > 1; }

        Battle* battle = nullptr;
        int steps = 0;
    };
    const auto figures = [this] {
        std::vector<Point> places;
        for (const auto& seen : visible()) {
            if (dynamic_cast<const UnitFigure*>(seen.object)) places.push_back(seen.object->position());
        }
        return places;
    };
    enterAtLevel(6);
    claimNextFight();
    // Must follow claimNextFight(), whose own script would end the fight at its beginning; the
    // claim made there stays in force.
    FightNewBeeManager::instance().attach([](std::string_view) { return make<Entrances>(); });
    startStage();
    wait(2);
    const auto before = figures();
    wait(6);
    for (const FightHero* hero : battle().heroes(Team::Attacker)) {
        if (!hero) continue;
        EXPECT_EQ(std::ranges::count(before, hero->place()), 0);
        // Points are compared exactly, so an entrance that stops a little short fails, and so does
        // a second figure left on the same spot.
        EXPECT_EQ(std::ranges::count(figures(), hero->place()), 1);
    }
}

TEST_F(BattleGuideTest, ControlsHandOverToAWaitingGuide) {
    enterAtLevel(6);
    startStage();
    wait(1);
    std::vector<GuidedTap> taps;
    std::vector<bool> marked;
    // With a listener on this event, a skill tap is handed over instead of carried out. The
    // listener gets a press to call later; the choice of a hero comes with an empty one and goes
    // ahead by itself.
    FightNewBeeManager::instance().addEventListener(FightNewBeeManager::FightEvent_Guide_Complete, lifetime_,
                                                    [&](const GuidedTap& guided) {
                                                        taps.push_back(guided);
                                                        marked.push_back(has("fight_role_choosed"));
                                                    });
    // Seats can be null, and the identity test finds the first that is not. At least one attacker
    // must stand for the dereference to hold.
    tap("attacker" + std::to_string((*std::ranges::find_if(battle().heroes(Team::Attacker), std::identity()))->pos()));
    tap("skill0");
    ASSERT_EQ(taps.size(), 2);
    EXPECT_FALSE(taps[0].press);
    // The lesson hears of the choice before the marker is drawn.
    EXPECT_FALSE(marked[0]);
    EXPECT_TRUE(has("fight_role_choosed"));
    EXPECT_FALSE(has("jinengorange_"));
    taps[1].press();
    EXPECT_TRUE(has("jinengorange_"));

    leave();
    // The guide may keep a press longer than its fight lasts, so it is called once more after the
    // controls have gone.
    taps[1].press();
}

}
}
