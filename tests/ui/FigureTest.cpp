/*
 * Puts animated figures through loading, playing, removal and mounting, using one small skeleton
 * that the fixture writes into a package folder under two names. A test makes its figures and then
 * calls finishLoading(), since bone() may be null until the loads have ended. Time passes only
 * through step(), so the end of an action is reached by counting frames. Figures passed through
 * watched() add their names to completed, which shows which of them ended and in what order.
 */
#include <fmt/core.h>

#include "platform/FrameLoop.h"
#include "tests/platform/PlatformFixture.h"
#include "ui/assets/PngLoader.h"
#include "ui/assets/QMAssetManager.h"
#include "ui/figure/HeroAva.h"
#include "ui/figure/SkeletonManager.h"

namespace veyra::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// A square of 10 that walks 60 a second. Whatever has an end takes 0.2 s.
constexpr std::string_view kSkeleton = R"({"bones": [{"name": "body", "image": "body"}], "animations": {
    "walk": {"duration": 1, "loop": 0, "tracks": {"body": {"x": [[0, 0], [1, 60]]}}},
    "stand": {"duration": 1, "loop": 0}, "horseStand": {"duration": 1, "loop": 0}, "runStand": {"duration": 1, "loop": 0},
    "attack": {"duration": 0.2, "loop": 0}, "summon": {"duration": 0.2}, "skill2": {"duration": 0.2},
    "skill3": {"duration": 0.2}}})";

class FigureTest : public PlatformFixture {
protected:
    // The package directory has to be set before package() is called, as that writes through
    // packageDirectory().
    FigureTest() {
        setPackageDirectory(folder_.path() + "/package");
        setSingleton(make<DesignSpace>(DesignSpace::fitting({1280, 1920})));
        QMGame::startJuggler();
        package("knight", kSkeleton);
        package("horse", kSkeleton);
    }

    static void package(std::string_view name, std::string_view skeleton) {
        const Directory& files = packageDirectory();
        ASSERT_TRUE(files.write(fmt::format("assets/atf/pngs/{}.png", name), encodePng(Bitmap(10, 10))));
        ASSERT_TRUE(files.write(fmt::format("assets/skeleton/{0}/{0}_skeleton.json", name), skeleton));
        ASSERT_TRUE(files.write(fmt::format("assets/skeleton/{0}/{0}_texture.json", name),
                                R"({"SubTexture": [{"name": "body", "x": 0, "y": 0, "width": 10, "height": 10}]})"));
    }

    // The tests count 60 frames to a second: an action of 0.2 s ends after 12.
    static void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) FrameLoop::instance().step();
    }

    // One pass may not be enough, since a figure's load can wait for another's. Each pass waits
    // for the decoding, then gives a frame for the result to be taken up.
    static void finishLoading() {
        while (PngLoader::pending()) {
            PngLoader::waitForDecoding();
            step(1);
        }
    }

    template <class Figure>
    Ref<Figure> watched(Ref<Figure> figure) {
        // The name is copied into the listener, so the entry in completed does not depend on the
        // figure at that time.
        figure->addEventListener(kComplete, lifetime_,
                                 [this, name = figure->boneName()] { completed.push_back(name); });
        return figure;
    }

    Ref<HeroAva> loadedHero() {
        auto hero = watched(make<HeroAva>(Value{{"ava", "knight"}, {"scale", "1.5"}}));
        finishLoading();
        return hero;
    }

    std::vector<std::string> completed;
};

TEST_F(FigureTest, LoadsInTurnAndKeepsOnlyTheLastRequest) {
    const auto hero = loadedHero();
    EXPECT_EQ(hero->size(), (Size{15, 15}));
    EXPECT_TRUE(make<BoneContainer>("knight")->bone()) << "a cached skeleton is built at once";

    // The horse is not cached, so its load holds up both knights behind it, although their
    // skeleton is. What is asked of them meanwhile is remembered, not played: a later
    // gotoAndPlay() replaces the earlier one, and stop() cancels it.
    const auto released = make<BoneContainer>("horse");
    const auto playing = make<BoneContainer>("knight");
    const auto stopped = make<BoneContainer>("knight");
    released->release();
    playing->gotoAndPlay("stand");
    playing->gotoAndPlay("walk");
    stopped->gotoAndPlay("walk");
    stopped->stop();
    EXPECT_FALSE(playing->bone()) << "unless another is loading";

    finishLoading();
    EXPECT_EQ(playing->bone()->animationName(), "walk");
    EXPECT_EQ(stopped->bone()->animationName(), "");
    EXPECT_FALSE(SkeletonManager::instance().clock().contains(stopped->bone().get()));
    EXPECT_FALSE(released->bone());
    EXPECT_FALSE(released->inActive());
    EXPECT_TRUE(playing->inActive());
    // Releasing the figure did not call off its load: the data arrives, but no bone is built for
    // the released figure.
    EXPECT_NE(SkeletonManager::instance().getSkeletonData("horse"), nullptr);
    EXPECT_EQ(log_, "");
}

