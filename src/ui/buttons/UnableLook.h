#pragma once

#include <cstdint>

namespace veyra {

class DisplayObject;

/// Greys the pictures of a control, and all inside it, while its action can't be done, or gives them their own colours
/// back. The control still takes its taps, so that it can say why not.
void showUnable(DisplayObject& control, bool unable);

/// The colour of a cost that the player can't pay.
inline constexpr std::uint32_t kUnpayableColour = 0xFF5A4A;

}
