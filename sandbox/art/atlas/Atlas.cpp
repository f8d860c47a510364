/*
 * Makes the files of an atlas: a sheet with its pictures, an XML descriptor that tells where each
 * lies, and a .pex file for a particle effect. atlasFiles() packs and describes pictures that are
 * already drawn; makeAtlas() draws them from a recipe, calls it, and then adds the effects. An
 * effect goes by the name of a picture in the same atlas, so the pictures must be there before the
 * effects are checked.
 */
#include "sandbox/art/atlas/Atlas.h"

#include <fmt/format.h>

#include "sandbox/art/atlas/Sheet.h"
#include "sandbox/art/recipe/Params.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

// The keys that a "particles" line can set, with their defaults; describeParticles() reads its
// values by these names.
constexpr std::string_view kParticleKeys =
    "name= rate=30 blend=add life=1,0 area=0 direction=-90,180 speed=0 gravity=0 turn=0 pull=0 size=32 vary=0 "
    "spin=0 tilt=0 color=#ffffff:#ffffff alpha=1,0 fadeIn=0.1";

/// The client looks for these three among the compressed textures.
std::string_view folderOf(std::string_view atlas) {
    return atlas == "login" || atlas == "main" || atlas == "arena" ? "atfs" : "pngs";
}

std::string escaped(std::string_view name) {
    // The ampersand goes first, or the one in "&lt;" would be escaped again: "a<b" has to become
    // "a&lt;b", not "a&amp;lt;b".
    return replaceAll(replaceAll(name, "&", "&amp;"), "<", "&lt;");
}

std::string hex(Color color) {
    // Channels run from 0 to 1, so 0.5 gives 127.5, rounded to 128 and written as 80. A channel
    // above 1 could take three digits and spoil the colour.
    const auto byte = [](double channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.red), byte(color.green), byte(color.blue));
}

std::string describeParticles(const Params& params) {
    // The second number is how far the value varies: direction=-90,180 gives value="-90"
    // spread="180". A lone number, as in speed=0, gets a spread of 0.
    const auto spread = [&](std::string_view key) {
        const std::vector<double> numbers = params.numbers(key);
        return fmt::format(R"(<{} value="{}" spread="{}"/>)", key, params.pair(key).first,
                           numbers.size() > 1 ? numbers[1] : 0);
    };
    // Writes a pair as two attributes under names of their own: alpha=1,0 gives start="1" end="0".
    const auto two = [&](std::string_view key, std::string_view first, std::string_view second) {
        return fmt::format(R"({}="{}" {}="{}")", first, params.pair(key).first, second, params.pair(key).second);
    };
    // The tone's light colour serves as the start and its dark one as the end, whatever their
    // brightness.
    const Tone tone = params.tone("color");
    const std::vector<std::string> lines{
        fmt::format(R"(<particles rate="{}" blend="{}">)", params.number("rate"), params.text("blend")),
        spread("life"),
        spread("direction"),
        spread("speed"),
        fmt::format("<position {}/>", two("area", "spreadX", "spreadY")),
        fmt::format("<gravity {}/>", two("gravity", "x", "y")),
        fmt::format(R"(<swirl turn="{}" pull="{}"/>)", params.number("turn"), params.number("pull")),
        fmt::format(R"(<size {} spread="{}"/>)", two("size", "start", "end"), params.number("vary")),
        fmt::format(R"(<rotation start="0" end="{}" spread="{}"/>)", params.number("spin"), params.number("tilt")),
        fmt::format(R"(<color start="{}" end="{}"/>)", hex(tone.light), hex(tone.dark)),
        fmt::format(R"(<alpha {} fadeIn="{}"/>)", two("alpha", "start", "end"), params.number("fadeIn"))};
    // The separator indents every line after the opening tag, so the closing tag is added apart to
    // stand at the margin.
    return join(lines, "\n  ") + "\n</particles>\n";
}

}

Files atlasFiles(const std::string& name, const std::vector<Picture>& pictures) {
    const Sheet sheet = pack(pictures);
    std::string descriptor = "<atlas>\n";
    for (const Sheet::Region& region : sheet.regions) {
        descriptor += fmt::format("  <region name=\"{}\" x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\"/>\n",
                                  escaped(region.name), region.x, region.y, region.width, region.height);
    }
    // The sheet and its descriptor take the same folder name: "main" gives
    // assets/atf/atfs/main.png and assets/xml/atfs/main.xml.
    return {{fmt::format("assets/atf/{}/{}.png", folderOf(name), name), sheet.bitmap.png()},
            {fmt::format("assets/xml/{}/{}.xml", folderOf(name), name), descriptor + "</atlas>\n"}};
}

Files makeAtlas(const std::string& name, const std::vector<Statement>& statements, const Shapes& shapes) {
    // "particles" is passed as a head that isn't a picture's; the loop below deals with those
    // lines.
    const std::vector<Picture> pictures = drawPictures(statements, shapes, {"particles"});
    Files files = atlasFiles(name, pictures);
    for (const Statement& statement : statements) {
        if (statement.head() != "particles") continue;
        statement.blamed([&] {
            const Params params(kParticleKeys, wordsAfter(statement.clauses.front(), 1));
            const std::string& particles = params.text("name");
            if (std::ranges::find(pictures, particles, &Picture::name) == pictures.end()) {
                throw ArtError("the atlas has no picture '" + particles + "'");
            }
            // The file is called after the picture, not the atlas.
            files["assets/pex/" + particles + ".pex"] = describeParticles(params);
        });
    }
    return files;
}

}
