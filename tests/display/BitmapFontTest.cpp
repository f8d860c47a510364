/*
 * Lays out text with a BitmapFont and checks the quads it writes into a QuadBatch. The font is
 * parsed from an XML descriptor and a page picture, and fill aligns, wraps and shrinks the text to
 * a box, then returns the pages it still lacks. Since a visible glyph is one quad, counting quads
 * and reading their corners is enough to tell where the text went.
 */
#include "display/BitmapFont.h"

#include <map>

#include "display/QuadBatch.h"
#include "support/Log.h"
#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

/// Every glyph is a square of 10, so a box of 40 x 20 holds two lines of four. "☃" is on no page.
class BitmapFontTest : public DisplayTest {
protected:
    Ref<QuadBatch> set(std::string_view text, const TextLayout& layout) {
        auto batch = make<QuadBatch>();
        font.fill(*batch, text, layout);
        return batch;
    }

    // Groups the quads by their top edge, and the map sorts the lines from top to bottom. Spaces
    // and blank lines draw nothing, so they don't show up in the counts.
    std::vector<int> glyphsPerLine(std::string_view text, const TextLayout& layout) {
        std::map<double, int> lines;
        const auto batch = set(text, layout);
        for (int i = 0; i < batch->numQuads(); ++i) ++lines[batch->quadAt(i).corners[0].y];
        std::vector<int> counts;
        for (const auto& [top, count] : lines) counts.push_back(count);
        return counts;
    }

    // Has to be declared before font, whose initializer reads it.
    Ref<TextureRegion> page = picture(32, 16, 0xFFFFFF, 0.5);
    BitmapFont font = *BitmapFont::parse(*page, R"(<font size="10" lineHeight="10"><glyph code="32" advance="10"/>
        <glyph code="97" width="10" height="10" advance="10"/><glyph code="63" width="10" height="10" advance="10"/>
        <glyph code="21484" width="10" height="10" advance="10"/><glyph code="21796" width="10" height="10" advance="10"/>
        <glyph code="24072" width="10" height="10" advance="10"/><glyph code="23398" width="10" height="10" advance="10"/>
        <glyph code="38498" width="10" height="10" advance="10"/></font>)",
                                         "font.xml");
};

TEST_F(BitmapFontTest, AlignsAndSizes) {
    const Size box{100, 50};
    // At its own size "aa" measures 20 x 10, and the default centres it: (100 - 20) / 2 = 40 and
    // (50 - 10) / 2 = 20.
    EXPECT_THAT(set("aa", {box})->bounds(), isRect({40, 20, 20, 10}));
    // A negative size is a multiple of the font's own, so -2 gives glyphs of 20.
    EXPECT_THAT(set("aa", {box, -2, 0, HAlign::Left, VAlign::Top})->bounds(), isRect({0, 0, 40, 20}));
    // Size 15 scales by 1.5. Two lines are 30 high and the longer one 30 wide, which puts the
    // corner at 70, 20.
    EXPECT_THAT(set("aa\na", {box, 15, 0, HAlign::Right, VAlign::Bottom})->bounds(), isRect({70, 20, 30, 30}));
    EXPECT_EQ(set("aa", {box, 0})->numQuads(), 0);
}

TEST_F(BitmapFontTest, WrapsAndDropsLinesAtAFixedSize) {
    // Spaces at a break are swallowed, but a leading space takes up room, so " aaaaa" fits three
    // glyphs on its first line. An overlong word is cut after four, and its third line is dropped.
    // Chinese text breaks between characters. In "\na\na" the blank line uses up the first of two
    // lines, so the second "a" is lost.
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
    // Eight glyphs are 80 wide at full size, so they must shrink to about half to stay on one line
    // of 40.
    EXPECT_NEAR(set("aaaaaaaa", {{40, 20}})->width(), 39, 1);

    const auto words = set("aaa aaa aaa aaa", {{40, 20}});
    EXPECT_EQ(words->numQuads(), 12);
    EXPECT_LE(words->height(), 20);
    // A box without any room must still end the search for a size; one glyph is drawn.
    EXPECT_EQ(set("aaaa aaaa", {{0, 0}})->numQuads(), 1);
}

