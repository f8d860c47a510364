#include "sandbox/art/paint/Typeface.h"

#include <pango/pangocairo.h>

#include <memory>

namespace veyra::art {
namespace {

/// Text is shaped this large and scaled down, so that no hinting or rounding shows in the outline.
constexpr double kShapingSize = 256;

Path currentPath(cairo_t* cairo) {
    const std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)> copy(cairo_copy_path(cairo), cairo_path_destroy);
    Path path;
    for (int i = 0; i < copy->num_data; i += copy->data[i].header.length) {
        const auto point = [&](int n) { return Point{copy->data[i + n].point.x, copy->data[i + n].point.y}; };
        switch (copy->data[i].header.type) {
            case CAIRO_PATH_MOVE_TO:
                // Cairo ends the outline with a move, which would count towards its bounds.
                if (i + 2 < copy->num_data) path.moveTo(point(1));
                break;
            case CAIRO_PATH_LINE_TO: path.lineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.curveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.close(); break;
        }
    }
    return path;
}

}

TextLine outlineText(std::string_view text, Typeface face, double size) {
    // Cairo leaves out the glyphs that lie far outside its surface, so this one has no bounds.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> scratch(
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(scratch.get()), cairo_destroy);
    const std::unique_ptr<PangoLayout, decltype(&g_object_unref)> layout(pango_cairo_create_layout(cairo.get()),
                                                                         g_object_unref);
    PangoFontDescription* font =
        pango_font_description_from_string(face == Typeface::Sans ? "Noto Sans CJK SC Bold" : "Noto Serif CJK SC Bold");
    pango_font_description_set_absolute_size(font, kShapingSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));

    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    pango_cairo_layout_line_path(cairo.get(), pango_layout_get_line_readonly(layout.get(), 0));
    const double scale = size / kShapingSize;
    return {currentPath(cairo.get()).scaled(scale, scale), scale * width / PANGO_SCALE};
}

}
