/*
 * Draws quads into a small offscreen window and reads the pixels back, and also checks the counts
 * of draw calls, allocations and live textures. A frame runs from beginFrame() through the draws
 * to readPixels(), endFrame() or both. The static helpers hold expectations that have to come out
 * the same with the default renderer and with SDL's software one. The software tests set their
 * hint before the first Renderer::instance(), since the fixture itself opens only the window.
 */
#include "platform/Renderer.h"

#include <SDL.h>

#include "support/Numbers.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/AllocationCount.h"

namespace veyra {
namespace {

constexpr Size kStage{40, 60};
constexpr Rect kWholeStage{0, 0, 40, 60};
constexpr Rect kLeftHalf{0, 0, 4, 4};
constexpr Rect kRightHalf{4, 0, 4, 4};

// Compares each channel with a tolerance of 2, which leaves room for the rounding of different
// renderers.
MATCHER_P(IsNear, rgb, "") {
    const Pixel wanted = Pixel::opaque(rgb);
    *result_listener << std::hex << arg.rgb();
    return std::abs(arg.red - wanted.red) <= 2 && std::abs(arg.green - wanted.green) <= 2 &&
           std::abs(arg.blue - wanted.blue) <= 2;
}

/// Opaque white on the left, half-transparent red on the right.
Ref<const Texture> twoHalves() {
    Bitmap bitmap(8, 4, Pixel::opaque(0xFFFFFF));
    for (int y = 0; y < 4; ++y) {
        // Pixels are premultiplied, so half-transparent red is 128 in both red and alpha.
        for (int x = 4; x < 8; ++x) bitmap.at(x, y) = {128, 0, 0, 128};
    }
    return make<Texture>(std::move(bitmap));
}

class RendererTest : public testing::PlatformFixture {
protected:
    RendererTest() { openWindow(kStage); }

    static void expectTintsAlphaAndClip() {
        Renderer& renderer = Renderer::instance();
        const auto texture = twoHalves();
        renderer.beginFrame();
        // Blue covers the upper half of the stage and is the ground for the three textured quads
        // that follow.
        renderer.draw(nullptr, {.corners = cornersOf({0, 0, 40, 30}), .tint = 0x0000FF});
        renderer.draw(texture, {cornersOf({0, 0, 10, 10}), kLeftHalf, 0x00FF00});
        renderer.draw(texture, {cornersOf({10, 0, 10, 10}), kRightHalf});
        renderer.draw(texture, {cornersOf({20, 0, 10, 10}), kLeftHalf, 0xFFFFFF, 0.25});
        renderer.setClip(Rect{10, 40, 10, 10});
        renderer.draw(nullptr, {.corners = cornersOf(kWholeStage), .tint = 0xFF00FF});
        // With an empty clip the white quad that follows must not show; if it did, it would cover
        // everything drawn so far.
        renderer.setClip(Rect{5, 5, 0, 0});
        renderer.draw(nullptr, {.corners = cornersOf(kWholeStage)});

        const Bitmap frame = renderer.readPixels();
        EXPECT_THAT(frame.at(5, 5), IsNear(0x00FF00));
        // Red adds 128, and the blue below keeps 255 - 128 = 127 of its 255.
        EXPECT_THAT(frame.at(15, 5), IsNear(0x80007F));
        // White at a quarter adds 64 to each channel, and the blue below keeps 191, which makes
        // 255 again.
        EXPECT_THAT(frame.at(25, 5), IsNear(0x4040FF));
        EXPECT_THAT(frame.at(10, 40), IsNear(0xFF00FF));
        // The clip covers columns 10 to 19 and rows 40 to 49. Its corners are painted, and the
        // pixels one step outside keep the black of a new frame.
        EXPECT_THAT(frame.at(19, 49), IsNear(0xFF00FF));
        EXPECT_THAT(frame.at(9, 40), IsNear(0x000000));
        EXPECT_THAT(frame.at(19, 50), IsNear(0x000000));
    }