TEST_F(BitmapFontTest, AGlyphOnAFurtherPageKeepsItsRoomUntilThePageIsIn) {
    BitmapFont paged = *BitmapFont::parse(*page, R"(<font size="10" lineHeight="10">
        <glyph code="97" width="10" height="10" advance="10"/><glyph code="63" width="10" height="10" advance="10"/>
        <glyph code="98" page="1" x="10" y="4" width="10" height="12" advance="10"/></font>)",
                                          "paged.xml");
    const auto shown = [&](std::string_view text, const std::vector<int>& lacking) {
        const auto batch = make<QuadBatch>();
        EXPECT_EQ(paged.fill(*batch, text, {{100, 50}, -1, 0, HAlign::Left, VAlign::Top}), lacking) << text;
        std::vector<double> lefts;
        for (int i = 0; i < batch->numQuads(); ++i) {
            // A glyph whose page is missing is still written as a quad, with alpha 0, so it counts
            // in the bounds but isn't listed here.
            if (batch->quadAt(i).alpha > 0) lefts.push_back(batch->quadAt(i).corners[0].x);
        }
        return std::pair(lefts, batch->bounds());
    };
    EXPECT_EQ(shown("aa", {}).first, (std::vector<double>{0, 10}));
    // The missing "b" leaves its gap from 10 to 20, and fill names page 1 as lacking.
    const auto [before, placeBefore] = shown("aba", {1});
    EXPECT_EQ(before, (std::vector<double>{0, 20}));

    // The glyph reaches to 10 + 10 = 20 across and 4 + 12 = 16 down. A width of 16 is refused and
    // leaves the page missing, while 20 x 16 fits exactly.
    EXPECT_TRUE(paged.addPage(1, *picture(16, 16)).has_value()) << "too small for the glyph";
    EXPECT_FALSE(paged.hasPage(1));
    EXPECT_FALSE(paged.addPage(1, *picture(20, 16)).has_value());
    const auto [after, placeAfter] = shown("aba", {});
    EXPECT_EQ(after, (std::vector<double>{0, 10, 20}));
    // The text must not move when the page arrives.
    EXPECT_THAT(placeAfter, isRect(placeBefore));
}

TEST_F(BitmapFontTest, ACharacterOnNoPageIsLoggedOnceAndLeftOut) {
    std::vector<std::string> logged;
    Log::instance().written.connect(owner, [&](Log::Level, const std::string& line) { logged.push_back(line); });
    // The font has a "?" glyph, but it isn't put in place of the unknown character.
    EXPECT_EQ(set("a☃", {{100, 50}})->numQuads(), 1);
    const auto both = set("☃a☃a", {{100, 50}, -1, 0, HAlign::Left, VAlign::Top});
    EXPECT_EQ(both->numQuads(), 2);
    EXPECT_THAT(both->bounds(), isRect({0, 0, 20, 10})) << "it takes no room either";
    // The character occurs three times over two fills and is logged once.
    EXPECT_THAT(logged, ::testing::ElementsAre(::testing::HasSubstr("☃ (U+2603)")));
}

TEST_F(BitmapFontTest, MalformedDescriptorsNameTheFile) {
    // In the third text the glyph ends at 30 + 9 = 39, past the page's 32. The last one is refused
    // for its negative x even though page 1 isn't there to measure against.
    expectRefused(std::bind_front(BitmapFont::parse, *page),
                  {"<font", R"(<font size="0" lineHeight="9"/>)",
                   R"(<font size="9" lineHeight="9"><glyph code="65" x="30" width="9" height="9"/></font>)",
                   R"(<font size="9" lineHeight="9"><glyph code="65" advance="far"/></font>)",
                   R"(<font size="9" lineHeight="9"><glyph code="65" page="1.5" advance="9"/></font>)",
                   R"(<font size="9" lineHeight="9"><glyph code="65" page="1" x="-1" advance="9"/></font>)"});
}

}
}
