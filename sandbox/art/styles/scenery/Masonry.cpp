/*
 * Lays staggered, tinted blocks straight onto the canvas, and returns pointed openings as a closed
 * path for the caller to paint.
 */
#include "sandbox/art/styles/scenery/Masonry.h"

namespace veyra::art {

void blocks(Canvas& canvas, const Rect& box, Size block, Dice& dice) {
    const double joint = std::min(block.width, block.height) * 0.06;
    for (int row = 0; row * block.height < box.height; ++row) {
        // Odd rows start half a block to the left of the box. Nothing is clipped here, so blocks
        // can overhang its edges.
        for (double x = box.x - (row % 2) * block.width / 2; x < box.right(); x += block.width) {
            const Path stone = Path::rectangle(
                inset({x, box.y + row * block.height, block.width, block.height}, joint / 2), joint * 2);
            canvas.fill(stone, (dice.chance(0.5) ? kWhite.faded(0.5) : kInk).faded(dice.between(0, 0.16)));
            canvas.stroke(stone, kInk.faded(0.2), joint);
        }
    }
}

Path archway(const Rect& box) {
    // In a box 100 wide and 200 high the curve starts 70 below the top, the smaller of 70 and 120.
    const double spring = box.y + std::min(box.width * 0.7, box.height * 0.6);
    const double shoulder = std::lerp(box.y, spring, 0.3);
    return Path::line({within(box, 0, 1), {box.x, spring}})
        .bendTo({box.x, shoulder}, within(box, 0.5, 0))
        .bendTo({box.right(), shoulder}, {box.right(), spring})
        .lineTo(within(box, 1, 1))
        .close();
}

}