    static void expectPackedShades(std::size_t bytesAPixelOnTheCard) {
        // Red climbs a shade every four rows, over more rows than one band; a row is seen inside its four.
        constexpr int kRows = 150;
        // Multiples of 0x11 are shades that four bits hold exactly, so packing doesn't alter them.
        // Row 61 gives 15 and so 0xFF; row 85 gives 21, which wraps to 5 and so 0x55.
        const auto redOf = [](int row) { return static_cast<std::uint32_t>(row / 4 % 16 * 0x11); };
        Bitmap bitmap(4, kRows);
        for (int y = 0; y < kRows; ++y) {
            for (int x = 0; x < 4; ++x) bitmap.at(x, y) = Pixel::opaque(redOf(y) << 16 | 0x33FF);
        }
        const auto texture = make<Texture>(PackedBitmap(std::move(bitmap)));
        // Packed, a pixel takes two bytes: 4 x 150 x 2 = 1,200.
        EXPECT_EQ(texture->bytes(), 4U * kRows * 2);
        Renderer& renderer = Renderer::instance();
        renderer.upload(*texture);
        // After the upload the texture reports what the renderer's copy takes, which is 1,200 or
        // 2,400 bytes depending on the renderer.
        EXPECT_EQ(texture->bytes(), std::size_t{4} * kRows * bytesAPixelOnTheCard);

        renderer.beginFrame();
        constexpr int kRowsSeen[] = {1, 5, 18, 25, 61, 85, 90, 149};
        for (std::size_t at = 0; at < std::size(kRowsSeen); ++at) {
            const double left = 5.0 * static_cast<double>(at);
            // Stretches a single row of the picture over a column 5 wide and as high as the stage;
            // eight such columns fill its width of 40.
            renderer.draw(texture, {cornersOf({left, 0, 5, 60}), {0, static_cast<double>(kRowsSeen[at]), 4, 1}});
        }
        const Bitmap frame = renderer.readPixels();
        for (std::size_t at = 0; at < std::size(kRowsSeen); ++at) {
            EXPECT_THAT(frame.at(static_cast<int>(5 * at + 2), 30), IsNear(redOf(kRowsSeen[at]) << 16 | 0x33FF))
                << kRowsSeen[at];
        }
    }
};

TEST_F(RendererTest, DrawsTintsAlphaAndClips) {
    expectTintsAlphaAndClip();
}

TEST_F(RendererTest, DrawsTheSameWithoutOpenGl) {
    // Has to come before the renderer is first used, which happens inside the helper.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    expectTintsAlphaAndClip();
    // Hints outlast the test, and the next one expects the default renderer.
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

TEST_F(RendererTest, ATallPictureArrivesWholeThoughItIsSentInBands) {
    // Each row its own colour, and a height that the bands don't divide.
    constexpr int kRows = 150;
    Bitmap bitmap(4, kRows);
    for (int y = 0; y < kRows; ++y) {
        // The row number goes into the red channel, where 149 still fits, so each row can be told
        // by its colour.
        for (int x = 0; x < 4; ++x) bitmap.at(x, y) = Pixel::opaque(0x0000FF + (y << 16));
    }
    const auto texture = make<Texture>(std::move(bitmap));
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame();
    constexpr int kRowsSeen[] = {0, 21, 22, 85, 86, 149};
    for (std::size_t at = 0; at < std::size(kRowsSeen); ++at) {
        const double left = 6.0 * static_cast<double>(at);
        renderer.draw(texture, {cornersOf({left, 0, 6, 60}), {0, static_cast<double>(kRowsSeen[at]), 4, 1}});
    }
    const Bitmap frame = renderer.readPixels();
    for (std::size_t at = 0; at < std::size(kRowsSeen); ++at) {
        // Looks at the middle of each column, away from the edges it shares with its neighbours.
        EXPECT_THAT(frame.at(static_cast<int>(6 * at + 3), 30), IsNear(0x0000FF + (kRowsSeen[at] << 16)))
            << kRowsSeen[at];
    }
}

TEST_F(RendererTest, APackedPictureShowsItsShadesInHalfTheRoom) {
    expectPackedShades(sizeof(std::uint16_t));
}

TEST_F(RendererTest, APackedPictureShowsTheSameShadesWithoutOpenGl) {
    // SDL's own renderer keeps four bytes a pixel.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    expectPackedShades(sizeof(Pixel));
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

TEST_F(RendererTest, AddsLightWithoutLeavingTheBatch) {
    Renderer& renderer = Renderer::instance();
    const auto texture = twoHalves();
    renderer.beginFrame();
    renderer.draw(texture, {cornersOf(kWholeStage), kLeftHalf, 0x4000FF});
    renderer.draw(texture, {.corners = cornersOf(kWholeStage), .source = kRightHalf, .blend = Blend::Add});
    // Red is 0x40 + 0x80 = 0xC0, and blue stays 0xFF. Ordinary blending would have dimmed the blue
    // to about half.
    EXPECT_THAT(renderer.readPixels().at(20, 30), IsNear(0xC000FF));
    renderer.endFrame();
    // Both quads use one texture, and the change of blend mode alone doesn't start a new draw
    // call.
    EXPECT_EQ(renderer.statistics().drawCalls, 1);
}

TEST_F(RendererTest, OnlyANewTextureOrClipCostsADrawCall) {
    Renderer& renderer = Renderer::instance();
    const auto first = twoHalves();
    const auto second = twoHalves();
    const RenderQuad quad{cornersOf({0, 0, 4, 4}), kLeftHalf};
    const auto drawFrame = [&] {
        renderer.beginFrame();
        for (int i = 0; i < 500; ++i) renderer.draw(first, quad);
        // Set and cleared with no quad in between, this clip costs nothing, and the next quad
        // still joins the first 500. The second texture and then the second clip each start a new
        // call, which makes 3 calls for 503 quads.
        renderer.setClip(Rect{0, 0, 2, 2});
        renderer.setClip({});
        renderer.draw(first, quad);
        renderer.draw(second, quad);
        renderer.setClip(Rect{0, 0, 2, 2});
        renderer.draw(second, quad);
        renderer.endFrame();
    };
    drawFrame();
    EXPECT_EQ(renderer.statistics().drawCalls, 3);
    EXPECT_EQ(renderer.statistics().quads, 503);

    // Another full frame before counting, so that buffers which grow with use have reached their
    // size.
    drawFrame();
    const int before = testing::allocationCount;
    drawFrame();
    EXPECT_EQ(testing::allocationCount, before) << "a steady frame allocates nothing";
}

TEST_F(RendererTest, ANonsensicalQuadDoesNotSpoilItsBatch) {
    Renderer& renderer = Renderer::instance();
    const auto texture = twoHalves();
    renderer.beginFrame();
    // A source rectangle, and then a corner, that is not a number must not spoil the sound quad
    // drawn after them.
    renderer.draw(texture, {cornersOf({0, 0, 4, 4}), {-9, kNaN, 1e9, 4}});
    renderer.draw(texture, {cornersOf({kNaN, 0, 4, 4}), kLeftHalf});
    renderer.draw(texture, {cornersOf({10, 10, 10, 10}), kLeftHalf});
    // An empty texture draws nothing; otherwise its red would cover the white that is checked.
    renderer.draw(make<Texture>(Bitmap()), {cornersOf(kWholeStage), kLeftHalf, 0xFF0000});
    EXPECT_THAT(renderer.readPixels().at(15, 15), IsNear(0xFFFFFF));
}

TEST_F(RendererTest, ATextureMayGoBeforeItsFrameEndsOrAfterItsWindow) {
    const auto survivor = twoHalves();
    Renderer::instance().beginFrame();
    Renderer::instance().draw(survivor, {cornersOf(kWholeStage), kLeftHalf, 0xFF0000});
    // The caller's only reference ends with this statement, yet the frame keeps the texture until
    // endFrame(), so two are alive before it and one after.
    Renderer::instance().draw(twoHalves(), {cornersOf(kWholeStage), kLeftHalf});
    EXPECT_EQ(Texture::liveCount(), 2);
    EXPECT_THAT(Renderer::instance().readPixels().at(20, 30), IsNear(0xFFFFFF));
    Renderer::instance().endFrame();
    EXPECT_EQ(Texture::liveCount(), 1);

    // The window and its renderer go while the survivor is still held, so it is released only
    // after both.
    restart();
    openWindow(kStage);
    expectTintsAlphaAndClip();
}

}
}
