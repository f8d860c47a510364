/*
 * Checks the markup parser on its own, through describe(), and then the bitmaps and log lines that
 * renderRichText() makes from markup. Sizes are compared with the default character square of 18
 * pixels. Broken markup has to be drawn all the same, with a log line that names its source.
 */
#include "platform/RichText.h"

#include "platform/Markup.h"
#include "tests/platform/PlatformFixture.h"

namespace veyra {
namespace {

using ::testing::HasSubstr;
using RichTextTest = testing::PlatformFixture;

/// The runs as "plain[ff0000 red][b bold]".
std::string describe(std::string_view source, Markup::Options options = {}) {
    std::string text;
    for (const auto& [words, style] : Markup::parse(source, options).runs) {
        // The colour comes as six hex digits with a "b" after it for bold; a run with neither is
        // left without brackets.
        const std::string marks = (style.color ? fmt::format("{:06x}", *style.color) : "") + (style.bold ? "b" : "");
        text += marks.empty() ? words : fmt::format("[{} {}]", marks, words);
    }
    return text;
}

std::string repeated(std::string_view text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

TEST(Markup, ReadsWhatTablesAndServersWrite) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<FONT FACE='Hei' SIZE='30' COLOR='#FF0000'>红</FONT>!", "[ff0000 红]!"},
        {"<font color=0x00ff00>a<font color=#0000ff>b</font><b>c</font>d", "[00ff00 a][0000ff b][00ff00b c]d"},
        {"<font color=>a</font>", "a"},
        {"a<br/>b<BR>c\r\nd<p>e</p><p>f</p>", "a\nb\nc\nd\ne\nf\n"},
        {"&lt;b&gt; &amp; &#x4e2d;&#65; &what; &#xD800;&#0;", "<b> & 中A &what; &#xD800;"},
        {"<img src='/etc/passwd'>level < 5 <b", "level < 5 <b"},
        {"bad \xFF byte", "bad \xEF\xBF\xBD byte"},
    };
    // When an inner font ends, the outer colour returns. A line feed with its carriage return is
    // one break, and neighbouring paragraphs share one. Unknown entities and surrogate numbers
    // stay as text, while number zero vanishes. A byte that isn't UTF-8 becomes U+FFFD.
    for (const auto& [source, expected] : cases) EXPECT_EQ(describe(source), expected);
    // Condensing drops blanks at the start and after a break, and turns any other run of them into
    // one space.
    EXPECT_EQ(describe(" a \n\t b<br> c", {.condenseWhite = true}), "a b\nc");
    EXPECT_EQ(describe("a<br>b", {.multiline = false}), "ab");
}

TEST_F(RichTextTest, WrapsChineseAndGrowsDownwardInItsColour) {
    const Bitmap line = renderRichText("<font color='#FF8000'>英雄</font>", {.width = 100});
    const Bitmap page = renderRichText(repeated("英雄", 10), {.width = 100});
    // Two squares of 18 and 2 pixels more. At a width of 100 five characters fit on a line, so the
    // 20 on the page make four lines.
    EXPECT_EQ(line.width(), 2 * 18 + 2);
    EXPECT_LE(page.width(), 100);
    EXPECT_NEAR(page.height() - 10, 4 * (line.height() - 10), 3);
    EXPECT_EQ(line.at(0, 0), Pixel{});
    EXPECT_NE(std::ranges::find(line.pixels(), Pixel::opaque(0xFF8000)), line.pixels().end());
}

TEST_F(RichTextTest, SignsBetweenLatinWordsTakeNoFullSquare) {
    const double letters = renderRichText("aa", {}).width();
    for (const std::string_view sign : {"·", "•"}) {
        // Taking away the width of the two letters leaves the sign's own, which must stay below
        // 12.6 pixels.
        EXPECT_LT(renderRichText(fmt::format("a{}a", sign), {}).width() - letters, 0.7 * 18) << sign;
    }
    EXPECT_GE(renderRichText("a英a", {}).width() - letters, 18) << "a Chinese character keeps its square";
}

TEST_F(RichTextTest, BrokenOrHostileMarkupIsReportedAndStillDrawn) {
    for (const std::string& source : {std::string("text <font color='"), std::string("text</b>"),
                                      repeated("<b>", 100'000), repeated("<a", 100'000), repeated("x\n", 100'000)}) {
        // Cleared each time, so that an earlier source's report can't stand in for this one's.
        log_.clear();
        EXPECT_FALSE(renderRichText(source, {.width = 300}, "mail 7").empty());
        EXPECT_THAT(log_, HasSubstr("mail 7: "));
    }
}

}
}
