#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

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

/// Glyphs on one or more pages, and the setting of text with them. The descriptor is described in docs/formats.md.
/// The first page comes with the descriptor; a further one may come later, and until it does its glyphs take their
/// room in a text but show nothing.
class BitmapFont {
public:
    struct Glyph {
        /// Null while the glyph's page is not in.
        Ref<TextureRegion> picture;
        Point offset;
        double advance = 0;
        /// Where the glyph lies on its page.
        Rect area;
        int page = 0;
    };

    /// An error begins with `source`, the name of the file.
    static Result<BitmapFont> parse(const TextureRegion& firstPage, std::string_view xml, std::string_view source);
    /// The descriptor alone, with no page in yet: `parse` is this and then `addFirstPage`. It touches nothing shared,
    /// so it may run on a thread of its own.
    static Result<BitmapFont> read(std::string_view xml, std::string_view source);
    /// Gives the glyphs of the first page their pictures; one that lies outside it is an error, and then none has one.
    std::optional<Error> addFirstPage(const TextureRegion& picture, std::string_view source);

    /// Gives the glyphs of a further page their pictures. A page too small for them adds none.
    std::optional<Error> addPage(int page, const TextureRegion& picture);
    bool hasPage(int page) const { return page == 0 || std::ranges::find(added_, page) != added_.end(); }

    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    bool has(char32_t character) const { return glyphs_.contains(character); }
    /// The character's glyph, or null: a character that no page holds is left out of the text.
    const Glyph* glyph(char32_t character) const;

    /// Adds the glyphs of a UTF-8 text to the batch, inside a box whose top left corner is the batch's origin. Gives
    /// the pages, beyond the first, that the text needs and that are not in, in rising order.
    std::vector<int> fill(QuadBatch& batch, std::string_view text, const TextLayout& layout) const;
    /// Whether the text fits the layout's box at its size, without a broken word or a dropped line.
    bool fits(std::string_view text, const TextLayout& layout) const;

private:
    double size_ = 1;
    double lineHeight_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::vector<int> added_;
};

}
