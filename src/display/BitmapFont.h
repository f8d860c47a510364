#pragma once

#include <cstdint>
#include <unordered_map>

#include "display/TextureRegion.h"

namespace veyra {

class QuadBatch;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// How a text is set, in device pixels.
struct TextLayout {
    Size box;
    double fontSize = -1;  ///< A negative size is a multiple of the font's own.
    std::uint32_t color = 0xFFFFFF;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Makes the text smaller until it fits without a broken word. Otherwise a line breaks at its last space or
    /// before the character that overflows, and lines below the box are dropped.
    bool shrinkToFit = true;
};

/// Glyphs on one page, and the setting of text with them. The descriptor is described in docs/formats.md.
class BitmapFont {
public:
    struct Glyph {
        Ref<TextureRegion> picture;
        Point offset;
        double advance = 0;
    };

    /// An error begins with `source`, the name of the file.
    static Result<BitmapFont> parse(const TextureRegion& page, std::string_view xml, std::string_view source);

    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    bool has(char32_t character) const { return glyphs_.contains(character); }
    /// What stands for the character: its glyph, else the font's question mark, else null.
    const Glyph* glyph(char32_t character) const;

    /// Adds the glyphs of a UTF-8 text to the batch, inside a box whose top left corner is the batch's origin.
    void fill(QuadBatch& batch, std::string_view text, const TextLayout& layout) const;
    /// Whether the text fits the layout's box at its size, without a broken word or a dropped line.
    bool fits(std::string_view text, const TextLayout& layout) const;

private:
    double size_ = 1;
    double lineHeight_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}
