#include <algorithm>
#include <map>

#include "display/BitmapFont.h"
#include "display/ParticleDescription.h"
#include "display/SkeletonData.h"
#include "display/TextureAtlas.h"
#include "platform/Directory.h"
#include "support/Text.h"
#include "support/Xml.h"
#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

struct SideRoom {
    /// The median distance, over the rows it inks, from a glyph's ink to either side of its picture: the room that
    /// it leaves beside its neighbours.
    double room = 0;
    int inkedRows = 0;
};

// Takes, for each row with ink, the empty columns before the first and after the last inked one,
// and adds the medians of both sides. In a picture 10 wide with ink in columns 2 to 7, a row gives
// 2 on the left and 10 - 1 - 7 = 2 on the right, so the room is 4.
SideRoom sideRoomOf(const Bitmap& page, const XmlElement& region) {
    constexpr int kInked = 128;
    const int x = region["x"].toInt(), y = region["y"].toInt();
    const int width = region["width"].toInt(), height = region["height"].toInt();
    std::vector<int> left, right;
    for (int row = y; row < y + height; ++row) {
        int first = -1, last = -1;
        for (int column = x; column < x + width; ++column) {
            // Paler pixels, such as a soft edge, count as empty.
            if (page.at(column, row).alpha < kInked) continue;
            if (first < 0) first = column - x;
            last = column - x;
        }
        // A row without ink has no sides, and would otherwise distort the medians.
        if (first < 0) continue;
        left.push_back(first);
        right.push_back(width - 1 - last);
    }
    // Without this, a picture with no ink would index empty lists below.
    if (left.empty()) return {};
    std::ranges::sort(left);
    std::ranges::sort(right);
    // The sides are sorted apart, so the two medians may come from different rows. With an even
    // number of rows each is the upper of the middle two.
    return {1.0 * left[left.size() / 2] + right[right.size() / 2], static_cast<int>(left.size())};
}

/// Reads what the art generator has written with the client's own readers.
class GeneratedPackage : public DisplayTest {
protected:
    // A file that cannot be read gives an empty text, which the atlas test also uses to ask
    // whether a file exists.
    static std::string text(const std::string& file) { return packageDirectory().read("assets/" + file).valueOr(""); }

    static Ref<TextureRegion> page(const std::string& name) {
        return TextureRegion::fromBitmap(decodeBitmap(text("atf/" + name + ".png"), name).valueOr(Bitmap(1, 1, {})));
    }

    /// Without their extensions.
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names = packageDirectory().list("assets/" + folder);
        // An empty folder would let the loops over it pass without checking anything.
        EXPECT_FALSE(names.empty()) << folder;
        for (std::string& name : names) name = split(name, ".").front();
        return names;
    }

    template <class T>
    static void expectRead(const Result<T>& result) {
        // The message is evaluated only when the expectation fails, which is when there is an
        // error to read.
        EXPECT_TRUE(result) << result.error().message;
    }
};

TEST_F(GeneratedPackage, EveryAtlasSkeletonAndParticleDescriptionIsReadable) {
    for (const std::string folder : {"pngs/", "atfs/"}) {
        for (const std::string& name : namesIn("xml/" + folder)) {
            expectRead(TextureAtlas::fromXml(*page(folder + name), text("xml/" + folder + name + ".xml"), name));
        }
    }
    for (const std::string& name : namesIn("atf/pngs")) {
        // What is neither a font page nor described by an XML of its own name is taken for a
        // skeleton, which needs both JSON files below.
        if (name.starts_with("font_") || name.starts_with("strokeFont_") || !text("xml/pngs/" + name + ".xml").empty())
            continue;
        const std::string stem = "skeleton/" + name + "/" + name;
        expectRead(TextureAtlas::fromJson(*page("pngs/" + name), text(stem + "_texture.json"), name));
        expectRead(SkeletonData::parse(text(stem + "_skeleton.json"), name));
    }
    for (const std::string& name : namesIn("pex"))
        expectRead(ParticleDescription::parse(text("pex/" + name + ".pex"), name));
}

