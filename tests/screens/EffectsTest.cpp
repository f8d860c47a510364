#include <cmath>
#include <utility>

#include "battle/ActionController.h"
#include "battle/BuffData.h"
#include "battle/FightHero.h"
#include "config/GameData.h"
#include "config/SysOption.h"
#include "display/ParticleSystem.h"
#include "display/QuadBatch.h"
#include "model/StaticLibrary.h"
#include "model/fight/FightFormat.h"
#include "model/hero/FightHeroModel.h"
#include "screens/battle/effects/AreaEffects.h"
#include "screens/battle/effects/EffectController.h"
#include "screens/battle/effects/FightEffectManager.h"
#include "screens/battle/effects/Projectiles.h"
#include "screens/battle/stage/ComboSprite.h"
#include "screens/battle/stage/FightNum.h"
#include "screens/battle/stage/FightStage.h"
#include "screens/battle/stage/HeroView.h"
#include "screens/battle/stage/SkillBG.h"
#include "screens/battle/stage/SkillNameEffect.h"
#include "screens/battle/stage/SummonerSkillShowEffect.h"
#include "support/Json.h"
#include "support/Log.h"
#include "support/Text.h"
#include "tests/ui/UiFixture.h"
#include "ui/Controls.h"
#include "ui/assets/PngLoader.h"
#include "ui/primitives/CroppedImage.h"
#include "ui/text/QMBitmapText.h"

namespace veyra::testing {
namespace {

constexpr int kEffectTypes = 15;
constexpr Point kAttackerPlace{200, 600};
constexpr Point kDefenderPlace{440, 500};

Value parsed(const std::string& text) {
    return *parseJson(replaceAll(text, "'", "\""));
}

/// A stage with one hero a side, the defender at twice the size, in a battle that stands still. "clip" has ten frames
/// and lasts half a second.
class Effects : public UiFixture {
protected:
    Effects() {
        SysOption::loadSysoption(parsed("{'fightpos': [[[200, 600]], [[440, 500]]]}"));
        GameData::loadTable("heroAva", parsed("[{'id': 120001, 'scale': 1}, {'id': 120002, 'scale': 2}]"));
        GameData::loadTable("hero", parsed("[{'id': 40001, 'hp': 9, 'avaList': ['120001']},"
                                           " {'id': 40002, 'hp': 9, 'avaList': ['120002']}]"));
        const Value data = parsed("{'form': {'atk': [[{'id': 40001}]], 'def': [[{'id': 40002}]]}}");
        battle_ = std::make_unique<Battle>(make<FightFormat>(data, FightType::FIGHTTYPE_PVP, true));
        battle_->start();
        for (int frame = 0; frame < 10; ++frame) addPictures({"clip" + std::to_string(frame)});
        newStage();
    }
    ~Effects() override { stage_->release(); }

    void newStage() {
        if (stage_) stage_->release();
        stage_ = world().addChild(make<FightStage>(*battle_));
    }

    const FightHero& hero(Team team) const { return *battle_->heroes(team)[0]; }

    void show(const std::string& fields, Team target = Team::Defender) {
        GameData::loadTable("effect", parsed("[{'id': 210001, " + fields + "}]"));
        FightEffectManager::showEffect({"210001"}, hero(target), hero(opponentOf(target)));
    }

    void fly(ProjectileData::Kind kind, const std::string& fields, Team from = Team::Attacker) {
        const ProjectileData data{
            .config = parsed("{'dandao': 'clip', " + fields + "}"), .kind = kind, .start = {10, 20}, .end = {5, 30}};
        const FightHero& target = hero(opponentOf(from));
        flyProjectile(*stage_, {data, hero(from), target, {}, target.place(), kSecond});
    }

    bool holdsStep() const { return battle_->holdStep().use_count() > 2; }

    int shownCount() const {
        return stage_->mcContainer->numChildren() + stage_->dandaoContainer->numChildren() +
               stage_->skillBGContainer->numChildren() + stage_->mcDiContainer->numChildren();
    }

    static Point placeOf(const DisplayObject& object) {
        return DesignSpace::current().fromStage(object.parent()->localToGlobal(toPixels(object.position())));
    }
    static bool mirrored(const DisplayObject& object) {
        return object.localToGlobal({1, 0}).x < object.localToGlobal({}).x;
    }

