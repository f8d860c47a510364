#include "platform/Bitmap.h"

#include <gmock/gmock.h>

#include <future>

namespace veyra {
namespace {

using ::testing::StartsWith;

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
        decoded.push_back(std::async(std::launch::async, [&] { return decodeBitmap(png, "main.atf").valueOr({}); }));
    }
    for (auto& bitmap : decoded) EXPECT_EQ(bitmap.get(), sample());
}

TEST(Bitmap, PremultipliesWhatAFileHolds) {
    Bitmap bitmap(1, 1, {255, 100, 0, 51});
    bitmap.premultiply();
    EXPECT_EQ(bitmap.at(0, 0), (Pixel{51, 20, 0, 51}));
}

TEST(Bitmap, APictureOfMoreThanSixteenMillionPixelsIsRefused) {
    EXPECT_TRUE(decodeBitmap(encodePng(Bitmap(4096, 4096)), "full.png"));
    EXPECT_THAT(decodeBitmap(encodePng(Bitmap(8192, 2049)), "wide.png").error().message,
                StartsWith("wide.png: broken PNG: too large"));
}

TEST(Bitmap, ATruncatedOrDamagedFileIsAnErrorThatNamesIt) {
    const std::string png = encodePng(sample());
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
