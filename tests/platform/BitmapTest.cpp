/*
 * Checks bitmaps on their way through PNG, premultiplication and packing. sample() is the picture
 * used for the round trip and for the damaged files, and errors are matched by the file name they
 * start with.
 */
#include "platform/Bitmap.h"

#include <gmock/gmock.h>

#include <future>

namespace veyra {
namespace {

using ::testing::StartsWith;

// Width and height differ, and the odd pixels sit in the last column and the last row, so swapped
// axes or lost alpha change the picture.
Bitmap sample() {
    Bitmap bitmap(9, 5, Pixel::opaque(0x102030));
    bitmap.at(8, 0) = {128, 64, 0, 128};
    bitmap.at(0, 4) = {};
    return bitmap;
}

TEST(Bitmap, SurvivesPngOnSeveralThreadsAtOnce) {
    const std::string png = encodePng(sample());
    std::vector<std::future<Bitmap>> decoded;
    for (int i = 0; i < 8; ++i) {
        // The name ends in .atf while the bytes are PNG, so the contents decide the format. A
        // failure becomes an empty bitmap, which then fails the comparison.
        decoded.push_back(std::async(std::launch::async, [&] { return decodeBitmap(png, "main.atf").valueOr({}); }));
    }
    for (auto& bitmap : decoded) EXPECT_EQ(bitmap.get(), sample());
}

TEST(Bitmap, PremultipliesWhatAFileHolds) {
    Bitmap bitmap(1, 1, {255, 100, 0, 51});
    // Each colour is scaled by alpha / 255: 255 gives 51, 100 gives 20, and alpha itself stays 51.
    bitmap.premultiply();
    EXPECT_EQ(bitmap.at(0, 0), (Pixel{51, 20, 0, 51}));
}

TEST(Bitmap, PackedATileKeepsItsMeanShadeAndEachColourStaysWithinItsAlpha) {
    for (unsigned value = 0; value < 256; ++value) {
        // A premultiplied colour at its highest for the alpha, and the same alpha with less colour.
        const auto channel = static_cast<std::uint8_t>(value);
        const auto half = static_cast<std::uint8_t>(value / 2);
        Bitmap tile(4, 4, {channel, half, 0, channel});
        const Bitmap unpacked = PackedBitmap(std::move(tile)).unpacked();
        // Packing gives the picture's memory back as it goes.
        EXPECT_TRUE(tile.empty());  // NOLINT(bugprone-use-after-move)
        double red = 0, green = 0;
        for (const Pixel pixel : unpacked.pixels()) {
            EXPECT_LE(pixel.red, pixel.alpha) << value;
            EXPECT_LE(pixel.green, pixel.alpha) << value;
            red += pixel.red / 16.0, green += pixel.green / 16.0;
            // A shade of its own stays as it is.
            if (value % 17 == 0) {
                EXPECT_EQ(pixel.red, value);
            }
        }
        // Four bits hold shades 17 apart, so 51 survives exactly, while 60 lies between 51 and 68
        // and can only be met as the mean of the 16 pixels.
        EXPECT_NEAR(red, value, 1) << value;
        EXPECT_NEAR(green, half, 1) << value;
    }
}

TEST(Bitmap, APictureOfMoreThanSixteenMillionPixelsIsRefused) {
    // 4096 x 4096 is 16,777,216 pixels and still passes; 8192 x 2049 is 16,785,408 and doesn't.
    EXPECT_TRUE(decodeBitmap(encodePng(Bitmap(4096, 4096)), "full.png"));
    EXPECT_THAT(decodeBitmap(encodePng(Bitmap(8192, 2049)), "wide.png").error().message,
                StartsWith("wide.png: broken PNG: too large"));
}

TEST(Bitmap, ATruncatedOrDamagedFileIsAnErrorThatNamesIt) {
    const std::string png = encodePng(sample());
    // A PNG ends with an empty IEND chunk: four bytes each of length, type and checksum. Cuts and
    // damage there come after all the pixels, so the loop stops before it.
    constexpr std::size_t kEndChunk = 12;
    for (std::size_t at = 0; at < png.size() - kEndChunk; ++at) {
        std::string damaged = png;
        damaged[at] ^= 0x55;
        EXPECT_THAT(decodeBitmap(png.substr(0, at), "cut.png").error().message, StartsWith("cut.png: ")) << at;

        // Damage to a chunk that says nothing about the pixels may pass.
        const auto bitmap = decodeBitmap(damaged, "bad.png");
        EXPECT_TRUE(bitmap ? *bitmap == sample() : bitmap.error().message.starts_with("bad.png: ")) << at;
    }
}

}
}
