/*
 * Packs pictures into one bitmap along a skyline. pack hands the sizes to tightest, which orders
 * them from tall to low, has arrange lay them out at several sheet widths and keeps the layout of
 * least area. arrange calls drop once per picture, and since drop also raises the skyline, each
 * place depends on those before it. Pixels are painted once the winning layout is known to fit.
 */
#include "sandbox/art/atlas/Sheet.h"

#include <limits>
#include <numeric>

#include "sandbox/art/paint/Canvas.h"

namespace veyra::art {
namespace {

constexpr int kLongestSide = 4096;
constexpr int kBleed = 1;
constexpr double kWidthsToTry[] = {0, 0.7, 0.85, 1, 1.08, 1.16, 1.25, 1.4, 1.6, 2};

struct Layout {
    std::vector<Sheet::Region> regions;
    int width = 1;
    int height = 1;

    /// A layout that no texture could hold loses against any other.
    long cost() const { return height > kLongestSide ? std::numeric_limits<long>::max() : 1L * width * height; }
};

/// A stretch of the upper edge of what has been placed so far; it ends where the next begins.
struct Ledge {
    int x;
    int y;
};

/// Finds the lowest place for a cell on the skyline, and raises the skyline there.
Ledge drop(std::vector<Ledge>& skyline, int width, int height, int sheetWidth) {
    Ledge best{0, std::numeric_limits<int>::max()};
    for (auto first = skyline.begin(); first != skyline.end() && first->x + width <= sheetWidth; ++first) {
        int y = 0;
        for (auto ledge = first; ledge != skyline.end() && ledge->x < first->x + width; ++ledge)
            y = std::max(y, ledge->y);
        // The strict comparison keeps the leftmost of equally low places.
        if (y < best.y) best = {first->x, y};
    }
    const auto first = std::ranges::lower_bound(skyline, best.x, {}, &Ledge::x);
    const auto last = std::ranges::upper_bound(skyline, best.x + width, {}, &Ledge::x);
    // The height that continues right of the cell is read before the covered ledges are erased. On
    // {0,0}, a cell of 10 x 5 leaves {0,5} and {10,0}.
    const Ledge rest{best.x + width, std::prev(last)->y};
    skyline.insert(skyline.erase(first, last), {{best.x, best.y + height}, rest});
    // Neighbours of equal height become one ledge. The first is kept because its x is where the
    // stretch begins.
    const auto repeats = std::ranges::unique(skyline, {}, &Ledge::y);
    skyline.erase(repeats.begin(), repeats.end());
    return best;
}

Layout arrange(const std::vector<Sheet::Region>& regions, const std::vector<size_t>& order, int sheetWidth) {
    Layout layout{regions};
    std::vector<Ledge> skyline{{0, 0}};
    for (const size_t index : order) {
        Sheet::Region& region = layout.regions[index];
        // A cell includes the bleed on both sides, a region doesn't: a picture 10 wide at place 0
        // gets x = 1, and the next cell starts at 12.
        const Ledge place = drop(skyline, region.width + 2 * kBleed, region.height + 2 * kBleed, sheetWidth);
        region.x = place.x + kBleed;
        region.y = place.y + kBleed;
        layout.width = std::max(layout.width, region.x + region.width + kBleed);
        layout.height = std::max(layout.height, region.y + region.height + kBleed);
    }
    return layout;
}

Layout tightest(const std::vector<Sheet::Region>& regions) {
    std::vector<size_t> order(regions.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is stable, so pictures of equal size stay in their given order.
    std::ranges::stable_sort(order, std::greater(),
                             [&](size_t index) { return std::pair(regions[index].height, regions[index].width); });
    double area = 0;
    int widest = 1;
    for (const Sheet::Region& region : regions) {
        area += (region.width + 2.0 * kBleed) * (region.height + 2.0 * kBleed);
        widest = std::max(widest, region.width + 2 * kBleed);
    }
    std::vector<Layout> layouts;
    // The share 0 is raised to the widest cell and so tries the narrowest sheet. An area of 10000
    // with the share 1.25 gives a width of 125.
    for (const double share : kWidthsToTry) {
        layouts.push_back(
            arrange(regions, order, std::clamp(static_cast<int>(std::sqrt(area) * share), widest, kLongestSide)));
    }
    return *std::ranges::min_element(layouts, {}, &Layout::cost);
}

}

Sheet pack(const std::vector<Picture>& pictures) {
    std::vector<Sheet::Region> regions;
    for (const auto& [name, bitmap] : pictures) regions.push_back({name, 0, 0, bitmap.width(), bitmap.height()});
    Layout layout = tightest(regions);
    // Too tall a layout costs the maximum, so one wins just when every width failed.
    if (layout.height > kLongestSide) throw ArtError("the pictures don't fit into 4096 x 4096 pixels");

    const Bitmap bitmap(layout.width, layout.height);
    Canvas canvas(bitmap);
    // arrange writes through the index, not the sorted position, so regions and pictures still
    // match here.
    for (size_t i = 0; i < pictures.size(); ++i) {
        canvas.stamp(pictures[i].bitmap, {1.0 * layout.regions[i].x, 1.0 * layout.regions[i].y}, kBleed);
    }
    return {bitmap, std::move(layout.regions)};
}

}