TEST_F(GeneratedPackage, ANarrowOneStandsAsCloseToItsNeighboursAsAZeroInEveryNumberSet) {
    const Bitmap page = decodeBitmap(text("atf/pngs/fontNum.png"), "fontNum").valueOr(Bitmap());
    const auto atlas = parseXml(text("xml/pngs/fontNum.xml"), "fontNum");
    ASSERT_TRUE(atlas && !page.empty());
    std::map<std::string, const XmlElement*> regions;
    // The pointers lead into the parsed document, so it must outlive the map and stay unchanged.
    for (const XmlElement& region : atlas->children) regions[region["name"].toText()] = &region;

    int sets = 0;
    for (const auto& [name, zero] : regions) {
        // For "big_0" the set is "big_", and its other figures are looked up as "big_1" and
        // "big_9".
        const std::string set = name.substr(0, name.size() - 1);
        // Sets whose pictures are words rather than figures stop short of a 9.
        if (!name.ends_with("_0") || !regions.contains(set + "9")) continue;
        ++sets;
        // The room a 1 leaves is the 0's, give or take the rounding of their widths.
        const SideRoom zeroRoom = sideRoomOf(page, *zero);
        EXPECT_GT(zeroRoom.inkedRows, 0) << set;
        // The allowance grows with the size of the figures: for a 0 with 40 inked rows it is 1.5 +
        // 1 = 2.5 pixels.
        EXPECT_LE(sideRoomOf(page, *regions.at(set + "1")).room, zeroRoom.room + 1.5 + zeroRoom.inkedRows / 40.0)
            << set;
    }
    // Guards against a change of names that would leave the loop with little or nothing to
    // compare.
    EXPECT_GE(sets, 20);
}

TEST_F(GeneratedPackage, BothFontsHaveAsciiAndTheCommonChineseCharactersOnTwoPages) {
    for (const std::string name : {"font", "strokeFont"}) {
        auto font = BitmapFont::parse(*page("pngs/" + name + "_0"), text("fonts/" + name + ".xml"), name);
        ASSERT_TRUE(font) << font.error().message;
        // The font is parsed with its first page alone; the second must be added before glyphs on
        // it are looked at. A value here is a refusal.
        EXPECT_FALSE(font->addPage(1, *page("pngs/" + name + "_1")).has_value()) << name;
        for (const char32_t character : decodeUtf8(" ~Az：（）啊座")) EXPECT_TRUE(font->has(character)) << name;
        int chinese = 0, onSecond = 0;
        for (char32_t character = 0x4e00; character < 0xa000; ++character) {
            // Asking has() first keeps characters that the font lacks out of both counts.
            const auto* glyph = font->has(character) ? font->glyph(character) : nullptr;
            chinese += glyph != nullptr;
            onSecond += glyph && glyph->page == 1;
        }
        EXPECT_GE(chinese, 3755) << name;
        // Of 3755 characters, for instance, at least 1878 must lie on the second page.
        EXPECT_GT(onSecond, chinese / 2) << name << ": the first page should hold what the game writes, not the rest";
    }
}

TEST_F(GeneratedPackage, SignsBetweenLatinWordsAreNoWiderThanALetter) {
    for (const std::string name : {"font", "strokeFont"}) {
        auto font = BitmapFont::parse(*page("pngs/" + name + "_0"), text("fonts/" + name + ".xml"), name);
        ASSERT_TRUE(font) << font.error().message;
        const double letter = font->glyph(U'a')->advance;
        for (const char32_t sign : decodeUtf8("·•")) EXPECT_LT(font->glyph(sign)->advance, letter) << name;
        // A Chinese character keeps its full square.
        EXPECT_GE(font->glyph(U'啊')->advance, 0.95 * font->size()) << name;
    }
}

}
}