    std::unique_ptr<Battle> battle_;
    Ref<FightStage> stage_;
};

/// A row that suits every type.
std::string rowOfType(int type, const std::string& clip) {
    const std::string param = type == 3 ? "{'dandaoName': '" + clip + "', 'showFrame': 99}" : "[[100, 500]]";
    return "'type': '" + std::to_string(type) + "', 'effectName': '" + clip +
           "', 'time': 1, 'delay': 0.2, 'fazheng': 'clip0', 'param': " + param;
}

TEST_F(Effects, StandOnTheirTargetOrItsSideAndFaceAsTheirUserDoes) {
    const struct {
        std::string fields;
        Team target;
        std::string piece;
        Point place;
        bool mirrored;
    } cases[] = {
        {"'type': '1', 'x': 30.9, 'y': -10", Team::Defender, "clip", kDefenderPlace + Point{60, -20}, true},
        {"'type': '1', 'x': 30.9, 'y': -10", Team::Attacker, "clip", kAttackerPlace + Point{-30, -10}, false},
        {"'type': '1', 'x': 30, 'area': 'all'", Team::Defender, "clip", {550, 500}, true},
        {"'type': '0', 'x': 30, 'time': 1", Team::Defender, "clip", kDefenderPlace + Point{60, 0}, false},
        {"'type': '0', 'area': 'all', 'time': 1", Team::Attacker, "clip", {120, 450}, false},
        {"'type': '5', 'param': [[100, 400]], 'time': 1", Team::Attacker, "clip", {100, 400}, false},
        {"'type': '5', 'param': [[100, 400]], 'time': 1", Team::Defender, "clip", {540, 400}, true},
        {"'type': '4'", Team::Defender, "wanshoubenteng_", {54, 548}, true},
        {"'type': '8'", Team::Defender, "huoshanbaofa", {520, 380}, true},
        {"'type': '8'", Team::Attacker, "huoshanbaofa", {120, 380}, false},
        {"'type': '9'", Team::Defender, "shuangzhiaishangbing_", {520, 660}, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.fields);
        newStage();
        show("'effectName': 'clip', " + expected.fields, expected.target);
        const DisplayObject* piece = find(expected.piece);
        ASSERT_TRUE(piece);
        EXPECT_EQ(placeOf(*piece), expected.place);
        EXPECT_EQ(mirrored(*piece), expected.mirrored);
    }
}

TEST_F(Effects, AClipTravelsTheWayItsUserFaces) {
    for (const auto& [target, x] : {std::pair{Team::Defender, 440 + 300.0}, {Team::Attacker, 200 - 150.0}}) {
        show("'type': '1', 'effectName': 'clip', 'scale': 1.5, 'distanceX': 200, 'moveTime': 2", target);
        step(60);
        ASSERT_TRUE(find("clip"));
        EXPECT_NEAR(placeOf(*find("clip")).x, x, 0.01);
        advance(1.1);
        EXPECT_FALSE(holdsStep());
    }
}

TEST_F(Effects, HoldTheStepFromTheRequestForAsLongAsTheirTypeSays) {
    // With the row's delay of 0.2 s. A skeleton and the clips with fixed names are missing, and so end at once.
    const double seconds[kEffectTypes] = {1.2, 0.7, 0.2, 1.45, 1.7, 1.2, 3.5, 2.2, 0.25, 0.45, 0.7, 0, 0, 0.7, 0};
    for (int type = 0; type < kEffectTypes; ++type) {
        SCOPED_TRACE(type);
        show(rowOfType(type, "clip"));
        int frames = 0;
        for (; holdsStep() && frames < 600; ++frames) step();
        EXPECT_NEAR(frames / 60.0, seconds[type], 0.06);
        advance(6);
        EXPECT_EQ(shownCount(), type == 13 ? 1 : 0);
        newStage();
    }
}

// A number and an effect each wait at the step under their prefix and the battle's next number, and say so.
TEST_F(Effects, ANumberAndAnEffectWaitUnderNumbersOfTheirOwn) {
    std::vector<std::string> lines;
    Lifetime lifetime;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) {
        if (line.starts_with("ActionController")) lines.push_back(line);
    });
    const std::string next = ActionController::getFightId();
    const int number = std::stoi(next) + 1;
    showFightNum(*stage_, hero(Team::Defender), {.value = -12});
    show(rowOfType(1, "clip"));
    const std::string fightNum = "fightNum" + std::to_string(number);
    const std::string effect = "effect" + std::to_string(number + 1);
    EXPECT_THAT(lines, ::testing::ElementsAre("ActionController addAction: " + fightNum,
                                              "ActionController addAction: " + effect));
    advance(2);
    EXPECT_FALSE(holdsStep());
    EXPECT_THAT(lines, ::testing::UnorderedElementsAre(
                           "ActionController addAction: " + fightNum, "ActionController addAction: " + effect,
                           "ActionController removeAction: " + fightNum, "ActionController removeAction: " + effect));
}

