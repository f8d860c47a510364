#include "display/BitmapFont.h"

#include <map>

#include "display/QuadBatch.h"
#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

/// Every glyph is a square of 10, so a box of 40 x 20 holds two lines of four.
class BitmapFontTest : public DisplayTest {
protected:
    Ref<QuadBatch> set(std::string_view text, const TextLayout& layout) {
        auto batch = make<QuadBatch>();
        font.fill(*batch, text, layout);
        return batch;
    }

    std::vector<int> glyphsPerLine(std::string_view text, const TextLayout& layout) {
        std::map<double, int> lines;
        const auto batch = set(text, layout);
        for (int i = 0; i < batch->numQuads(); ++i) ++lines[batch->quadAt(i).corners[0].y];
        std::vector<int> counts;
        for (const auto& [top, count] : lines) counts.push_back(count);
        return counts;
    }

    Ref<TextureRegion> page = picture(32, 16, 0xFFFFFF, 0.5);
    BitmapFont font = *BitmapFont::parse(*page, R"(<font size="10" lineHeight="10"><glyph code="32" advance="10"/>
        <glyph code="97" width="10" height="10" advance="10"/><glyph code="63" width="10" height="10" advance="10"/>
        </font>)",
                                         "font.xml");
};

TEST_F(BitmapFontTest, AlignsAndSizes) {
    const Size box{100, 50};
    EXPECT_THAT(set("aa", {box})->bounds(), isRect({40, 20, 20, 10}));
    EXPECT_THAT(set("aa", {box, -2, 0, HAlign::Left, VAlign::Top})->bounds(), isRect({0, 0, 40, 20}));
    EXPECT_THAT(set("aa\na", {box, 15, 0, HAlign::Right, VAlign::Bottom})->bounds(), isRect({70, 20, 30, 30}));
    EXPECT_EQ(set("aa", {box, 0})->numQuads(), 0);
}

TEST_F(BitmapFontTest, WrapsAndDropsLinesAtAFixedSize) {
    const std::pair<std::string_view, std::vector<int>> cases[] = {
        {"aaaa", {4}},       {"aa aaa", {2, 3}},     {"aaaa   aa", {4, 2}}, {"aaaaaaaaaaa", {4, 4}},
        {"a\r\naa", {1, 2}}, {"召唤师学院", {4, 1}}, {"\na\na", {1}},       {" aaaaa", {3, 2}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(glyphsPerLine(text, {.box = {40, 20}, .shrinkToFit = false}), lines) << text;
    }
}

TEST_F(BitmapFontTest, ShrinksRatherThanBreakAWordOrOverflow) {
    EXPECT_EQ(glyphsPerLine("aaaaaaaa", {{40, 20}}), std::vector{8});
    EXPECT_NEAR(set("aaaaaaaa", {{40, 20}})->width(), 39, 1);

    const auto words = set("aaa aaa aaa aaa", {{40, 20}});
    EXPECT_EQ(words->numQuads(), 12);
    EXPECT_LE(words->height(), 20);
    EXPECT_EQ(set("aaaa aaaa", {{0, 0}})->numQuads(), 1);
}

TEST_F(BitmapFontTest, MalformedDescriptorsNameTheFile) {
    expectRefused(std::bind_front(BitmapFont::parse, *page),
                  {"<font", R"(<font size="0" lineHeight="9"/>)",
                   R"(<font size="9" lineHeight="9"><glyph code="65" x="30" width="9" height="9"/></font>)",
                   R"(<font size="9" lineHeight="9"><glyph code="65" advance="far"/></font>)"});
}

}
}
