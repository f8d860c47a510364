#include "display/BitmapFont.h"

#include <fmt/core.h>

#include <cmath>

#include "display/QuadBatch.h"
#include "display/TextureAtlas.h"
#include "support/Log.h"
#include "support/Numbers.h"
#include "support/StringMap.h"
#include "support/Text.h"
#include "support/Xml.h"

namespace veyra {
namespace {

/// A text that doesn't fit is tried again at this share of its size, down to a share of the size asked for. Shares
/// rather than pixels, so that a text breaks in the same places on every screen.
constexpr double kShrinkStep = 0.96;
constexpr double kLeastShare = 0.2;
/// A text that fits exactly must not lose to a rounding error.
constexpr double kSlack = 1e-6;
/// More pages than a font could want: a number beyond it is a fault of the descriptor.
constexpr double kMostPages = 64;

/// A text broken into lines, measured in the font's own pixels.
struct Block {
    struct Line {
        std::u32string_view characters;
        double width = 0;
    };

    std::vector<Line> lines;
    bool brokeWord = false;
};

double advanceOf(const BitmapFont& font, char32_t character) {
    const auto* glyph = font.glyph(character);
    return glyph ? glyph->advance : 0;
}

/// How many characters fit into a width: at least one, and spaces may hang over the edge.
std::size_t fittingCount(const BitmapFont& font, std::u32string_view text, double width) {
    double pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        pen += advanceOf(font, text[i]);
        if (pen > width + kSlack && i > 0 && text[i] != U' ') return i;
    }
    return text.size();
}

void addLine(Block& block, const BitmapFont& font, std::u32string_view characters) {
    double width = 0;
    for (const char32_t character : characters) width += advanceOf(font, character);
    block.lines.push_back({characters, width});
}

void addParagraph(Block& block, const BitmapFont& font, std::u32string_view text, double width) {
    for (std::size_t count; (count = fittingCount(font, text, width)) < text.size();) {
        const std::size_t space = text.rfind(U' ', count - 1);
        const std::size_t wordEnd = space == text.npos ? text.npos : text.find_last_not_of(U' ', space);
        const bool atSpace = wordEnd != text.npos;
        addLine(block, font, text.substr(0, atSpace ? wordEnd + 1 : count));
        text.remove_prefix(atSpace ? space + 1 : count);
        if (!atSpace) block.brokeWord = true;
    }
    addLine(block, font, text);
}

Block breakIntoLines(const BitmapFont& font, std::u32string_view text, double width) {
    Block block;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        addParagraph(block, font, text.substr(start, end - start), width);
        start = end + 1;
    }
    return block;
}

/// The share of the spare room that goes before the text: none, half or all, in the order of the alignments.
template <class Align>
double leadingShare(Align align) {
    return static_cast<int>(align) / 2.0;
}

/// The pages that the glyphs lacked are added to `lacking`, once each.
void addGlyphs(QuadBatch& batch, const BitmapFont& font, std::u32string_view characters, Point pen, double scale,
               std::uint32_t color, std::vector<int>& lacking) {
    for (const char32_t character : characters) {
        if (character >= U' ' && !font.has(character)) {
            logMissing("glyph", fmt::format("{} (U+{:04X})", encodeUtf8({&character, 1}), std::uint32_t{character}));
        }
        const auto* glyph = font.glyph(character);
        if (!glyph) continue;
        if (!glyph->area.empty()) {
            const Point corner = pen + glyph->offset * scale;
            const Rect place{corner.x, corner.y, glyph->area.width * scale, glyph->area.height * scale};
            if (glyph->picture) {
                batch.addRegion(*glyph->picture, place, color);
            } else {
                // It keeps its room, so that the text measures the same before its page comes as after.
                batch.addPatch(place, color, {}, 0);
                if (std::ranges::find(lacking, glyph->page) == lacking.end()) lacking.push_back(glyph->page);
            }
        }
        pen.x += glyph->advance * scale;
    }
}

bool onSomePage(const Rect& area) {
    return area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 && std::isfinite(area.right()) &&
           std::isfinite(area.bottom());
}

}

Result<BitmapFont> BitmapFont::parse(const TextureRegion& firstPage, std::string_view xml, std::string_view source) {
    auto font = read(xml, source);
    if (!font) return font.error();
    if (auto error = font->addFirstPage(firstPage, source)) return std::move(*error);
    return font;
}

