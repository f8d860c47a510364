#pragma once

namespace veyra {

class DisplayObject;

/// Greys the pictures of a control, and all inside it, while its action can't be done, or gives them their own colours
/// back. The control still takes its taps, so that it can say why not.
void showUnable(DisplayObject& control, bool unable);

}
