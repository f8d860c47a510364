/*
 * Writes small recipe files into a temporary folder, runs the art generator on them and checks the
 * atlases, sounds and errors that result. The fixture's build reads all recipes anew and shares
 * one cache between packages, which is how the tests tell redrawing from restoring. Two further
 * tests work without files: one checks how pictures are packed on a sheet, the other how SVG path
 * data is read.
 */
#include <gmock/gmock.h>

#include "sandbox/art/Generator.h"
#include "sandbox/art/Recipes.h"
#include "sandbox/art/atlas/Sheet.h"
#include "sandbox/art/paint/Dice.h"
#include "sandbox/art/paint/Path.h"
#include "support/Xml.h"
#include "tests/support/Paths.h"

namespace veyra::art {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class ArtGenerator : public ::testing::Test {
protected:
    void recipe(const std::string& file, std::string_view text) const { folder_.write("recipes/" + file, text); }
    std::filesystem::path path(const std::string& relative) const { return folder_.path() + "/" + relative; }

    Generator::Report build(const std::string& package = "package") const {
        // Generator and Recipes are made afresh for every build, so what one build knows of the
        // last comes from the folders on disk.
        return Generator(path(package), path("cache")).run(Recipes(path("recipes"), shapes_).jobs());
    }

    /// Each as "name WxH".
    std::vector<std::string> regions(const std::string& descriptor) const {
        // The descriptor's own order is kept, so the tests also pin the order in which pictures
        // are listed.
        const auto atlas = parseXml(readFile(path(descriptor)), descriptor);
        std::vector<std::string> found;
        for (const XmlElement& region : atlas->children) {
            found.push_back(region["name"].toText() + " " + region["width"].toText() + "x" + region["height"].toText());
        }
        return found;
    }