Result<BitmapFont> BitmapFont::read(std::string_view xml, std::string_view source) {
    const auto root = parseXml(xml, source);
    if (!root) return root.error();

    BitmapFont font;
    font.size_ = (*root)["size"].toNumber();
    font.lineHeight_ = (*root)["lineHeight"].toNumber();
    if (root->name != "font" || !(font.size_ >= 1 && font.lineHeight_ >= 1)) {
        return Error{fmt::format("{}: not a font with a size and a line height", source)};
    }
    for (const XmlElement& entry : root->children) {
        if (entry.name != "glyph") continue;
        const double page = entry["page"].numberOr(0);
        if (!(page >= 0 && page <= kMostPages && page == std::floor(page))) {
            return Error{fmt::format("{}: the glyph {} is on no page", source, entry["code"].toText())};
        }
        Glyph glyph{nullptr,
                    {entry["offsetX"].toNumber(), entry["offsetY"].toNumber()},
                    entry["advance"].toNumber(),
                    areaOf(entry.attributes),
                    static_cast<int>(page)};
        if (!onSomePage(glyph.area) || !std::isfinite(glyph.offset.x + glyph.offset.y + glyph.advance)) {
            return Error{fmt::format("{}: the glyph {} has wrong measures", source, entry["code"].toText())};
        }
        font.glyphs_[entry["code"].toInt()] = std::move(glyph);
    }
    return font;
}

std::optional<Error> BitmapFont::addFirstPage(const TextureRegion& picture, std::string_view source) {
    std::vector<std::pair<Glyph*, Ref<TextureRegion>>> pictures;
    for (auto& [code, glyph] : glyphs_) {
        if (glyph.page != 0) continue;
        auto part = picture.part(glyph.area);
        if (!part) return Error{fmt::format("{}: the glyph {} has wrong measures", source, std::uint32_t{code})};
        pictures.emplace_back(&glyph, std::move(part));
    }
    for (auto& [glyph, part] : pictures) glyph->picture = std::move(part);
    return std::nullopt;
}

std::optional<Error> BitmapFont::addPage(int page, const TextureRegion& picture) {
    if (hasPage(page)) return std::nullopt;
    std::vector<std::pair<Glyph*, Ref<TextureRegion>>> pictures;
    for (auto& [code, glyph] : glyphs_) {
        if (glyph.page != page) continue;
        auto part = picture.part(glyph.area);
        if (!part) return Error{fmt::format("page {} is too small for the glyph {}", page, std::uint32_t{code})};
        pictures.emplace_back(&glyph, std::move(part));
    }
    for (auto& [glyph, part] : pictures) glyph->picture = std::move(part);
    added_.push_back(page);
    return std::nullopt;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    return findIn(glyphs_, character);
}

std::vector<int> BitmapFont::fill(QuadBatch& batch, std::string_view text, const TextLayout& layout) const {
    double scale = layout.fontSize < 0 ? -layout.fontSize : layout.fontSize / size_;
    if (text.empty() || !std::isnormal(scale)) return {};

    const std::u32string characters = decodeUtf8(text);
    const auto linesThatFit = [&] { return std::floor(layout.box.height / (lineHeight_ * scale) + kSlack); };
    Block block = breakIntoLines(*this, characters, layout.box.width / scale);
    for (double share = 1; layout.shrinkToFit && share > kLeastShare; share *= kShrinkStep) {
        if (!block.brokeWord && block.lines.size() <= linesThatFit()) break;
        scale *= kShrinkStep;
        block = breakIntoLines(*this, characters, layout.box.width / scale);
    }
    // The first line stays even in a box that is too low for it: a label that vanishes helps nobody.
    while (block.lines.size() > 1 && block.lines.size() > linesThatFit()) block.lines.pop_back();

    std::vector<int> lacking;
    const double step = lineHeight_ * scale;
    double top = (layout.box.height - block.lines.size() * step) * leadingShare(layout.vAlign);
    for (const Block::Line& line : block.lines) {
        const double left = (layout.box.width - line.width * scale) * leadingShare(layout.hAlign);
        addGlyphs(batch, *this, line.characters, {roundHalfUp(left), roundHalfUp(top)}, scale, layout.color, lacking);
        top += step;
    }
    std::ranges::sort(lacking);
    return lacking;
}

bool BitmapFont::fits(std::string_view text, const TextLayout& layout) const {
    const double scale = layout.fontSize < 0 ? -layout.fontSize : layout.fontSize / size_;
    if (text.empty()) return true;
    if (!std::isnormal(scale)) return false;
    const Block block = breakIntoLines(*this, decodeUtf8(text), layout.box.width / scale);
    return !block.brokeWord && block.lines.size() <= std::floor(layout.box.height / (lineHeight_ * scale) + kSlack);
}

}