// Of the effects that let the step go on, the dragon alone takes a number of the battle, and nothing waits under it.
TEST_F(Effects, OnlyTheDragonTakesANumberThatNothingWaitsFor) {
    for (const int type : {11, 12, 14}) {
        SCOPED_TRACE(type);
        const int before = std::stoi(ActionController::getFightId());
        show(rowOfType(type, "clip"));
        EXPECT_FALSE(holdsStep());
        EXPECT_EQ(std::stoi(ActionController::getFightId()), before + (type == 11 ? 2 : 1));
        newStage();
    }
}

// A number is made from the change and the figure's place alone, and rises on the stage on show, holding the step.
TEST_F(Effects, ANumberMadeFromItsChangeHoldsTheStepWhileItRises) {
    make<FightNum>(0, 320, 480);
    EXPECT_FALSE(holdsStep()) << "a plain 0 shows nothing";
    EXPECT_EQ(stage_->numContainer->numChildren(), 0);

    make<FightNum>(-1234, 320, 480, true);
    EXPECT_TRUE(holdsStep());
    ASSERT_EQ(stage_->numContainer->numChildren(), 1);
    EXPECT_DOUBLE_EQ(stage_->numContainer->getChildAt(0)->y(), 430);
    // The text on the stage is the number's own glyph text, not a holder of it.
    const auto* glyphs = dynamic_cast<const QMBitmapText*>(stage_->numContainer->getChildAt(0).get());
    ASSERT_NE(glyphs, nullptr);
    EXPECT_EQ(glyphs->text(), "c1234");
    EXPECT_EQ(glyphs->type(), "fightNum_R");
    advance(0.75);
    EXPECT_TRUE(holdsStep());
    advance(0.1);
    EXPECT_FALSE(holdsStep());
    EXPECT_EQ(stage_->numContainer->numChildren(), 0);
}

// The strike waits for its clip's first pass under a number of its own, and the clip, travelling, until it arrives.
TEST_F(Effects, AStrikeClipWaitsForItsFirstPassAndItsClipForItsTravel) {
    std::vector<std::string> lines;
    Lifetime lifetime;
    Log::instance().written.connect(lifetime, [&](Log::Level, const std::string& line) {
        if (line.starts_with("ActionController add") || line.starts_with("ActionController remove")) {
            lines.push_back(line.substr(line.find(':') + 2));
        }
    });
    const int number = std::stoi(ActionController::getFightId()) + 1;
    const std::string strike = "effect" + std::to_string(number);
    const std::string clip = "effect" + std::to_string(number + 1);
    show("'type': '10', 'effectName': 'clip', 'distanceX': 100, 'moveTime': 1");
    EXPECT_THAT(lines, ::testing::ElementsAre(strike, clip));
    advance(0.6);
    EXPECT_THAT(lines, ::testing::ElementsAre(strike, clip, strike)) << "the first pass is over";
    EXPECT_TRUE(holdsStep());
    advance(0.5);
    EXPECT_THAT(lines, ::testing::ElementsAre(strike, clip, strike, clip));
    EXPECT_FALSE(holdsStep());

    // A travel shorter than a pass ends both.
    lines.clear();
    show("'type': '10', 'effectName': 'clip', 'distanceX': 100, 'moveTime': 0.2");
    advance(0.3);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_FALSE(holdsStep());
}

TEST_F(Effects, ALingeringClipStopsListeningAfterItsFirstPassAndLoopsOn) {
    show("'type': '13', 'effectName': 'clip'");
    advance(0.6);
    EXPECT_FALSE(holdsStep());
    ASSERT_EQ(stage_->mcContainer->numChildren(), 1);
    const auto effect = std::dynamic_pointer_cast<DisplayContainer>(stage_->mcContainer->getChildAt(0));
    ASSERT_TRUE(effect);
    const auto clip = std::dynamic_pointer_cast<QMMovieClip>(effect->getChildAt(0));
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->hasEventListener(kComplete)) << "its end has been heard once, and is heard no more";
    const int frame = clip->curFrame();
    advance(0.1);
    EXPECT_NE(clip->curFrame(), frame) << "it loops on";
}

TEST_F(Effects, AMissingClipEndsAtOnce) {
    for (const int type : {1, 10, 13}) {
        show(rowOfType(type, "nothing"));
        advance(0.3);
        EXPECT_FALSE(holdsStep()) << type;
    }
    show("'type': '3', 'param': {'dandaoName': 'nothing', 'effectname': 'neither', 'showFrame': 4}");
    advance(0.8);
    EXPECT_FALSE(holdsStep());
}