    testing::TemporaryFolder folder_;
    Shapes shapes_;
};

TEST_F(ArtGenerator, ExpandsFamiliesPairsAndClipsFromAllFilesOfAnAtlas) {
    // Two lists in one line are walked in step: gem_1 is 8 wide, gem_2 is 9 and gem_big is 20, all
    // 8 high. The style "dot" puts its argument, here red, in the place of $1.
    recipe("main.atlas", "define dot shape circle $1\n# A comment.\ngem_{1..2,big} {8,9,20}x8\n    dot red | glow");
    // The second file adds to the same atlas and uses the style defined in the first. The star
    // stands for the pair 1 and 2, frames=2 gives hit_00 and hit_01, and the quoted name has to
    // survive the XML with its spaces and its ampersand.
    recipe("main.city.atlas", "btn*_go 30x20 dot blue\nhit_ 16x16 frames=2 burst scale=0~1\n\"a & b\" 4x4 fill");

    EXPECT_THAT(build().errors, IsEmpty());
    EXPECT_THAT(regions("package/assets/xml/atfs/main.xml"),
                ElementsAre("gem_1 8x8", "gem_2 9x8", "gem_big 20x8", "btn1_go 30x20", "btn2_go 30x20", "hit_00 16x16",
                            "hit_01 16x16", "a & b 4x4"));
}

TEST_F(ArtGenerator, ABadRecipeFailsWithItsFileAndNameAndSparesTheOthers) {
    // Every line is tried as the second line of bad.atlas, after a valid picture called "fine",
    // hence the 2 in the expected message. The list {1,2} has two entries against one in {red},
    // and the second "fine" clashes with the first line.
    const std::pair<std::string, std::string> cases[] = {
        {"oops 8x8 nothing", "oops: unknown style 'nothing'"},
        {"oops 8x8 fill colour=red", "oops: unexpected 'colour'"},
        {"oops 8x8 fill #12345", "oops: unknown colour"},
        {"oops 8x8 icon nothing", "oops: unknown icon"},
        {"oops 8x8 fill alpha=half", "oops: 'half' is not a number"},
        {"oops 8x8 path \"M0 0L5\"", "oops: bad path"},
        {"oops 0x8 fill", "oops: the size 0x8 is out of range"},
        {"oops 8x8", "oops: no style"},
        {"oops 8x8 fill \"red", "oops: a quotation is not closed"},
        {"oops{1,2} 8x8 fill {red}", "oops{1,2}: the lists differ"},
        {"fine 8x8 fill", "fine: there is already a picture"},
        {"particles oops", "particles: the atlas has no picture 'oops'"},
    };
    recipe("good.atlas", "dot 8x8 fill");
    for (const auto& [line, message] : cases) {
        recipe("bad.atlas", "fine 8x8 fill\n" + line);
        // Exactly one error is expected for each build, so the valid first line and good.atlas
        // must not add any.
        EXPECT_THAT(build().errors, ElementsAre(StartsWith("bad.atlas:2: " + message)));
    }
    EXPECT_THAT(regions("package/assets/xml/pngs/good.xml"), ElementsAre("dot 8x8"));
}

TEST_F(ArtGenerator, RedrawsOnlyWhatHasChangedAndRemovesWhatIsGone) {
    recipe("one.atlas", "a 8x8 fill\nparticles a");
    recipe("two.atlas", "b 8x8 fill");
    recipe("all.sounds", "ping | bell A5 0.05\npong | noise 900 0.05");
    EXPECT_THAT(build().made, ElementsAre("one.atlas", "ping.sound", "pong.sound", "two.atlas"));

    // Three kinds of change at once: a new size with the particles line gone, a mere comment, and
    // a sound removed. Only the first calls for drawing; the last two checks below want the files
    // of what was dropped to be deleted.
    recipe("one.atlas", "a 9x9 fill");
    recipe("two.atlas", "# Only a comment is new.\nb 8x8 fill");
    recipe("all.sounds", "ping | bell A5 0.05");
    EXPECT_THAT(build().made, ElementsAre("one.atlas"));
    EXPECT_THAT(regions("package/assets/xml/pngs/one.xml"), ElementsAre("a 9x9"));
    EXPECT_FALSE(exists(path("package/assets/pex/a.pex")));
    EXPECT_FALSE(exists(path("package/assets/mp3/pong.mp3")));

    // The cache restores a lost file, and fills another checkout's package.
    remove(path("package/assets/atf/pngs/two.png"));
    EXPECT_THAT(build().made, IsEmpty());
    // The other package starts empty but uses the same cache, so its files appear without anything
    // being made.
    EXPECT_THAT(build("other").made, IsEmpty());
    EXPECT_EQ(readFile(path("package/assets/atf/pngs/two.png")), readFile(path("other/assets/atf/pngs/two.png")));
}

TEST(ArtSheet, PacksTightlyWithTwoPixelsBetweenPictures) {
    // A fixed seed gives the same 200 sizes on every run, which keeps the density check below
    // repeatable.
    Dice dice(1);
    std::vector<Picture> pictures;
    for (int i = 0; i < 200; ++i)
        pictures.push_back({"", Bitmap(toInt32(dice.between(1, 90)), toInt32(dice.between(1, 90)))});

    const Sheet sheet = pack(pictures);
    const Rect whole{0, 0, 1.0 * sheet.bitmap.width(), 1.0 * sheet.bitmap.height()};
    std::vector<Rect> cells;
    double used = 0;
    for (const Sheet::Region& region : sheet.regions) {
        // Each picture is widened by one pixel on every side. If no two such cells overlap, the
        // pictures are at least two pixels apart, and a cell that lies whole within the sheet
        // keeps its picture one pixel from the edge.
        const Rect cell{region.x - 1.0, region.y - 1.0, region.width + 2.0, region.height + 2.0};
        ASSERT_EQ(cell.intersection(whole), cell);
        for (const Rect& other : cells) ASSERT_TRUE(cell.intersection(other).empty());
        cells.push_back(cell);
        used += cell.width * cell.height;
    }
    // The borders count as used space here, so only room outside the cells lowers the ratio.
    EXPECT_GT(used / (whole.width * whole.height), 0.85);
}

TEST(ArtPath, FollowsTheCompactFormsOfSvg) {
    // In the first path "4 0" is an implied line to 5,1, and "2.5.5" is two numbers that lead down
    // to y = 4. h-6 then reaches x = -1 and the second move y = -1, which gives 6 by 5. In the
    // second, "0110" is read as the flags 0 and 1 and then x = 10. In the fourth, radii too small
    // for the distance of 8 are doubled to 4 and 2.
    const std::pair<std::string_view, Rect> cases[] = {
        {"m1 1 4 0v2.5.5h-6z m1-2l1 1", {-1, -1, 6, 5}},
        {"M0 0a5 5 0 0110 0", {0, -5, 10, 5}},
        {"M0 0a5 5 0 1 0 5-5", {0, -5, 10, 10}},
        {"M0 0A1 2 90 0 0 8 0", {0, 0, 8, 2}},
        {"M0 0q2 4 4 0t4 0", {0, -2, 8, 4}},
    };
    for (const auto& [data, expected] : cases) {
        const Rect bounds = Path::svg(data).bounds();
        // Pointers to members let one check cover all four sides of the rectangle.
        for (const auto side : {&Rect::x, &Rect::y, &Rect::width, &Rect::height}) {
            EXPECT_NEAR(bounds.*side, expected.*side, 0.05) << data;
        }
    }
}

}
}
