#pragma once

#include <pango/pangocairo.h>

#include "platform/Bitmap.h"
#include "platform/Markup.h"
#include "support/Geometry.h"
#include "support/Object.h"

namespace veyra {

/// Styled text, shaped by Pango in the system's sans-serif face. Lengths are in pixels.
class TextLayout {
public:
    TextLayout(const std::vector<TextRun>& runs, double fontSize);

    /// Breaks lines between words, or inside one that is wider than that.
    void wrapAt(double width);
    Size size() const;
    /// Where a caret stands before that byte of the text.
    double caretX(std::size_t byteIndex) const;
    /// The number of characters to the left of the caret nearest to a position on the first line.
    std::size_t charactersBefore(double x) const;

    /// Draws the text at `origin` of a transparent bitmap. The colour is for the runs that have none.
    Bitmap rasterize(Size bitmapSize, Point origin, std::uint32_t color) const;

private:
    Ref<PangoLayout> layout_;
};

}
