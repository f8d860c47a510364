#pragma once

#include <functional>
#include <memory>

#include "sandbox/art/paint/Bitmap.h"
#include "sandbox/art/paint/Paint.h"
#include "sandbox/art/paint/Path.h"

struct _cairo;

namespace veyra::art {

/// How new paint meets what is there: over it, added as light, only where there is paint already, or rubbing it out.
enum class Blend { Over, Add, Atop, Erase };

/// Where a drawing's origin goes, and how it is turned and scaled around it.
struct Placement {
    Point origin;
    double scaleX = 1;
    double scaleY = 1;
    double degrees = 0;
};

/// Paints paths on a bitmap. Clips, placements and groups last as long as the function given to them runs.
class Canvas {
public:
    using Drawing = std::function<void()>;

    explicit Canvas(const Bitmap& target);

    void fill(const Path& path, const Paint& paint);
    /// With round ends and corners.
    void stroke(const Path& path, const Paint& paint, double width);
    /// A soft edge that fades out `reach` to both sides of the path: a shadow or a glow.
    void halo(const Path& path, Color color, double reach);
    /// A round light that fades out towards the ellipse in the box.
    void glow(const Rect& box, Color color);
    /// Fills the box with the bitmap at its own size; where the box is larger, its edge pixels are repeated.
    void stamp(const Bitmap& bitmap, Point corner, double bleed = 0);

    void clipped(const Path& path, const Drawing& draw);
    void placed(const Placement& placement, const Drawing& draw);
    /// Draws on a sheet of its own, and lays that on as a whole.
    void grouped(double alpha, Blend blend, const Drawing& draw);

    /// Throws if anything drawn so far has failed.
    void check() const;

private:
    void trace(const Path& path);
    void use(const Paint& paint);

    std::shared_ptr<_cairo> cairo_;
};

}
