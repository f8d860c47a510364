#include "ui/NativeText.h"

#include "tests/platform/PlatformFixture.h"
#include "ui/core/DesignSpace.h"

namespace veyra {
namespace {

using NativeTextTest = testing::PlatformFixture;

TEST_F(NativeTextTest, LiesInTheDesignAreaOfAnyDevice) {
    const struct {
        Size device;
        Point corner;
        double width;
        int fontSize;
    } cases[] = {
        {{720, 960}, {220, 600}, 240, 25},
        {{1280, 1920}, {360, 1200}, 480, 50},
        {{750, 1334}, {211, 808}, 281, 29},
    };
    for (const auto& [device, corner, width, fontSize] : cases) {
        setSingleton(make<DesignSpace>(DesignSpace::fitting(device)));
        const auto input = make<NativeText>(NativeText::Options{.position = {180, 600}, .width = 240, .fontSize = 25});
        EXPECT_EQ(input->viewport().origin(), corner);
        EXPECT_EQ(input->viewport().width, width);
        EXPECT_GE(input->viewport().height, input->lineHeight());
        EXPECT_EQ(input->style().fontSize, fontSize);
    }
}

}
}
