/*
 * Turns styled runs into one Pango layout and answers questions about it. The constructor joins
 * the runs into a single UTF-8 text whose styles are attributes over byte ranges; measuring, caret
 * lookup and drawing then all work on that one layout. wrapAt() changes it in place, so it belongs
 * before size() and rasterize() when lines are to wrap. Drawing goes through Cairo straight into a
 * Bitmap's memory.
 */
#include "platform/detail/TextLayout.h"

#include <bit>

#include "support/Numbers.h"

namespace veyra {
namespace {

/// The face with Chinese comes first, so that a line is as high with Chinese in it as without.
constexpr const char* kFamilies = "Noto Sans CJK SC,Sans";
constexpr double kLargestFont = 512;
/// The Chinese face centres the signs that Latin words share ("Ell·Ka") in a full square; the Japanese cut of the same
/// face sets them at the width of a Latin sign.
constexpr const char* kLatinSignFamilies = "Noto Sans CJK JP,Sans";
constexpr std::string_view kLatinSigns[] = {"\u00b7", "\u2022"};

// Pango counts in 1/1024 of a pixel, so 20 pixels become 20480. The lower bound of 1 matters for
// wrapAt(): Pango takes a negative width as "do not wrap".
int toPango(double pixels) {
    return toInt32(std::clamp<double>(pixels, 1, Bitmap::kMaxSide) * PANGO_SCALE);
}

Ref<PangoContext> makeContext() {
    Ref<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()), g_object_unref);
    // The desktop may ask for subpixel smoothing, which would fringe text that is drawn on transparency.
    const Ref<cairo_font_options_t> options(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options.get());
    return context;
}

// `start` and `end` are byte offsets into the joined text, with `end` excluded. The list takes
// ownership of each attribute inserted, so none is freed here.
void addStyle(PangoAttrList* list, const TextRun::Style& style, std::size_t start, std::size_t end) {
    const auto add = [&](PangoAttribute* attribute) {
        attribute->start_index = static_cast<guint>(start);
        attribute->end_index = static_cast<guint>(end);
        pango_attr_list_insert(list, attribute);
    };
    // A run without a colour gets no attribute and so takes the source colour that rasterize()
    // sets.
    if (style.color) {
        // Pango's channels have 16 bits. Multiplying by 0x101 repeats the byte, so 0x80 becomes
        // 0x8080 and 0xFF the full 0xFFFF.
        constexpr int kTo16Bits = 0x101;
        const Pixel color = Pixel::opaque(*style.color);
        add(pango_attr_foreground_new(color.red * kTo16Bits, color.green * kTo16Bits, color.blue * kTo16Bits));
    }
    if (style.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
    if (style.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
    if (style.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
}

// Overrides only the family, so bold, italic and colour still hold. In "Ell·Ka" the dot takes two
// bytes, and the attribute covers bytes 3 to 5, the last excluded.
void narrowLatinSigns(PangoAttrList* list, std::string_view text) {
    for (const std::string_view sign : kLatinSigns) {
        for (auto at = text.find(sign); at != std::string_view::npos; at = text.find(sign, at + sign.size())) {
            PangoAttribute* family = pango_attr_family_new(kLatinSignFamilies);
            family->start_index = static_cast<guint>(at);
            family->end_index = static_cast<guint>(at + sign.size());
            pango_attr_list_insert(list, family);
        }
    }
}

}

TextLayout::TextLayout(const std::vector<TextRun>& runs, double fontSize)
    : layout_(pango_layout_new(makeContext().get()), g_object_unref) {
    const Ref<PangoFontDescription> font(pango_font_description_new(), pango_font_description_free);
    // Pango keeps this pointer without copying the text, which is fine for a constant literal.
    pango_font_description_set_family_static(font.get(), kFamilies);
    pango_font_description_set_absolute_size(font.get(), toPango(std::min(fontSize, kLargestFont)));
    pango_layout_set_font_description(layout_.get(), font.get());
    // The base direction then doesn't depend on which script the text begins with.
    pango_layout_set_auto_dir(layout_.get(), FALSE);

    const Ref<PangoAttrList> styles(pango_attr_list_new(), pango_attr_list_unref);
    std::string text;
    for (const TextRun& run : runs) {
        addStyle(styles.get(), run.style, text.size(), text.size() + run.text.size());
        text += run.text;
    }
    // Searches the joined text, since attribute positions count from its start and not from a
    // run's.
    narrowLatinSigns(styles.get(), text);
    pango_layout_set_text(layout_.get(), text.c_str(), -1);
    pango_layout_set_attributes(layout_.get(), styles.get());
}

void TextLayout::wrapAt(double width) {
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
    pango_layout_set_width(layout_.get(), toPango(width));
}

Size TextLayout::size() const {
    int width = 0;
    int height = 0;
    pango_layout_get_pixel_size(layout_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

// Pango answers in its own units; the result is rounded to a whole pixel.
double TextLayout::caretX(std::size_t byteIndex) const {
    PangoRectangle caret{};
    pango_layout_get_cursor_pos(layout_.get(), static_cast<int>(byteIndex), &caret, nullptr);
    return PANGO_PIXELS(caret.x);
}

// `byteIndex` is where the character under `x` starts, and `trailing` is above zero if `x` lies in
// its far half. With two characters before it, a hit there gives 2 or 3.
std::size_t TextLayout::charactersBefore(double x) const {
    int byteIndex = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout_.get(), toPango(x), 0, &byteIndex, &trailing);
    return g_utf8_strlen(pango_layout_get_text(layout_.get()), byteIndex) + trailing;
}

Bitmap TextLayout::rasterize(Size bitmapSize, Point origin, std::uint32_t color) const {
    Bitmap bitmap(toInt32(bitmapSize.width), toInt32(bitmapSize.height));
    if (bitmap.empty()) return bitmap;

    // The surface borrows the bitmap's pixels and copies nothing, so the bitmap must outlive it.
    const Ref<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels().data()),
                                            CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(),
                                            bitmap.width() * static_cast<int>(sizeof(Pixel))),
        cairo_surface_destroy);
    const Ref<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    const Pixel ink = Pixel::opaque(color);
    cairo_set_source_rgb(cairo.get(), ink.red / 255.0, ink.green / 255.0, ink.blue / 255.0);
    cairo_move_to(cairo.get(), origin.x, origin.y);
    pango_cairo_show_layout(cairo.get(), layout_.get());
    // Completes all pending drawing, so that the loop below may read and rewrite the memory
    // directly.
    cairo_surface_finish(surface.get());

    // Cairo's pixel is a premultiplied 0xAARRGGBB in the machine's byte order.
    for (Pixel& pixel : bitmap.pixels()) {
        const auto argb = std::bit_cast<std::uint32_t>(pixel);
        // opaque() takes the colour channels from the low 24 bits, and the next line puts back the
        // coverage. Colours stay premultiplied: half-covered white, 0x80808080, ends with 0x80 in
        // all four channels.
        pixel = Pixel::opaque(argb);
        pixel.alpha = argb >> 24;
    }
    return bitmap;
}

}
