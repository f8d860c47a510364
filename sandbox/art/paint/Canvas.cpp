/*
 * Translates paths, paints and blends into calls on one Cairo context. Painting first traces the
 * path, then sets the source, then fills or strokes, which also empties Cairo's current path for
 * the next shape. Clips, placements and groups change the context's state around a callback that
 * draws on the same canvas, so they can be nested. Cairo keeps its first error and ignores later
 * drawing, so a single check at the end is enough.
 */
#include "sandbox/art/paint/Canvas.h"

#include <cairo.h>

#include "sandbox/art/ArtError.h"

namespace veyra::art {
namespace {

/// Cairo refuses to draw on once it has been given a transformation that can't be inverted.
constexpr double kLeastScale = 1e-3;

cairo_operator_t operatorOf(Blend blend) {
    switch (blend) {
        case Blend::Add: return CAIRO_OPERATOR_ADD;
        case Blend::Atop: return CAIRO_OPERATOR_ATOP;
        case Blend::Erase: return CAIRO_OPERATOR_DEST_OUT;
        case Blend::Over: break;
    }
    return CAIRO_OPERATOR_OVER;
}

// The caller owns the pattern that this returns, and adds the colour stops.
cairo_pattern_t* gradientOf(const Paint& paint) {
    if (paint.kind == Paint::Kind::Linear) {
        return cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
    }
    // A circle of radius 1 is stretched into the ellipse. The matrix leads from the canvas back to
    // the pattern, so it moves first and then divides by the radii: with the centre at (50, 30)
    // and the corner at (70, 40), the point (70, 30) becomes (1, 0), the last stop. The least
    // radius of 0.1 avoids a division by zero for a flat box.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, 1 / std::max(paint.to.x - paint.from.x, 0.1),
                            1 / std::max(paint.to.y - paint.from.y, 0.1));
    cairo_matrix_translate(&matrix, -paint.from.x, -paint.from.y);
    cairo_pattern_set_matrix(pattern, &matrix);
    return pattern;
}

}

Canvas::Canvas(const Bitmap& target) : cairo_(cairo_create(target.surface()), cairo_destroy) {
    cairo_set_line_join(cairo_.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_.get(), CAIRO_LINE_CAP_ROUND);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    use(paint);
    cairo_fill(cairo_.get());
}

void Canvas::stroke(const Path& path, const Paint& paint, double width) {
    if (width <= 0) return;
    trace(path);
    use(paint);
    cairo_set_line_width(cairo_.get(), width);
    cairo_stroke(cairo_.get());
}

void Canvas::halo(const Path& path, Color color, double reach) {
    // Wider and wider strokes overlap, so the colour builds up near the path and thins out away
    // from it. A reach of 10 gives 10 rings, from a width of 2 at opacity 0.192 to a width of 20
    // at 0.03. The widths are doubled because a stroke lies half on each side of its path.
    const int rings = std::clamp(static_cast<int>(reach), 2, 14);
    for (int ring = 0; ring < rings; ++ring) {
        const double outward = (ring + 1.0) / rings;
        stroke(path, color.faded((2.1 - 1.8 * outward) / rings), 2 * reach * outward);
    }
}

void Canvas::glow(const Rect& box, Color color) {
    fill(Path::ellipse(box), Paint::radial(box, {{0, color},
                                                 {0.25, color.faded(0.72)},
                                                 {0.5, color.faded(0.32)},
                                                 {0.75, color.faded(0.08)},
                                                 {1, color.faded(0)}}));
}

void Canvas::stamp(const Bitmap& bitmap, Point corner, double bleed) {
    cairo_t* cairo = cairo_.get();
    cairo_set_source_surface(cairo, bitmap.surface(), corner.x, corner.y);
    // The extend mode belongs to the source that is current, so it has to follow the call that
    // sets the bitmap as the source.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_rectangle(cairo, corner.x - bleed, corner.y - bleed, bitmap.width() + 2 * bleed, bitmap.height() + 2 * bleed);
    cairo_fill(cairo);
}

void Canvas::clipped(const Path& path, const Drawing& draw) {
    cairo_save(cairo_.get());
    trace(path);
    // A new clip is cut out of the one already in force and can't widen it; only the restore below
    // brings the former one back.
    cairo_clip(cairo_.get());
    draw();
    cairo_restore(cairo_.get());
}

void Canvas::placed(const Placement& placement, const Drawing& draw) {
    // The size counts and not the sign, so negative scales still work as mirrors.
    if (std::abs(placement.scaleX) < kLeastScale || std::abs(placement.scaleY) < kLeastScale) return;
    cairo_save(cairo_.get());
    // The calls take effect on the drawing in reverse: it is scaled first, then turned, then moved
    // to the origin. In another order an uneven scale would skew a turned drawing, or the origin
    // itself would be scaled.
    cairo_translate(cairo_.get(), placement.origin.x, placement.origin.y);
    cairo_rotate(cairo_.get(), radians(placement.degrees));
    cairo_scale(cairo_.get(), placement.scaleX, placement.scaleY);
    draw();
    cairo_restore(cairo_.get());
}

void Canvas::grouped(double alpha, Blend blend, const Drawing& draw) {
    if (alpha <= 0) return;
    cairo_t* cairo = cairo_.get();
    // Overlapping shapes in the group are blended with each other at full strength first, so the
    // alpha applies once to the finished sheet and their overlaps don't show through.
    cairo_push_group(cairo);
    draw();
    cairo_pop_group_to_source(cairo);
    // The operator is set after the pop, because that restores the state from before the group. It
    // is put back to Over below, which the other methods rely on.
    cairo_set_operator(cairo, operatorOf(blend));
    cairo_paint_with_alpha(cairo, alpha);
    cairo_set_operator(cairo, CAIRO_OPERATOR_OVER);
}

// Call this after drawing; until then a failure shows only as missing paint.
void Canvas::check() const {
    if (const cairo_status_t status = cairo_status(cairo_.get())) throw ArtError(cairo_status_to_string(status));
}

void Canvas::trace(const Path& path) {
    cairo_t* cairo = cairo_.get();
    // The last of a step's three points is its end; the first two matter only for curves.
    for (const auto& [verb, p] : path.steps()) {
        switch (verb) {
            case Path::Verb::Move: cairo_move_to(cairo, p[2].x, p[2].y); break;
            case Path::Verb::Line: cairo_line_to(cairo, p[2].x, p[2].y); break;
            case Path::Verb::Curve: cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
            case Path::Verb::Close: cairo_close_path(cairo); break;
        }
    }
}

void Canvas::use(const Paint& paint) {
    if (paint.kind == Paint::Kind::Solid) {
        const Color& color = paint.stops.front().color;
        cairo_set_source_rgba(cairo_.get(), color.red, color.green, color.blue, color.alpha);
        return;
    }
    cairo_pattern_t* pattern = gradientOf(paint);
    for (const auto& [at, color] : paint.stops) {
        cairo_pattern_add_color_stop_rgba(pattern, at, color.red, color.green, color.blue, color.alpha);
    }
    cairo_set_source(cairo_.get(), pattern);
    // The context holds its own reference to the pattern, so this one can be given up.
    cairo_pattern_destroy(pattern);
}

}
