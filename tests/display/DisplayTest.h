/*
 * Gives display tests a shared fixture with single-coloured pictures and a check for refused
 * texts, plus a matcher and a printer for rectangles that keep failures readable.
 */
#pragma once

#include <gmock/gmock.h>

#include "display/TextureRegion.h"
#include "support/Callback.h"
#include "support/Singleton.h"

namespace veyra::testing {

/// Leaves no service behind for the next test.
class DisplayTest : public ::testing::Test {
protected:
    void TearDown() override { resetSingletons(); }

    static Ref<TextureRegion> picture(int width, int height, std::uint32_t color = 0xFFFFFF, double scale = 1) {
        return TextureRegion::fromBitmap(Bitmap(width, height, Pixel::opaque(color)), scale);
    }

    /// Expects an error that names the file for each of the texts.
    template <class Parse>
    static void expectRefused(Parse parse, std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) {
            const auto result = parse(text, "broken.file");
            // A text that parses ends this helper at once, since it has no error to read; the
            // calling test itself goes on.
            ASSERT_FALSE(result) << text;
            EXPECT_THAT(result.error().message, ::testing::StartsWith("broken.file")) << text;
        }
    }

    // Listeners are tied to this; as a base class member it is destroyed after the members of a
    // derived fixture.
    Lifetime owner;
};

inline auto isRect(const Rect& rect) {
    const auto near = [](double value) { return ::testing::DoubleNear(value, 1e-6); };
    return ::testing::FieldsAre(near(rect.x), near(rect.y), near(rect.width), near(rect.height));
}

}

namespace veyra {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Rect.
inline void PrintTo(const Rect& rect, std::ostream* stream) {
    *stream << rect.x << ", " << rect.y << ", " << rect.width << " x " << rect.height;
}

}
