#include "display/BitmapFont.h"
#include "display/ParticleDescription.h"
#include "display/SkeletonData.h"
#include "display/TextureAtlas.h"
#include "platform/Directory.h"
#include "support/Text.h"
#include "tests/display/DisplayTest.h"

namespace veyra::testing {
namespace {

/// Reads what the art generator has written with the client's own readers.
class GeneratedPackage : public DisplayTest {
protected:
    static std::string text(const std::string& file) { return packageDirectory().read("assets/" + file).valueOr(""); }

    static Ref<TextureRegion> page(const std::string& name) {
        return TextureRegion::fromBitmap(decodeBitmap(text("atf/" + name + ".png"), name).valueOr(Bitmap(1, 1, {})));
    }

    /// Without their extensions.
    static std::vector<std::string> namesIn(const std::string& folder) {
        std::vector<std::string> names = packageDirectory().list("assets/" + folder);
        EXPECT_FALSE(names.empty()) << folder;
        for (std::string& name : names) name = split(name, ".").front();
        return names;
    }

    template <class T>
    static void expectRead(const Result<T>& result) {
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
        if (name.starts_with("font_") || name.starts_with("strokeFont_") || !text("xml/pngs/" + name + ".xml").empty())
            continue;
        const std::string stem = "skeleton/" + name + "/" + name;
        expectRead(TextureAtlas::fromJson(*page("pngs/" + name), text(stem + "_texture.json"), name));
        expectRead(SkeletonData::parse(text(stem + "_skeleton.json"), name));
    }
    for (const std::string& name : namesIn("pex"))
        expectRead(ParticleDescription::parse(text("pex/" + name + ".pex"), name));
}

TEST_F(GeneratedPackage, BothFontsHaveAsciiAndTheCommonChineseCharactersOnTwoPages) {
    for (const std::string name : {"font", "strokeFont"}) {
        auto font = BitmapFont::parse(*page("pngs/" + name + "_0"), text("fonts/" + name + ".xml"), name);
        ASSERT_TRUE(font) << font.error().message;
        EXPECT_FALSE(font->addPage(1, *page("pngs/" + name + "_1")).has_value()) << name;
        for (const char32_t character : decodeUtf8(" ~Az：（）啊座")) EXPECT_TRUE(font->has(character)) << name;
        int chinese = 0, onSecond = 0;
        for (char32_t character = 0x4e00; character < 0xa000; ++character) {
            const auto* glyph = font->has(character) ? font->glyph(character) : nullptr;
            chinese += glyph != nullptr;
            onSecond += glyph && glyph->page == 1;
        }
        EXPECT_GE(chinese, 3755) << name;
        EXPECT_GT(onSecond, chinese / 2) << name << ": the first page should hold what the game writes, not the rest";
    }
}

}
}
