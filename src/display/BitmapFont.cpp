#include "display/BitmapFont.h"

#include <fmt/core.h>

#include <cmath>

#include "display/QuadBatch.h"
#include "display/TextureAtlas.h"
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

void addGlyphs(QuadBatch& batch, const BitmapFont& font, std::u32string_view characters, Point pen, double scale,
               std::uint32_t color) {
    for (const char32_t character : characters) {
        const auto* glyph = font.glyph(character);
        if (!glyph) continue;
        if (const Rect& source = glyph->picture->source(); !source.empty()) {
            const Point corner = pen + glyph->offset * scale;
            batch.addRegion(*glyph->picture, {corner.x, corner.y, source.width * scale, source.height * scale}, color);
        }
        pen.x += glyph->advance * scale;
    }
}

}

Result<BitmapFont> BitmapFont::parse(const TextureRegion& page, std::string_view xml, std::string_view source) {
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
        Glyph glyph{page.part(areaOf(entry.attributes)),
                    {entry["offsetX"].toNumber(), entry["offsetY"].toNumber()},
                    entry["advance"].toNumber()};
        if (!glyph.picture || !std::isfinite(glyph.offset.x + glyph.offset.y + glyph.advance)) {
            return Error{fmt::format("{}: the glyph {} has wrong measures", source, entry["code"].toText())};
        }
        font.glyphs_[entry["code"].toInt()] = std::move(glyph);
    }
    return font;
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t character) const {
    if (const auto* own = findIn(glyphs_, character)) return own;
    return character < U' ' ? nullptr : findIn(glyphs_, U'?');
}

void BitmapFont::fill(QuadBatch& batch, std::string_view text, const TextLayout& layout) const {
    double scale = layout.fontSize < 0 ? -layout.fontSize : layout.fontSize / size_;
    if (text.empty() || !std::isnormal(scale)) return;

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

    const double step = lineHeight_ * scale;
    double top = (layout.box.height - block.lines.size() * step) * leadingShare(layout.vAlign);
    for (const Block::Line& line : block.lines) {
        const double left = (layout.box.width - line.width * scale) * leadingShare(layout.hAlign);
        addGlyphs(batch, *this, line.characters, {roundHalfUp(left), roundHalfUp(top)}, scale, layout.color);
        top += step;
    }
}

bool BitmapFont::fits(std::string_view text, const TextLayout& layout) const {
    const double scale = layout.fontSize < 0 ? -layout.fontSize : layout.fontSize / size_;
    if (text.empty()) return true;
    if (!std::isnormal(scale)) return false;
    const Block block = breakIntoLines(*this, decodeUtf8(text), layout.box.width / scale);
    return !block.brokeWord && block.lines.size() <= std::floor(layout.box.height / (lineHeight_ * scale) + kSlack);
}

}