TEST_F(Effects, NothingOutlivesTheStage) {
    using Kind = ProjectileData::Kind;
    // The first skeleton puts the skeletal clock on the game clock, where it stays.
    show("'type': '2'");
    stage_->release();
    step();
    const auto jobs = QMGame::juggler().activeCount();
    const long objects = DisplayObject::liveCount();
    for (const double moment : {0.0, 0.3, 0.6, 1.2, 3.4}) {
        newStage();
        for (int type = 0; type < kEffectTypes; ++type) show(rowOfType(type, "clip"));
        for (const Kind kind : {Kind::Particle, Kind::Clip, Kind::Beam}) fly(kind, "'scale': 1");
        advance(moment);
        stage_->release();
        EXPECT_FALSE(holdsStep()) << moment;
        step();
        EXPECT_EQ(QMGame::juggler().activeCount(), jobs) << moment;
        EXPECT_EQ(DisplayObject::liveCount(), objects) << moment;
    }
}

TEST_F(Effects, ParticleAndClipProjectilesAreListedWhileTheyFlyAndTheBattlesEndEndsThem) {
    using Kind = ProjectileData::Kind;
    const auto& library = StaticLibrary::instance();
    const auto listed = [&library] {
        return std::pair{library.EffectController_Particles.size(), library.EffectController_Effect.size()};
    };
    // They leave the lists in their own release: the clip on arrival, the particles once their trail has faded.
    for (const Kind kind : {Kind::Particle, Kind::Clip, Kind::Beam}) fly(kind, "'scale': 1");
    EXPECT_EQ(listed(), std::pair(std::size_t{1}, std::size_t{1}));
    advance(1.1);
    EXPECT_EQ(listed(), std::pair(std::size_t{1}, std::size_t{0}));
    advance(0.5);
    EXPECT_EQ(listed(), std::pair(std::size_t{0}, std::size_t{0}));

    // A battle that ends while they fly ends them; the beam is not listed and goes by itself.
    fly(Kind::Particle, "'scale': 1");
    fly(Kind::Particle, "'scale': 1");
    fly(Kind::Clip, "'scale': 1");
    fly(Kind::Beam, "'scale': 1");
    EXPECT_EQ(listed(), std::pair(std::size_t{2}, std::size_t{1}));
    advance(0.2);
    EffectController::release();
    EXPECT_EQ(listed(), std::pair(std::size_t{0}, std::size_t{0}));
    EXPECT_EQ(shownCount(), 1);
}

TEST_F(Effects, ThereIsOneHealingRainAndOneBlizzardCircleAtATime) {
    const bool& raining = StaticLibrary::instance().NingJing_HasNJfazheng;
    for (int round = 0; round < 2; ++round) {
        show("'type': '7'");
        show("'type': '7'");
        EXPECT_EQ(stage_->mcContainer->numChildren(), 1);
        EXPECT_TRUE(raining);
        advance(2.1);
        EXPECT_FALSE(raining);
    }
    // A battle that ends in the rain lets the next one have its own.
    show("'type': '7'");
    newStage();
    EXPECT_FALSE(raining);
    show(rowOfType(3, "clip"));
    show(rowOfType(3, "clip"));
    advance(0.3);
    EXPECT_EQ(stage_->mcContainer->numChildren(), 2);
    EXPECT_EQ(stage_->mcDiContainer->numChildren(), 1);
}

TEST_F(Effects, AVoidStormLaysItsGroundCircleWithTheRequestAndOpensItAtTheShow) {
    addPictures({"xukongfazhen"});
    show("'type': '6'", Team::Attacker);
    ASSERT_EQ(stage_->skillBGContainer->numChildren(), 1);
    const auto circle = stage_->skillBGContainer->getChildAt(0);
    EXPECT_EQ(placeOf(*circle), Point(500, 525));
    EXPECT_EQ(circle->alpha(), 0);
    advance(0.7);
    EXPECT_EQ(circle->alpha(), 0);
    advance(0.4);
    EXPECT_EQ(circle->alpha(), 1);
    EXPECT_DOUBLE_EQ(circle->scaleX(), 1.3);
}

// The beasts stand by their corners, in a herd that starts 300 to the left and 30 below the top.
TEST_F(Effects, AStampedesBeastsStandByTheirCorners) {
    addPictures({"wanshoubenteng_00"}, {40, 20});
    show("'type': '4'", Team::Attacker);
    const DisplayObject* last = find("wanshoubenteng_");
    ASSERT_TRUE(last);
    EXPECT_EQ(areaOf(*last), (Rect{886 - 300, 518 + 30, 80, 40}));
}