TEST_F(FigureTest, TheSkeletalClockStepsEverySecondFrameAndFollowsThePlaySpeed) {
    const auto hero = loadedHero();
    hero->walk();
    const auto walked = [&] { return hero->bone()->localBounds().x; };
    // The first frame moves nothing; the second carries both, 2/60 s at 60 a second, which is 2.
    // At a play speed of 6 a single frame is worth 0.1 s and adds 6, to make 8.
    step(1);
    EXPECT_EQ(walked(), 0);
    step(1);
    EXPECT_NEAR(walked(), 2, 1e-6);
    QMGame::juggler().playSpeed = 6;
    step(1);
    EXPECT_NEAR(walked(), 8, 1e-6);
    hero->stop();
    step(4);
    EXPECT_NEAR(walked(), 8, 1e-6);
}

TEST_F(FigureTest, WhatCannotBeReadBlocksNothingAndStillCompletes) {
    package("torn", kSkeleton.substr(0, 40));
    std::vector<Ref<BoneContainer>> figures;
    // The torn JSON cannot be parsed and the knight has no "dance", yet each figure that is to
    // play once completes.
    for (const char* name : {"", "absent", "torn", "knight"}) {
        figures.push_back(watched(make<BoneContainer>(name)));
        figures.back()->gotoAndPlay("dance", kPlayOnce);
    }
    // Loops of 0 have no end, so this figure adds no second "absent" to completed.
    const auto endless = watched(make<BoneContainer>("absent"));
    endless->gotoAndPlay("dance", {.loops = 0});
    finishLoading();
    step(2);
    EXPECT_THAT(completed, ::testing::UnorderedElementsAre("", "absent", "torn", "knight"));
    EXPECT_EQ(figures[2]->width(), 0);
    EXPECT_THAT(log_, HasSubstr("torn_skeleton.json"));
}

TEST_F(FigureTest, ARemovedSkeletonLeavesItsFiguresWholeAndLoadsAgain) {
    const auto hero = loadedHero();
    // The name that was never loaded is passed over. The hero keeps what it is built from, so its
    // attack still ends after 12 frames, and the textures go only when the hero is released.
    SkeletonManager::instance().removeSkeletons({"knight", "unknown"});
    EXPECT_FALSE(QMGame::assetManager().hasAtlas("knight"));
    hero->attack();
    step(12);
    EXPECT_THAT(completed, ElementsAre("knight"));

    hero->release();
    EXPECT_EQ(Texture::liveCount(), 0);
    EXPECT_EQ(loadedHero()->width(), 15);
}

TEST_F(FigureTest, TheHeroesSkeletonsGoTogetherWithTheirPicturesAndOthersStay) {
    // The hero's skeleton is listed in loaded(); the plain figure's is known to names() alone and
    // outlives removeAllSkeletons().
    const auto hero = loadedHero();
    const auto horse = make<BoneContainer>("horse");
    finishLoading();
    ASSERT_THAT(SkeletonManager::instance().names(), ::testing::UnorderedElementsAre("knight", "horse"));
    EXPECT_THAT(SkeletonManager::instance().loaded(), ElementsAre("knight"));
    SkeletonManager::instance().removeAllSkeletons();
    EXPECT_THAT(SkeletonManager::instance().names(), ElementsAre("horse"));
    EXPECT_THAT(SkeletonManager::instance().loaded(), ::testing::IsEmpty());
    EXPECT_FALSE(QMGame::assetManager().hasAtlas("knight"));
    EXPECT_TRUE(QMGame::assetManager().hasAtlas("horse"));
}

TEST_F(FigureTest, AFigureIsSignedAndScaledInThatOrder) {
    // needSign is what puts a plain figure's skeleton into loaded().
    const auto horse = make<BoneContainer>("horse", /*needSign=*/true, 2);
    finishLoading();
    EXPECT_EQ(horse->boneScale(), 2);
    EXPECT_EQ(horse->size(), (Size{20, 20}));
    EXPECT_THAT(SkeletonManager::instance().loaded(), ElementsAre("horse"));
}

TEST_F(FigureTest, ActionsChainAndShowTheMount) {
    const auto hero = loadedHero();
    const auto shown = [](const Ref<BoneContainer>& figure) { return figure->bone()->animationName(); };
    hero->horseStand();
    EXPECT_EQ(shown(hero), "stand");
    hero->addHorse("horse");
    hero->horseStand();
    finishLoading();
    EXPECT_EQ(shown(hero), "horseStand");
    EXPECT_EQ(shown(hero->horse()), "runStand");

    hero->summon();
    EXPECT_FALSE(hero->horse()->visible());
    // The summon takes 12 frames; two more leave room for a clock that steps on every second one.
    // The hero then goes back to standing by itself, whereas skill3 stays shown well after its 0.2
    // s.
    step(14);
    EXPECT_EQ(shown(hero), "stand");
    hero->skill3();
    step(30);
    EXPECT_EQ(shown(hero), "skill3");
    EXPECT_EQ(completed.size(), 2) << "the end of skill3 itself goes unheard";
}

}
}
