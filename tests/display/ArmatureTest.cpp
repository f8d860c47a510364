/*
 * Plays animations on a small three-bone skeleton and checks the pose through the bounds and quads
 * of the Armature. SkeletonData::parse turns the JSON into data, play picks an animation, and
 * advanceTime moves the bones and fires kComplete. Poses change only when time is advanced, so the
 * cases step the clock by hand and compare positions that can be worked out from the rest pose.
 */
#include "display/Armature.h"

#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

/// A hand of 10 x 4 that rests 20 to the right of the hips, which stand at x 5.
constexpr std::string_view kSkeleton = R"({
    "bones": [{"name": "hips", "x": 5},
              {"name": "flash", "parent": "hips", "image": "hand", "alpha": 0, "z": 1},
              {"name": "hand", "parent": "hips", "x": 20, "image": "hand", "pivotY": 2}],
    "animations": {
        "walk": {"duration": 1, "loop": 0, "tracks": {"hips": {"x": [[0, 0], [1, 100]]}}},
        "stand": {"duration": 1, "loop": 0, "fade": 0.5},
        "spin": {"duration": 1, "tracks": {"hips": {"rotation": [[0, 0], [1, 360]]}}},
        "strike": {"duration": 2, "tracks": {"hand": {"scaleX": [[0, 1, "easeIn"], [2, 9]]},
                                             "flash": {"alpha": [[1, 0], [1, 0.5]]}}}}})";

class ArmatureTest : public DisplayTest {
protected:
    void SetUp() override {
        auto data = SkeletonData::parse(kSkeleton, "knight_skeleton.json");
        ASSERT_TRUE(data) << data.error().message;
        // Both drawn bones name the image "hand", so the atlas needs just this one region.
        figure = make<Armature>(make<SkeletonData>(std::move(*data)), TextureAtlas{{{"hand", picture(10, 4)}}});
        figure->addEventListener(kComplete, owner, [this] { ++completions; });
    }

    Ref<Armature> figure;
    int completions = 0;
};

TEST_F(ArmatureTest, KeysMoveBonesAndTheirChildrenFromTheRestPose) {
    // The hand starts at 5 + 20 = 25, and its pivot lifts the top to -2. The flash has alpha 0 and
    // adds nothing to the bounds.
    EXPECT_THAT(figure->bounds(), isRect({25, -2, 10, 4}));
    figure->play("spin");
    figure->advanceTime(0.25);
    // A quarter of the second turns the hips by 90 degrees. The hand's offset (20, 0) becomes (0,
    // 20), and its 10 x 4 picture stands upright around x 5.
    EXPECT_THAT(figure->bounds(), isRect({3, 20, 4, 10}));

    figure->play("strike");
    figure->advanceTime(1);
    ASSERT_EQ(figure->numQuads(), 2);
    // Halfway in time, easeIn has covered an eighth of the way from 1 to 9, so scaleX is 2 and the
    // right edge is at 25 + 10 * 2.
    EXPECT_EQ(figure->quadAt(0).corners[1].x, 45);
    // Two keys share time 1 and the later one wins. The z of 1 draws the flash after the hand
    // although its bone is listed first.
    EXPECT_EQ(figure->quadAt(1).alpha, 0.5);
}

TEST_F(ArmatureTest, OnlyTheLastPassCompletesAndItsPoseStays) {
    figure->play("walk");
    figure->advanceTime(100.25);
    // The walk is endless, so 100.25 seconds leave a quarter pass: 5 + 25 + 20.
    EXPECT_EQ(figure->bounds().x, 50);

    figure->play("walk", {.duration = 0.5, .loops = 2});
    // Two passes of half a second take 30 ticks, so 29 must not complete yet.
    for (int tick = 0; tick < 29; ++tick) figure->advanceTime(1.0 / 30);
    EXPECT_EQ(completions, 0);
    figure->advanceTime(1.0 / 30);
    EXPECT_EQ(completions, 1);
    figure->advanceTime(5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(figure->bounds().x, 125);
}

TEST_F(ArmatureTest, FadesFromThePoseItHadTheShortWayRound) {
    figure->play("walk", kPlayOnce);
    figure->advanceTime(1);
    figure->play("stand");
    figure->advanceTime(0.25);
    // Half of the 0.5 second fade has passed, so the hand is midway between 125 and 25.
    EXPECT_EQ(figure->bounds().x, 75);

    figure->play("spin");
    figure->advanceTime(1);
    figure->play("stand");
    figure->advanceTime(0.25);
    // A turn of 360 degrees equals the rest pose, so the fade has nothing to undo. Turning all the
    // way back would show the hand at 180 degrees here.
    EXPECT_THAT(figure->bounds(), isRect({25, -2, 10, 4}));
}

TEST_F(ArmatureTest, AnUnknownAnimationCompletesOnTheNextTickUnlessEndless) {
    figure->play("dance", {.loops = 0});
    figure->advanceTime(1);
    figure->play("dance");
    EXPECT_EQ(completions, 0);
    // The listener drops the fixture's reference while advanceTime is still running on the figure,
    // which has to survive until that call is done.
    figure->addEventListener(kComplete, owner, [this] { figure = nullptr; });
    figure->advanceTime(0.01);
    EXPECT_EQ(completions, 1);
}

TEST_F(ArmatureTest, MalformedSkeletonsNameTheFile) {
    // Wraps one animation in an otherwise valid skeleton, so that the animation alone causes the
    // refusal.
    const auto animated = [](const std::string& animation) {
        return R"({"bones": [{"name": "a"}], "animations": {"play": )" + animation + "}}";
    };
    expectRefused(SkeletonData::parse,
                  {"", "7", std::string(kSkeleton.substr(0, 200)), R"({"bones": [{"name": "a", "parent": "a"}]})",
                   R"({"bones": [{"name": "a"}, {"name": "a"}]})", R"({"bones": [{"name": "a", "x": "far"}]})",
                   animated(R"({"duration": 0})"), animated(R"({"duration": 1, "ease": "wobble"})"),
                   animated(R"({"duration": 1, "tracks": {"b": {"x": [[0, 1]]}}})"),
                   animated(R"({"duration": 1, "tracks": {"a": {"x": [5]}}})"),
                   animated(R"({"duration": 1, "tracks": {"a": {"x": [[1, 0], [0, 0]]}}})")});
}

}
}