// The wash is laid once the first piece falls, so that it lies over every piece.
TEST_F(Effects, ABlizzardsColourWashLiesOverItsFirstPiece) {
    show("'type': '3', 'param': {'dandaoName': 'clip', 'showFrame': 99, 'clip': 255}");
    const auto blizzard = refAs<DisplayContainer>(stage_->mcContainer->getChildAt(0));
    ASSERT_TRUE(blizzard);
    ASSERT_EQ(blizzard->numChildren(), 2);
    EXPECT_TRUE(dynamic_cast<const BlizzardItem*>(blizzard->getChildAt(0).get()));
}

TEST_F(Effects, ATypeThatIsNoTextBuildsNothing) {
    show("'type': 1, 'effectName': 'clip'");
    EXPECT_EQ(shownCount(), 0);
    EXPECT_FALSE(holdsStep());
}

TEST_F(Effects, AClipProjectileFliesNoseFirst) {
    const struct {
        Team from;
        Point start;
        Point end;
    } cases[] = {{Team::Attacker, {210, 580}, {430, 440}}, {Team::Defender, {420, 460}, {205, 570}}};
    for (const auto& [from, start, end] : cases) {
        fly(ProjectileData::Kind::Clip, "'needRotation': '0'", from);
        const DisplayObject* clip = find("clip");
        EXPECT_EQ(placeOf(*clip), start);
        const Point nose = clip->localToGlobal({}) - clip->localToGlobal({1, 0});
        EXPECT_NEAR(std::atan2(nose.y, nose.x), std::atan2(end.y - start.y, end.x - start.x), 1e-6);
        step(30);
        EXPECT_NEAR(placeOf(*clip).x, (start.x + end.x) / 2, 0.01);
        advance(0.6);
        EXPECT_EQ(shownCount(), 0);
    }
}

TEST_F(Effects, ParticlesMoveWholeOrLeaveATrailAndLingerAfterTheArrival) {
    for (const bool whole : {true, false}) {
        fly(ProjectileData::Kind::Particle, whole ? "'moveType': 1" : "'moveType': 0");
        const auto* system = dynamic_cast<const ParticleSystem*>(find("clip"));
        advance(1.4);
        ASSERT_EQ(shownCount(), 1);
        const Point emitter{system->emitterX(), system->emitterY()};
        EXPECT_EQ(whole ? system->position() : emitter, (Point{430, 440}));
        EXPECT_EQ(whole ? emitter : system->position(), Point{});
        advance(0.2);
        EXPECT_EQ(shownCount(), 0);
    }
}

TEST_F(Effects, ABeamIsCutOffAtItsTargetAndPlaysOncePerFlight) {
    fly(ProjectileData::Kind::Beam, "'scale': 9");
    const auto* clip = dynamic_cast<const QMMovieClip*>(find("clip"));
    const Rect band = areaOf(*clip->parent());
    EXPECT_EQ(band.x, 210);
    EXPECT_EQ(band.x + band.width, kDefenderPlace.x);
    step(57);
    EXPECT_EQ(clip->curFrame(), 9);
    step(4);
    EXPECT_EQ(shownCount(), 0);
}

TEST_F(Effects, AComboBannerSlidesTheIconsOutFromItsEdgeInActingOrderAndGoes) {
    const auto iconsOf = [](const DisplayContainer& banner) {
        std::vector<double> xs;
        for (const auto& child : banner.children()) {
            if (dynamic_cast<const QuadBatch*>(child.get())) xs.push_back(child->x());
        }
        return xs;
    };
    struct Case {
        Team team;
        int actors;
        double bannerX;
        double step;
    };
    for (const Case& combo : {Case{Team::Attacker, 2, 0, 0.12}, Case{Team::Defender, 5, 640, 0.1}}) {
        SCOPED_TRACE(combo.actors);
        const double inward = combo.team == Team::Attacker ? 1 : -1;
        const std::vector<const HeroModel*> heroes(static_cast<std::size_t>(combo.actors), &hero(combo.team).hero());
        const auto banner = stage_->heroSkillBGContainer->addChild(make<ComboSprite>(heroes, combo.team));
        banner->show();
        EXPECT_EQ(banner->x(), combo.bannerX);
        // The first actor is in place at once; each of the others arrives one step after the one before.
        double elapsed = 0;
        for (int index = 0; index < combo.actors; ++index) {
            const double due = index == 0 ? 0 : index * combo.step + 0.02;
            advance(due - elapsed);
            elapsed = due;
            const auto xs = iconsOf(*banner);
            ASSERT_EQ(std::ssize(xs), combo.actors);
            const auto at = static_cast<std::size_t>(index);
            EXPECT_NEAR(xs[at], inward * (140 + 70 * index), 0.01) << index;
            if (at + 1 < xs.size()) {
                EXPECT_LT(inward * xs[at + 1], 200 + 70 * index) << index;
            }
        }
        advance(1.45 - elapsed);
        EXPECT_EQ(stage_->heroSkillBGContainer->numChildren(), 1);
        advance(0.1);
        EXPECT_EQ(stage_->heroSkillBGContainer->numChildren(), 0);
    }
}

