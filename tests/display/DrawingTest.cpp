/*
 * Draws small scenes into an offscreen window and checks the result, by pixel for clipping and
 * particles and by counters for batching and allocations. The fixture makes the stage along with
 * itself, then installs the window and connects the stage before a test body runs. The pixel tests
 * read a screenshot, while the batching test drives the renderer by hand to see single frames.
 */
#include "display/Armature.h"
#include "display/Image.h"
#include "display/ParticleSystem.h"
#include "display/Stage.h"
#include "platform/FrameLoop.h"
#include "platform/Time.h"
#include "platform/Window.h"
#include "tests/display/DisplayTest.h"
#include "tests/support/AllocationCount.h"

namespace veyra::testing {
namespace {

constexpr Size kStageSize{100, 100};

class DrawingTest : public DisplayTest {
protected:
    void SetUp() override {
        // The stage connects to the window, so the window must be installed first.
        setSingleton(make<Window>(WindowOptions{.size = kStageSize, .offscreen = true}));
        stage->connect();
    }

    static Bitmap screenshot() { return FrameLoop::instance().screenshot(); }

    Ref<Stage> stage = make<Stage>(kStageSize);
};

TEST_F(DrawingTest, ClipsNestAndFollowAMirroredParent) {
    const auto outer = stage->addChild(make<DisplayContainer>());
    outer->setClipRect(Rect{0, 0, 100, 50});
    const auto inner = outer->addChild(make<DisplayContainer>(), {60, 0});
    inner->setScaleX(-2);
    // Local 0 to 10, scaled by -2 from x = 60, spans 40 to 60 on the stage; the outer clip cuts it
    // off at y = 50. Red therefore shows at (40, 49) but not at x = 39, x = 60 or y = 50.
    inner->setClipRect(Rect{0, 0, 10, 100});
    inner->addChild(make<Quad>(kStageSize, 0xFF0000), {-50, 0});
    // Tinting multiplies the channels: cyan times yellow leaves green, 0x00FF00.
    outer->addChild(make<Image>(picture(10, 100, 0x00FFFF)), {80, 0})->setColor(0xFFFF00);
    // The empty picture and the hidden quad lie on top of all else, so drawing either over the
    // frame would spoil the colours below.
    stage->addChild(make<Image>(TextureRegion::empty(kStageSize)));
    stage->addChild(make<Quad>(kStageSize))->setVisible(false);

    const Bitmap frame = screenshot();
    EXPECT_EQ(frame.at(40, 49).rgb(), 0xFF0000);
    EXPECT_EQ(frame.at(85, 49).rgb(), 0x00FF00);
    for (const auto& [x, y] : {std::pair{39, 10}, {60, 10}, {50, 50}, {85, 50}}) {
        EXPECT_EQ(frame.at(x, y).rgb(), 0) << x << ", " << y;
    }
}

TEST_F(DrawingTest, ParticlesStayBehindTheEmitterAndMoveWithTheSystem) {
    const auto description = ParticleDescription::parse(
        R"(<particles rate="10"><life value="9"/><size start="6"/><color start="#0000FF"/></particles>)", "trail.pex");
    const auto system = stage->addChild(make<ParticleSystem>(*description, picture(4, 4)), {0, 10});
    system->start();
    system->advanceTime(0.01);
    system->setEmitterX(80);
    // At 10 a second, particles are due at 0.1 and 0.2 s, which is 0.09 and 0.19 s into this step.
    // The emitter covers 80 in 0.2 s, so they are born at 80 * 0.45 = 36 and 80 * 0.95 = 76, not
    // both at its new place.
    system->advanceTime(0.2);
    // Living particles move along with the system: they must show at y = 50 and no longer at y =
    // 10.
    system->setY(50);

    const Bitmap frame = screenshot();
    EXPECT_EQ(frame.at(36, 50).rgb(), 0x0000FF);
    EXPECT_EQ(frame.at(76, 50).rgb(), 0x0000FF);
    EXPECT_EQ(frame.at(56, 50).rgb(), 0);
    EXPECT_EQ(frame.at(36, 10).rgb(), 0);
}

TEST_F(DrawingTest, ABusyFrameOfOneTextureIsOneDrawCallAndAllocatesNothing) {
    const auto page = picture(8, 8);
    const auto data = make<SkeletonData>(*SkeletonData::parse(R"({"bones": [{"name": "a", "image": "a"}],
        "animations": {"spin": {"duration": 1, "loop": 0, "tracks": {"a": {"rotation": [[0, 0], [1, 360]]}}}}})",
                                                              ""));
    // The figure's picture is a part of the page that the sparks and images use, which lets the
    // whole frame go out as one batch.
    const auto figure =
        stage->addChild(make<Armature>(data, TextureAtlas{{{"a", page->part({0, 0, 4, 4})}}}), {50, 50});
    figure->play("spin");
    const auto sparks = stage->addChild(make<ParticleSystem>(ParticleDescription{.rate = 60}, page), {50, 50});
    sparks->start();
    for (int i = 0; i < 100; ++i) stage->addChild(make<Image>(page), {i * 2.0, 0});

    Renderer& renderer = Renderer::instance();
    const auto playASecond = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            figure->advanceTime(kFrameSeconds);
            sparks->advanceTime(kFrameSeconds);
            stage->sortChildrenByY();
            renderer.beginFrame();
            stage->render(renderer);
            renderer.endFrame();
        }
    };
    // Two rounds of warming up let buffers grow to their working size, so that the count covers
    // only steady frames.
    playASecond();
    playASecond();
    const int before = allocationCount;
    playASecond();
    EXPECT_EQ(allocationCount, before);
    EXPECT_EQ(renderer.statistics().drawCalls, 1);
    // One figure, about 60 living sparks, and the images at x = 0, 2, ... 98; the other 50 start
    // at x = 100 or beyond.
    EXPECT_NEAR(renderer.statistics().quads, 1 + 60 + 50, 1) << "half of the images are off the stage";
}

}
}
