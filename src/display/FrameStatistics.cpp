/*
 * Counts frames until half a second has passed, then rebuilds the overlay's quads from scratch.
 * Between rebuilds the inherited batch keeps its last picture.
 */
#include "display/FrameStatistics.h"

#include <fmt/core.h>

#include "platform/Time.h"

namespace veyra {
namespace {

constexpr double kPeriodMs = 500;
// Room for three lines of nine letters with a margin of 2 all round: 9 * 4 - 1 + 4 = 39 wide and 3
// * 6 - 1 + 4 = 21 high.
constexpr Rect kBackground{0, 0, 39, 21};
constexpr Point kTextOrigin{2, 2};
constexpr int kColumns = 3;
constexpr int kRows = 5;

/// Each octal digit is one row of three dots, from the top down.
constexpr std::string_view kLetters = "0123456789ADFPQRSUW";
constexpr int kShapes[] = {075557, 026227, 071747, 071317, 055711, 074717, 074757, 071122, 075757, 075717,
                           025755, 065556, 074644, 075744, 025573, 065655, 034216, 055557, 055775};

}

void FrameStatistics::countFrame(const Renderer::Statistics& lastFrame) {
    ++frames_;
    const double elapsedMs = wallClockMs() - periodStartMs_;
    // A clock that was set back gives a negative time, which also ends the period; otherwise the
    // figures would stand still until the clock had caught up.
    if (elapsedMs >= 0 && elapsedMs < kPeriodMs) return;

    reset();
    // Pieces are drawn in the order they were added, so the background has to come before the
    // letters.
    addPatch(kBackground, 0x000000);
    write(0, fmt::format("FPS {:5.0f}", std::max(0.0, frames_ * 1000 / elapsedMs)));
    write(1, fmt::format("DRAW{:5}", lastFrame.drawCalls));
    write(2, fmt::format("QUAD{:5}", lastFrame.quads));
    periodStartMs_ += elapsedMs;
    frames_ = 0;
}

void FrameStatistics::write(int line, std::string_view text) {
    Point pen = kTextOrigin + Point{0, line * (kRows + 1.0)};
    for (const char letter : text) {
        const std::size_t index = kLetters.find(letter);
        const int shape = index == kLetters.npos ? 0 : kShapes[index];
        for (int dot = 0; dot < kColumns * kRows; ++dot) {
            // Dot 0 is the top left one and sits in bit 14; dot 4 is bit 10, in column 1 of row 1.
            const bool set = shape >> (kColumns * kRows - 1 - dot) & 1;
            if (set) addPatch({pen.x + dot % kColumns, pen.y + dot / kColumns, 1, 1}, 0xFFFFFF);
        }
        pen.x += kColumns + 1;
    }
}

}