// Built, the banner stands with its clip still; only its show plays the clip and starts its 1.5 s.
TEST_F(Effects, AComboBannerWaitsForItsShow) {
    addPictures({"one_two_effect0", "one_two_effect1", "one_two_effect2"});
    const std::vector<const HeroModel*> heroes(2, &hero(Team::Attacker).hero());
    const auto banner = stage_->heroSkillBGContainer->addChild(make<ComboSprite>(heroes, Team::Attacker));
    const auto* clip = dynamic_cast<const QMMovieClip*>(banner->getChildAt(banner->numChildren() - 1).get());
    ASSERT_NE(clip, nullptr);
    advance(2);
    EXPECT_EQ(stage_->heroSkillBGContainer->numChildren(), 1);
    EXPECT_EQ(clip->curFrame(), 0);
    banner->show();
    advance(0.1);
    EXPECT_GT(clip->curFrame(), 0);
    advance(1.45);
    EXPECT_EQ(stage_->heroSkillBGContainer->numChildren(), 0);
}

TEST_F(Effects, BackdropsAndSkillNamesGoByThemselves) {
    // A backdrop stays its time, a second and a half without one, and then fades out over 0.3 s.
    for (const double seconds : {3.0, 0.0}) {
        SCOPED_TRACE(seconds);
        stage_->skillBGContainer->addChild(make<SkillBG>("clip0", seconds));
        const double gone = (seconds > 0 ? seconds : 1.5) + 0.3;
        advance(gone - 0.05);
        EXPECT_EQ(stage_->skillBGContainer->numChildren(), 1);
        advance(0.1);
        EXPECT_EQ(stage_->skillBGContainer->numChildren(), 0);
    }

    // A name waits for its clip, three frames at thirty a second, and for its skeleton, which is missing.
    addPictures({"name_a__0", "name_a__1", "name_a__2"});
    const auto figure = stage_->heroContainer->addSprite();
    figure->addChild(make<SkillNameEffect>("name_a_110101"));
    advance(0.05);
    EXPECT_EQ(figure->numChildren(), 1);
    advance(0.1);
    EXPECT_EQ(figure->numChildren(), 0);
    figure->addChild(make<SkillNameEffect>("neither_clip_nor_skeleton"));
    advance(0.05);
    EXPECT_EQ(figure->numChildren(), 0);
}

// Its time counts from when it was made: it fades in over 0.2 s, stays whole until then and fades out over 0.3 s.
TEST_F(Effects, ABackdropFadesOutOnceItsTimeHasPassedSinceItWasMade) {
    const auto backdrop = stage_->skillBGContainer->addChild(make<SkillBG>("clip0", 2));
    // The picture itself, centred in the field; the skill that lays it scales it.
    EXPECT_EQ(backdrop->size(), QMutils::getIMG("clip0")->size());
    EXPECT_EQ(backdrop->position(), kDesignCenter);
    const struct {
        double at;
        double alpha;
    } moments[] = {{0.1, 0.5}, {0.25, 1}, {1.95, 1}, {2.15, 0.5}, {2.35, 0}};
    double elapsed = 0;
    for (const auto& moment : moments) {
        advance(moment.at - elapsed);
        elapsed = moment.at;
        EXPECT_NEAR(backdrop->alpha(), moment.alpha, 0.1) << moment.at;
    }
}

TEST_F(Effects, ADefendersCastOverlayIsMirroredButItsSkillNameReads) {
    addPictures({"summoner", "skillName"});
    for (const Team team : kTeams) {
        SCOPED_TRACE(indexOf(team));
        const auto overlay = make<SummonerSkillShowEffect>("summoner", team);
        overlay->show("skillName", *stage_->mcContainer);
        const DisplayObject& name = *find("skillName");
        EXPECT_EQ(placeOf(name).x, team == Team::Attacker ? 420 : 220);
        EXPECT_FALSE(mirrored(name));
        EXPECT_EQ(mirrored(*find("summoner")), team == Team::Defender);
        overlay->release();
    }
}

