#include "sandbox/art/Fonts.h"

#include <fmt/format.h>
#include <iconv.h>

#include <algorithm>
#include <set>

#include "sandbox/art/atlas/Sheet.h"
#include "sandbox/art/paint/Canvas.h"
#include "sandbox/art/paint/Typeface.h"
#include "support/Text.h"

namespace veyra::art {
namespace {

constexpr double kSize = 28;
constexpr double kLineHeight = 32;
constexpr double kBaseline = 25;

/// Signs that a text is likely to gain one day; having them spares a new page then.
constexpr std::string_view kSigns = "：（），。！？、；“”‘’《》【】…—–·•×÷±°→←↑↓★☆♥©®™éèàüöäñ¥€£～％＋－";
/// Signs that stand between Latin words ("Ell·Ka"). The Chinese face centres them in a full square, which leaves a gap
/// as wide as a letter on either side, so they are set as narrow as a full stop: their ink and a little room.
constexpr std::u32string_view kLatinSigns = U"·•";
constexpr double kSignRoom = 2;

struct Font {
    std::string name;
    double outline;
};

/// The 3,755 characters of the first level of GB 2312, which fill the rows 0xB0 to 0xD7.
std::string commonChinese() {
    std::string encoded;
    for (int row = 0xb0; row <= 0xd7; ++row) {
        for (int cell = 0xa1; cell <= (row == 0xd7 ? 0xf9 : 0xfe); ++cell) {
            encoded += {static_cast<char>(row), static_cast<char>(cell)};
        }
    }
    const iconv_t converter = iconv_open("UTF-8", "GB2312");
    // The library's own value for a failure.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (converter == reinterpret_cast<iconv_t>(-1)) throw ArtError("iconv doesn't know GB2312");
    std::string text(encoded.size() / 2 * 3, '\0');
    char* from = encoded.data();
    char* to = text.data();
    size_t unread = encoded.size();
    size_t room = text.size();
    iconv(converter, &from, &unread, &to, &room);
    iconv_close(converter);
    return text;
}

std::u32string distinct(const std::string& text) {
    const std::u32string all = decodeUtf8(text);
    const std::set<char32_t> set(all.begin(), all.end());
    return {set.begin(), set.end()};
}

/// The characters of each page. The first holds ASCII, the signs and whatever the game's own sources and tables
/// write, so that its own texts never wait for a page; the second the rest of the common characters, for names that
/// come from elsewhere.
std::vector<std::u32string> pagesOf(const std::vector<std::filesystem::path>& textFolders) {
    std::string text(kSigns);
    for (char ascii = ' '; ascii <= '~'; ++ascii) text += ascii;
    for (const auto& folder : textFolders) {
        for (const auto& file : filesUnder(folder)) {
            for (const char byte : readFile(file)) {
                if (byte & 0x80) text += byte;
            }
        }
    }
    const std::u32string first = distinct(text);
    std::u32string second;
    for (const char32_t character : distinct(commonChinese())) {
        if (!std::ranges::binary_search(first, character)) second += character;
    }
    return {first, second};
}

/// The whole pixels that a glyph and its outline touch.
Rect pixelsOf(const Path& path, double outline) {
    const Rect ink = path.bounds();
    const double left = std::floor(ink.x - outline);
    const double top = std::floor(ink.y - outline);
    return {left, top, std::max(1.0, std::ceil(ink.right() + outline) - left),
            std::max(1.0, std::ceil(ink.bottom() + outline) - top)};
}

Bitmap drawGlyph(const Path& path, const Rect& pixels, double outline) {
    Bitmap bitmap(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    const Path placed = path.moved(-pixels.x, -pixels.y);
    Canvas canvas(bitmap);
    canvas.stroke(placed, kInk, 2 * outline);
    canvas.fill(placed, kWhite);
    return bitmap;
}

Files makeFont(const Font& font, const std::vector<std::u32string>& pages) {
    Files files;
    std::string descriptor = fmt::format("<font size=\"{}\" lineHeight=\"{}\">\n", kSize, kLineHeight);
    for (size_t page = 0; page < pages.size(); ++page) {
        std::vector<Picture> pictures;
        std::vector<std::string> metrics;
        for (const char32_t character : pages[page]) {
            const TextLine glyph = outlineText(encodeUtf8({&character, 1}), Typeface::Sans, kSize);
            const Rect pixels = pixelsOf(glyph.path, font.outline);
            pictures.push_back({std::to_string(character), drawGlyph(glyph.path, pixels, font.outline)});
            const bool narrowed = kLatinSigns.find(character) != std::u32string_view::npos;
            const double offsetX = narrowed ? kSignRoom : pixels.x;
            // The outlined font is set a little wider, or each outline would bite into the letter before it.
            const double advance = (narrowed ? pixels.width + 2 * kSignRoom : glyph.advance) + font.outline / 4;
            metrics.push_back(
                fmt::format(R"(offsetX="{}" offsetY="{}" advance="{:.2f}")", offsetX, pixels.y + kBaseline, advance));
        }
        const Sheet sheet = pack(pictures);
        const std::string onPage = page == 0 ? "" : fmt::format(R"( page="{}")", page);
        for (size_t i = 0; i < metrics.size(); ++i) {
            const auto& [code, x, y, width, height] = sheet.regions[i];
            descriptor += fmt::format("  <glyph code=\"{}\"{} x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" {}/>\n",
                                      code, onPage, x, y, width, height, metrics[i]);
        }
        files[fmt::format("assets/atf/pngs/{}_{}.png", font.name, page)] = sheet.bitmap.png();
    }
    files["assets/fonts/" + font.name + ".xml"] = descriptor + "</font>\n";
    return files;
}

}

std::vector<Job> fontJobs(const std::vector<std::filesystem::path>& textFolders) {
    const std::vector<std::u32string> pages = pagesOf(textFolders);
    std::string input;
    for (const std::u32string& page : pages) input += encodeUtf8(page) + "\n";
    std::vector<Job> jobs;
    for (const Font& font : {Font{"strokeFont", 2}, Font{"font", 0}}) {
        jobs.push_back({font.name + ".font",
                        input,
                        {"Fonts", "atlas/Sheet", "paint/Typeface", "paint/Canvas", "paint/Path", "paint/Bitmap"},
                        [=] { return makeFont(font, pages); }});
    }
    return jobs;
}

}
