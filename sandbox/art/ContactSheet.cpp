/*
 * Lays named pictures out in rows on one sheet, each with its name beneath. A first pass places
 * them and measures the sheet, since the bitmap needs its size before the second pass can paint.
 */
#include "sandbox/art/ContactSheet.h"

#include "sandbox/art/paint/Canvas.h"
#include "sandbox/art/paint/Typeface.h"

namespace veyra::art {
namespace {

constexpr double kWidth = 1960;
constexpr double kGap = 8;
constexpr double kLabelSize = 11;
constexpr double kLabelHeight = 16;
constexpr Color kBackground = rgb(0x30343c);
constexpr Color kMount = rgb(0x474c57);

struct Cell {
    Rect box;
    Path label;
};

}

Bitmap contactSheet(const std::vector<Picture>& pictures) {
    std::vector<Cell> cells;
    Point pen{kGap, kGap};
    Size used{kGap, kGap};
    for (const auto& [name, bitmap] : pictures) {
        const TextLine label = outlineText(name, Typeface::Sans, kLabelSize);
        // Rounded up to keep the pen on whole pixels; a label wider than its picture pushes the
        // next cell along.
        const double width = std::ceil(std::max<double>(bitmap.width(), label.advance));
        // A picture too wide for any row still gets one, and widens the sheet past kWidth.
        if (pen.x + width > kWidth) pen = {kGap, used.height};
        const Rect box{pen.x, pen.y, 1.0 * bitmap.width(), 1.0 * bitmap.height()};
        cells.push_back({box, label.path.moved(box.x, box.bottom() + kLabelSize + 1)});
        pen.x += width + kGap;
        // A lone 100 by 50 picture with a shorter label gives 116 by 82: 8 + 100 + 8 and 8 + 50 +
        // 16 + 8.
        used = {std::max(used.width, pen.x), std::max(used.height, box.bottom() + kLabelHeight + kGap)};
    }

    Bitmap sheet(static_cast<int>(used.width), static_cast<int>(used.height));
    Canvas canvas(sheet);
    canvas.fill(Path::rectangle({0, 0, used.width, used.height}), kBackground);
    for (size_t i = 0; i < cells.size(); ++i) {
        canvas.fill(Path::rectangle(cells[i].box), kMount);
        canvas.stamp(pictures[i].bitmap, cells[i].box.origin());
        canvas.fill(cells[i].label, kWhite.faded(0.8));
    }
    return sheet;
}

}