// The band behind the cast stands at its own size, whatever size it was painted at.
TEST_F(Effects, ACastOverlaysBandIsDrawnAtItsOwnSize) {
    addPictures({"summoner", "jinengshifang_0", "jinengshifang_1"}, {320, 340});
    const auto overlay = make<SummonerSkillShowEffect>("summoner", Team::Attacker);
    overlay->show("", *stage_->mcContainer);
    const DisplayObject* band = find("jinengshifang_");
    ASSERT_TRUE(band);
    EXPECT_EQ(areaOf(*band), (Rect{160, 230, 320, 340}));
    overlay->release();
}

// A summoner's one scene serves every cast: taken down in between, and put up with the name of the skill cast now.
TEST_F(Effects, ACastOverlayServesEveryCastOfItsSummoner) {
    addPictures({"summoner", "nameA", "nameB"});
    const auto overlay = make<SummonerSkillShowEffect>("summoner", Team::Attacker);
    const struct {
        std::string name;
        bool nameA;
        bool nameB;
    } casts[] = {{"nameA", true, false}, {"nameB", false, true}, {"", false, false}};
    for (const auto& cast : casts) {
        SCOPED_TRACE(cast.name);
        overlay->show(cast.name, *stage_->mcContainer);
        EXPECT_EQ(stage_->mcContainer->numChildren(), 1);
        EXPECT_EQ(find("nameA") != nullptr, cast.nameA);
        EXPECT_EQ(find("nameB") != nullptr, cast.nameB);
        // The summoner slides in from the left every time.
        EXPECT_EQ(placeOf(*find("summoner")).x, -200);
        advance(0.4);
        EXPECT_EQ(placeOf(*find("summoner")).x, 200);
        overlay->hide();
        EXPECT_EQ(stage_->mcContainer->numChildren(), 0);
    }
    overlay->release();
}

// At a change of the shown hit points the armour ring reads the defence as it stands, with its rates and gains; at a
// change of the armour alone it reads the hero's own defence with the armour's change.
TEST_F(Effects, TheArmourRingReadsTheDefenceOrTheArmourByWhatHasChanged) {
    GameData::loadTable("hero", parsed("[{'id': 40001, 'hp': 9, 'defence': 100, 'avaList': ['120001']},"
                                       " {'id': 40002, 'hp': 9, 'avaList': ['120002']}]"));
    const Value data = parsed("{'form': {'atk': [[{'id': 40001}]], 'def': [[{'id': 40002}]]}}");
    battle_ = std::make_unique<Battle>(make<FightFormat>(data, FightType::FIGHTTYPE_PVP, true));
    battle_->start();
    newStage();
    addPictures({"shieldBlood"}, {20, 20});
    FightHero& attacker = *battle_->clockHeroes()[0];
    ASSERT_EQ(attacker.team(), Team::Attacker);
    const double base = attacker.stats().base().defence;
    ASSERT_EQ(base, 90) << "the fight's own scale of the table's 100";
    attacker.add(UnitProperty::UpDefence, -18);

    const auto view = make<HeroView>(attacker, *stage_);
    const auto ringShare = [this] {
        const auto bar = std::dynamic_pointer_cast<DisplayContainer>(stage_->bloodContainer->getChildAt(0));
        const auto ring = std::dynamic_pointer_cast<DisplayContainer>(bar->getChildAt(bar->numChildren() - 1));
        return std::dynamic_pointer_cast<CroppedImage>(ring->getChildAt(1))->width() / 20;
    };
    view->showBlood();
    EXPECT_DOUBLE_EQ(ringShare(), 0.8);
    attacker.add(UnitProperty::UpArmor, -27);
    view->updateArmor();
    EXPECT_DOUBLE_EQ(ringShare(), 0.7);
    view->showBlood();
    EXPECT_DOUBLE_EQ(ringShare(), 0.5);
    view->release();
}

// The buff icons keep the height of the hero's own figure when it turns into a figure twice its size.
TEST_F(Effects, BuffIconsKeepTheirHeightOverAFigureTurnedInto) {
    addPictures({"icon"});
    const FightHero& attacker = hero(Team::Attacker);
    const auto view = make<HeroView>(attacker, *stage_);
    stage_->figureOf(attacker)->changeAva(GameData::getItemConfig("120002"));
    const BuffData buff("190001", parsed("{'benefit': '1'}"), parsed("{'icon': 'icon'}"));
    view->addBuff(buff);
    ASSERT_EQ(stage_->buffIconContainer->numChildren(), 1);
    EXPECT_EQ(stage_->buffIconContainer->getChildAt(0)->position(), kAttackerPlace - Point(0, 120));
    view->release();
}

// The icons that a hero's death hid stay hidden when it is revived, until its next action is over.
TEST_F(Effects, ARevivedHerosBuffIconsComeBackWithItsNextAction) {
    addPictures({"icon"});
    const FightHero& attacker = hero(Team::Attacker);
    const auto view = make<HeroView>(attacker, *stage_);
    view->addBuff(BuffData("190001", parsed("{'benefit': '1'}"), parsed("{'icon': 'icon'}")));
    ASSERT_EQ(stage_->buffIconContainer->numChildren(), 1);
    const auto icons = stage_->buffIconContainer->getChildAt(0);
    view->die();
    view->vanish();
    view->hide();
    ASSERT_FALSE(icons->visible());
    view->revive();
    EXPECT_EQ(stage_->figureOf(attacker)->alpha(), 1);
    EXPECT_FALSE(icons->visible());
    view->finishAction();
    EXPECT_TRUE(icons->visible());
    view->release();
}

// A hero that falls in the middle of a dodge's hop is put back on its place once it has faded out.
TEST_F(Effects, AFallenHeroWaitsOnItsOwnPlace) {
    const FightHero& defender = hero(Team::Defender);
    const auto view = make<HeroView>(defender, *stage_);
    view->dodge();
    advance(0.15);
    view->die();
    view->fade();
    advance(0.3);
    view->vanish();
    view->hide();
    const auto figure = stage_->figureOf(defender);
    EXPECT_EQ(figure->position(), kDefenderPlace);
    EXPECT_EQ(figure->alpha(), 0);
    EXPECT_FALSE(figure->visible());
    view->release();
}

// The bar stands over the body by the way the figure faces, also while the hero walks back to its place.
TEST_F(Effects, AHitPointBarFollowsTheWayItsFigureFaces) {
    const struct {
        Team team;
        bool walksBack;
        Point bar;
    } cases[] = {
        {Team::Attacker, false, kAttackerPlace + Point{-40, -150}},
        {Team::Attacker, true, kAttackerPlace + Point{-25, -150}},
        {Team::Defender, false, kDefenderPlace + Point{-50, -300}},
        {Team::Defender, true, kDefenderPlace + Point{-80, -300}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(::testing::Message() << indexOf(expected.team) << expected.walksBack);
        newStage();
        const auto view = make<HeroView>(hero(expected.team), *stage_);
        expected.walksBack ? view->returnToPlace() : view->endAttack();
        view->showBlood();
        const auto bar = stage_->bloodContainer->getChildAt(stage_->bloodContainer->numChildren() - 1);
        EXPECT_EQ(bar->position(), expected.bar);
        view->release();
    }
}

// A hero that is hit flinches and then stands, also in the middle of its own attack.
TEST_F(Effects, AHeroFlinchesWhenItIsHitAlsoWhileItAttacks) {
    package_.write("assets/atf/pngs/knight.png", pngOf({10, 10}));
    package_.write("assets/skeleton/knight/knight_skeleton.json",
                   R"({"bones": [{"name": "body", "image": "body"}], "animations": {"stand": {"duration": 1},)"
                   R"( "attack": {"duration": 1}, "hurt": {"duration": 1}, "move": {"duration": 1}}})");
    package_.write("assets/skeleton/knight/knight_texture.json",
                   R"({"SubTexture": [{"name": "body", "x": 0, "y": 0, "width": 10, "height": 10}]})");
    GameData::loadTable("heroAva", parsed("[{'id': 120001, 'scale': 1, 'ava': 'knight'}, {'id': 120002, 'scale': 2}]"));
    battle_ = std::make_unique<Battle>(make<FightFormat>(
        parsed("{'form': {'atk': [[{'id': 40001}]], 'def': [[{'id': 40002}]]}}"), FightType::FIGHTTYPE_PVP, true));
    battle_->start();

    for (const bool attacking : {false, true}) {
        SCOPED_TRACE(attacking);
        newStage();
        const FightHero& attacker = hero(Team::Attacker);
        const auto view = make<HeroView>(attacker, *stage_);
        while (PngLoader::pending()) step();
        const auto shown = [&] { return stage_->figureOf(attacker)->ava().bone()->animationName(); };
        ASSERT_TRUE(stage_->figureOf(attacker)->ava().bone());
        if (attacking) view->playRoutine(Routine::Attack);
        view->flinch();
        EXPECT_EQ(shown(), "hurt");
        view->endFlinch();
        EXPECT_EQ(shown(), "stand");
        view->release();
    }
}

}
}
